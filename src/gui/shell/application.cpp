/*
 * Builds the program's long-lived objects in one Parts block and hands its context and main window
 * to a start-up run. Parts members are built in declaration order, so each one exists before any
 * later member that refers to it, and they are destroyed in reverse, the window first.
 */
#include "gui/shell/application.h"

#include "core/clock.h"
#include "core/settings/settingsstore.h"
#include "gui/shell/helpwindow.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/modaldialogopener.h"
#include "gui/shell/productinfo.h"
#include "gui/shell/reportdocument.h"
#include "gui/shell/sessionsettings.h"
#include "gui/shell/shellextensions.h"
#include "gui/shell/startup.h"
#include "gui/shell/widgetprompter.h"

struct Application::Parts {
    SettingsStore store;
    // Declared after the store because it is built from it; moving it above the store would hand
    // it an unbuilt store.
    SessionSettings session{store};
    WidgetPrompter prompter;
    SystemClock clock;
    ProductInfo product = ProductInfo::standard();
    ShellExtensions extensions;
    std::unique_ptr<ModalDialogOpener> opener;
    ReportDocument document;
    std::unique_ptr<DialogContext> context;
    std::unique_ptr<MainWindow> window;

    Parts()
    {
        // The standard extensions must be installed first, since the opener is built from their
        // dialog registry.
        installStandardExtensions(extensions);
        opener = std::make_unique<ModalDialogOpener>(extensions.dialogs);
        // Every reference here points at a Parts member declared above, so the context never
        // outlives what it refers to.
        context = std::make_unique<DialogContext>(
            DialogContext{document, store, session, prompter, *opener, clock, product});
        // Without this assignment the context has no guide, and asking for help does nothing.
        context->help = std::make_shared<HelpWindowDesk>(prompter);
        window = std::make_unique<MainWindow>(*context, document, extensions.reportPayerCheck);
    }
};

Application::Application() : m_parts(std::make_unique<Parts>()) {}

Application::~Application() = default;

bool Application::start(const QStringList& arguments)
{
    StartUp startUp(*m_parts->context, *m_parts->window);
    return startUp.run(arguments);
}
