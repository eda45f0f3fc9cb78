#pragma once

#include <QString>

class QWidget;
struct DialogContext;

// The web pages the program may open in the user's browser: only those the build names (see
// ProductInfo). Without a web site the user guide's About page stands in for it; without an
// update feed the download command says that updates come with the package manager.
namespace WebLinks {

void openDownloadPage(const DialogContext& context, QWidget* beside);
void openHomePage(const DialogContext& context, QWidget* beside);
// The failure message for a page, with the request to report it when the build names a
// mailbox for that.
QString failureMessage(const QString& failure, const QString& supportEmail);

} // namespace WebLinks
