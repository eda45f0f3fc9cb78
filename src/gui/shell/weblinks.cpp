/*
 * Opens the build's download page or home page through the prompter. When the browser cannot be
 * opened, it shows an exclamation message with the failure text, followed by a request to e-mail
 * it when the build names a support address.
 */
#include "gui/shell/weblinks.h"

#include "gui/shell/dialogcontext.h"
#include "gui/shell/helptopics.h"
#include "gui/shell/productinfo.h"
#include "gui/shell/prompter.h"
#include "gui/shell/updatechecker.h"

using namespace Qt::StringLiterals;

namespace {

void openPage(const DialogContext& context, const QUrl& page, const QString& failure)
{
    if (context.prompter.openUrl(page))
        return;
    context.prompter.message(WebLinks::failureMessage(failure, context.product.supportEmail),
                             Prompter::Icon::Exclamation);
}

} // namespace

namespace WebLinks {

QString failureMessage(const QString& failure, const QString& supportEmail)
{
    // With no support address the bare failure text is shown, so there is never a request to write
    // to an empty address.
    if (supportEmail.isEmpty())
        return failure;
    return failure + u"\n\nPlease e-mail this message to "_s + supportEmail +
           u" so that we can put it right."_s;
}

void openDownloadPage(const DialogContext& context, QWidget* beside)
{
    const ProductInfo& product = context.product;
    // Checked before the download page, so a build without the update check never opens a page
    // here, even if it names one.
    if (!product.updateCheckBuiltIn()) {
        context.prompter.message(UpdateChecker::packageManagerMessage(),
                                 Prompter::Icon::Information);
        return;
    }
    // An empty download page falls back to the home page, which may in turn fall back to the About
    // topic.
    if (!product.downloadPage.isEmpty())
        openPage(context, product.downloadPage,
                 u"An error occurred while trying to access the Parvane Updates page."_s);
    else
        openHomePage(context, beside);
}

void openHomePage(const DialogContext& context, QWidget* beside)
{
    if (context.product.homePage.isEmpty()) {
        context.showHelp(QString::fromUtf16(HelpTopics::About), beside);
        return;
    }
    openPage(context, context.product.homePage,
             u"An error occurred while trying to access the Parvane website."_s);
}

} // namespace WebLinks
