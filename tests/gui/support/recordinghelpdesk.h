#pragma once

#include "gui/shell/helpdesk.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

// A help desk that notes every topic asked for, and beside which window.
class RecordingHelpDesk final : public HelpDesk {
public:
    void show(const QString& topic, QWidget* beside) override
    {
        m_topics.append(topic);
        m_beside = beside;
    }
    const QStringList& topics() const { return m_topics; }
    QWidget* lastBeside() const { return m_beside; }
    void forget() { m_topics.clear(); }

private:
    QStringList m_topics;
    QPointer<QWidget> m_beside;
};
