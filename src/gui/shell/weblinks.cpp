#include "shell/weblinks.h"

#include "shell/productinfo.h"
#include "shell/prompter.h"

using namespace Qt::StringLiterals;

namespace {

void openPage(const QUrl& page, const QString& failure, const ProductInfo& product,
              Prompter& prompter)
{
    if (prompter.openUrl(page))
        return;
    prompter.message(failure + u"\n\nPlease e-mail this message to "_s + product.supportEmail +
                         u" so that we can put it right."_s,
                     Prompter::Icon::Exclamation);
}

} // namespace

namespace WebLinks {

void openHelp(const ProductInfo& product, Prompter& prompter)
{
    openPage(product.helpPage, u"An error occurred while trying to access the Parvane Help page."_s,
             product, prompter);
}

void openDownloadPage(const ProductInfo& product, Prompter& prompter)
{
    openPage(product.downloadPage,
             u"An error occurred while trying to access the Parvane Updates page."_s, product,
             prompter);
}

void openHomePage(const ProductInfo& product, Prompter& prompter)
{
    openPage(product.homePage, u"An error occurred while trying to access the Orrindale website."_s,
             product, prompter);
}

} // namespace WebLinks
