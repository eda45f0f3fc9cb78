#include "gui/shell/progressdialog.h"

#include <QCoreApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

ProgressDialog::ProgressDialog(const QString& label, QWidget* parent)
    : QProgressDialog(label, u"Cancel"_s, 0, Steps, parent)
{
    setWindowTitle(u"Parvane"_s);
    setWindowModality(Qt::WindowModal);
    setMinimumDuration(ShowAfterMilliseconds);
    setAutoClose(false);
    setAutoReset(false);
    setValue(0);
}

ProgressCallback ProgressDialog::callback()
{
    return [this](qint64 done, qint64 total) {
        // The bar counts in steps, so that totals beyond an int's range still fit.
        const qint64 step = total > 0 ? std::clamp<qint64>(done * Steps / total, 0, Steps) : 0;
        if (step != value())
            setValue(int(step)); // also shows the dialog once the work has lasted
        QCoreApplication::processEvents();
        return !wasCanceled();
    };
}
