#pragma once

#include <QString>

class QWidget;

// Shows a page of the user guide. The program opens its help window; tests record the topic.
class HelpDesk {
public:
    virtual ~HelpDesk() = default;
    // Shows the topic's page in a window that stays usable beside the given one (a modal
    // dialog blocks every window but its own children).
    virtual void show(const QString& topic, QWidget* beside) = 0;
};
