#include "pdf/popplerlog.h"

#include <QStringList>
#include <mutex>
#include <poppler-qt6.h>

namespace PopplerLog {

namespace {

constexpr qsizetype MaxMessages = 40;

// Form work runs on one thread at a time; a thread-local list keeps two threads (the tests
// may run some) from mixing their diagnoses.
thread_local QStringList messages;

void collect(const QString& message, const QVariant&)
{
    if (messages.size() < MaxMessages)
        messages.append(message);
}

} // namespace

void install()
{
    static std::once_flag installed;
    std::call_once(installed, [] { Poppler::setDebugErrorFunction(collect, QVariant()); });
}

void clear()
{
    messages.clear();
}

QString recent()
{
    return messages.join(u'\n');
}

} // namespace PopplerLog
