/*
 * Answers prompts from queues the test fills and records every request made of it. A message
 * offering only OK answers Ok without touching the queue; other questions, file and folder
 * choosers take the next queued entry, and an empty queue fails the running test and yields Cancel
 * or an empty result. Password requests differ in that an unscripted request to choose a password
 * answers with PasswordAnswer{false} instead of failing.
 */
#include "gui/support/scriptedprompter.h"

#include <gtest/gtest.h>

QStringList ScriptedPrompter::messages() const
{
    QStringList texts;
    for (const Shown& shown : m_shown)
        texts.append(shown.text);
    return texts;
}

QString ScriptedPrompter::lastMessage() const
{
    // An empty QString when no message has been shown.
    return m_shown.empty() ? QString() : m_shown.back().text;
}

void ScriptedPrompter::forget()
{
    // Clears the records only: queued answers, password requests and the clipboard text stay, so
    // allAnswersUsed is unaffected.
    m_shown.clear();
    m_fileRequests.clear();
    m_folderRequests.clear();
    m_openedUrls.clear();
}

Prompter::Answer ScriptedPrompter::message(const QString& text, Icon icon, Buttons buttons)
{
    Answer answer = Answer::Ok;
    // Any button set other than OK alone counts as a question.
    if (buttons != Buttons::Ok) {
        if (m_answers.empty()) {
            ADD_FAILURE() << "unscripted question: " << text.toStdString();
            answer = Answer::Cancel;
        } else {
            answer = m_answers.front();
            m_answers.pop_front();
        }
    }
    // The answer given is kept with the message, including the Cancel given to an unscripted
    // question.
    m_shown.push_back({text, icon, buttons, answer});
    return answer;
}

QStringList ScriptedPrompter::takeFileNames(const FileRequest& request)
{
    // Recorded before the queue is checked, so a failing request still appears in fileRequests.
    m_fileRequests.push_back(request);
    if (m_fileNames.empty()) {
        ADD_FAILURE() << "unscripted file chooser: " << request.title.toStdString();
        return {};
    }
    QStringList names = m_fileNames.front();
    m_fileNames.pop_front();
    // Empty names are dropped, so nextFileName(QString()) becomes an empty list, which the
    // single-file choosers turn into an empty name (Cancel); {"", "/a"} becomes {"/a"}.
    names.removeAll(QString());
    return names;
}

QString ScriptedPrompter::saveFileName(const FileRequest& request)
{
    const QStringList names = takeFileNames(request);
    // Of a scripted list only the first name is used.
    return names.isEmpty() ? QString() : names.constFirst();
}

QString ScriptedPrompter::openFileName(const FileRequest& request)
{
    const QStringList names = takeFileNames(request);
    return names.isEmpty() ? QString() : names.constFirst();
}

QStringList ScriptedPrompter::openFileNames(const FileRequest& request)
{
    return takeFileNames(request);
}

QString ScriptedPrompter::folder(const QString& title, const QString& startFolder)
{
    m_folderRequests.push_back({title, startFolder});
    if (m_folders.empty()) {
        ADD_FAILURE() << "unscripted folder chooser: " << title.toStdString();
        return {};
    }
    const QString chosen = m_folders.front();
    m_folders.pop_front();
    return chosen;
}

bool ScriptedPrompter::openUrl(const QUrl& url)
{
    m_openedUrls.push_back(url);
    // The address is recorded even when opening is scripted to fail.
    return m_openUrlSucceeds;
}

std::optional<Prompter::PasswordAnswer> ScriptedPrompter::password(const PasswordRequest& request)
{
    m_passwordRequests.push_back(request);
    if (m_passwords.empty()) {
        // A request to choose a password needs no script and answers as declining one.
        if (request.kind == PasswordRequest::Kind::Choose)
            return PasswordAnswer{false};
        ADD_FAILURE() << "unscripted password request: " << request.fileName.toStdString();
        return std::nullopt;
    }
    const ScriptedPassword next = m_passwords.front();
    m_passwords.pop_front();
    // A scripted cancel answers the same as an unscripted open request, but without failing the
    // test.
    if (next.cancelled)
        return std::nullopt;
    return next.answer;
}
