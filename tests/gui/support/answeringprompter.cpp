/*
 * Answers prompts from queues filled in advance and records each one. The three file choosers
 * share one path queue through takeFile. With nothing queued, a question or a chooser adds a test
 * failure and returns Cancel or an empty path, so the code goes on as if the user cancelled. clear
 * drops only what was recorded and keeps queued answers and files, so allUsed still shows a script
 * not played out.
 */
#include "gui/support/answeringprompter.h"

#include <gtest/gtest.h>

QStringList AnsweringPrompter::texts() const
{
    QStringList all;
    for (const Message& message : m_shown)
        all.append(message.text);
    return all;
}

QString AnsweringPrompter::lastText() const
{
    return m_shown.empty() ? QString() : m_shown.back().text;
}

void AnsweringPrompter::clear()
{
    m_shown.clear();
    m_requests.clear();
    m_urls.clear();
}

Prompter::Answer AnsweringPrompter::message(const QString& text, Icon icon, Buttons buttons)
{
    Answer given = Answer::Ok;
    // Only a box with more than an OK button uses a queued answer; an OK box is answered Ok
    // without taking one, so a script need not list it.
    if (buttons != Buttons::Ok) {
        if (m_answers.empty()) {
            ADD_FAILURE() << "question without an answer: " << text.toStdString();
            given = Answer::Cancel;
        } else {
            given = m_answers.front();
            m_answers.pop_front();
        }
    }
    // The box is recorded with the answer it got, including the Cancel given when none was queued.
    m_shown.push_back({text, icon, buttons, given});
    return given;
}

QString AnsweringPrompter::takeFile(const FileRequest& request)
{
    m_requests.push_back(request);
    if (m_files.empty()) {
        ADD_FAILURE() << "file chooser without an answer: " << request.title.toStdString();
        return {};
    }
    const QString path = m_files.front();
    m_files.pop_front();
    return path;
}

QString AnsweringPrompter::saveFileName(const FileRequest& request)
{
    return takeFile(request);
}

QString AnsweringPrompter::openFileName(const FileRequest& request)
{
    return takeFile(request);
}

QStringList AnsweringPrompter::openFileNames(const FileRequest& request)
{
    const QString path = takeFile(request);
    // An empty path stands for Cancel, so it gives an empty list rather than a list holding one
    // empty name.
    return path.isEmpty() ? QStringList() : QStringList{path};
}

QString AnsweringPrompter::folder(const QString& title, const QString&)
{
    ADD_FAILURE() << "unexpected folder chooser: " << title.toStdString();
    return {};
}

bool AnsweringPrompter::openUrl(const QUrl& url)
{
    m_urls.push_back(url);
    return m_openUrlSucceeds;
}
