/*
 * Starts the GUI program: it sets the application identity Qt uses for settings and the desktop,
 * makes network access follow the system proxy setup, then hands control to Application and runs
 * the event loop.
 */
#include "gui/shell/application.h"
#include "gui/shell/dialoglook.h"
#include "parvaneversion.h"

#include <QApplication>
#include <QIcon>
#include <QNetworkProxyFactory>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Orrindale"_s);
    QApplication::setApplicationName(u"Parvane"_s);
    QApplication::setApplicationVersion(QStringLiteral(PARVANE_VERSION));
    QApplication::setDesktopFileName(u"au.com.orrindale.Parvane"_s);
    QApplication::setWindowIcon(DialogLook::applicationIcon());
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    Application parvane;
    // Only the arguments after the program name are passed on. A failed start exits with status 1
    // before any event loop runs.
    if (!parvane.start(QApplication::arguments().mid(1)))
        return 1;
    return QApplication::exec();
}
