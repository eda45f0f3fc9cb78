#include "pdf/formtemplates.h"

#include <QFile>
#include <mutex>

// The templates live in a static library, whose resources the linker would drop unless
// something registers them; Q_INIT_RESOURCE must be called outside any namespace.
static void registerPdfResources()
{
    Q_INIT_RESOURCE(pdf);
}

namespace FormTemplates {

QByteArray bytes(FormTemplate which)
{
    static std::once_flag registered;
    std::call_once(registered, registerPdfResources);

    QFile file(which == FormTemplate::Declaration ? QStringLiteral(":/pdf/tfndeclaration.pdf")
                                                  : QStringLiteral(":/pdf/mediaform.pdf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace FormTemplates
