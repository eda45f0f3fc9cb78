#pragma once

#include "core/result.h"

#include <QString>
#include <QtGlobal>
#include <functional>

// How a long operation tells the window how far it has come, and learns whether the user still
// wants it: the callback gets the work done and the whole, and returns false to cancel. An
// operation that is cancelled leaves everything as it was before it started.
using ProgressCallback = std::function<bool(qint64 done, qint64 total)>;

// Calls the callback every `step` items rather than for each one, so that reporting costs
// nothing noticeable in a loop over a great many payees. Without a callback it never cancels.
class ProgressTicker {
public:
    ProgressTicker(const ProgressCallback& callback, qint64 total, qint64 step = 1024)
        : m_callback(callback), m_total(total), m_step(step > 0 ? step : 1)
    {
    }

    // One more item done; false once the user has asked to cancel.
    bool advance()
    {
        ++m_done;
        if (!m_callback || m_done % m_step != 0)
            return true;
        return report();
    }
    // Reports the count as it stands (at the start, or when the work is complete).
    bool report()
    {
        if (!m_callback)
            return true;
        m_cancelled = m_cancelled || !m_callback(m_done, m_total);
        return !m_cancelled;
    }
    bool cancelled() const { return m_cancelled; }
    qint64 done() const { return m_done; }

private:
    const ProgressCallback& m_callback;
    qint64 m_total = 0;
    qint64 m_step = 1;
    qint64 m_done = 0;
    bool m_cancelled = false;
};

namespace Progress {

// The failure of an operation the user cancelled: there is nothing to tell them.
inline const QString CancelledDetail = QStringLiteral("cancelled by the user");
inline Failure cancelled()
{
    return {QString(), CancelledDetail};
}
inline bool wasCancelled(const Failure& failure)
{
    return failure.message.isEmpty() && failure.detail == CancelledDetail;
}

} // namespace Progress
