#pragma once

#include "gui/shell/dialogcontext.h"

#include <QStringList>
#include <functional>

class MainWindow;

// What happens between the program's start and the user's first click: the report named on
// the command line is opened, the window is shown in the middle of the screen, the update check
// runs when the user wants it, and until the preferences have been saved once the user is
// offered them.
class StartUp {
public:
    StartUp(const DialogContext& context, MainWindow& window);

    // The check run when "Check Updates" is "2"; the program's own by default.
    void setUpdateCheck(std::function<void()> check) { m_updateCheck = std::move(check); }

    // False when the program must end (a report named on the command line cannot be read).
    bool run(const QStringList& arguments);

    static QString firstRunQuestion();

private:
    bool openFromCommandLine(const QStringList& arguments);
    void showCentred();

    DialogContext m_context;
    MainWindow& m_window;
    std::function<void()> m_updateCheck;
};
