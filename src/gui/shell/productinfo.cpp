#include "gui/shell/productinfo.h"

#include "parvaneversion.h"
#include "productaddresses.h"

using namespace Qt::StringLiterals;

namespace {

// An address given at build time; CMake has already refused anything but https.
QUrl builtAddress(const char* text)
{
    const QString address = QString::fromUtf8(text);
    return address.isEmpty() ? QUrl() : QUrl(address, QUrl::StrictMode);
}

} // namespace

ProductInfo ProductInfo::standard()
{
    ProductInfo info;
    // The release number has three parts; the release feed publishes four.
    info.version = QStringLiteral(PARVANE_VERSION) + u".0"_s;
    info.versionPage = builtAddress(PARVANE_UPDATE_FEED_URL);
    info.downloadPage = builtAddress(PARVANE_DOWNLOAD_URL);
    info.homePage = builtAddress(PARVANE_WEBSITE_URL);
    info.atoInstructionsPage =
        QUrl(u"https://www.ato.gov.au/forms-and-instructions/tfn-declaration"_s);
    info.supportEmail = QString::fromUtf8(PARVANE_SUPPORT_EMAIL);
    return info;
}

QString ProductInfo::applicationTitle()
{
    return u"Parvane"_s;
}
