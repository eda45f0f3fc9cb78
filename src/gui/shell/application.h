#pragma once

#include <QStringList>
#include <memory>

// The program as a whole: owns the settings, the report, the prompter, the dialog opener and
// the main window for the run, and starts them in order.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // False when the program must end at once.
    bool start(const QStringList& arguments);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
