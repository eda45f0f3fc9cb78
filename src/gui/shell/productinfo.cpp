#include "shell/productinfo.h"

using namespace Qt::StringLiterals;

ProductInfo ProductInfo::standard()
{
    ProductInfo info;
    // The release number has three parts; the version page publishes four.
    info.version = QStringLiteral(PARVANE_VERSION) + u".0"_s;
    info.versionPage = QUrl(u"https://www.orrindale.com.au/parvane/release4/version.txt"_s);
    info.helpPage = QUrl(u"https://www.orrindale.com.au/parvane/help/"_s);
    info.downloadPage = QUrl(u"https://www.orrindale.com.au/parvane/download/"_s);
    info.homePage = QUrl(u"https://www.orrindale.com.au/"_s);
    info.atoInstructionsPage =
        QUrl(u"https://www.ato.gov.au/forms-and-instructions/tfn-declaration"_s);
    info.supportEmail = u"support@orrindale.com.au"_s;
    return info;
}

QString ProductInfo::applicationTitle()
{
    return u"Parvane"_s;
}
