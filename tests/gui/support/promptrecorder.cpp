/*
 * Records each prompt and answers from scripted queues. message notes the box, tells the observer,
 * then answers Ok for an OK-only box or else the next queued answer. The choosers share a queue of
 * path lists through nextFiles; the single-file ones take its first path, so an empty list means
 * Cancel. forget clears what was recorded, the clipboard too, but leaves the queued answers and
 * files.
 */
#include "gui/support/promptrecorder.h"

#include <gtest/gtest.h>

QStringList PromptRecorder::messages() const
{
    QStringList texts;
    for (const Shown& box : m_shown)
        texts.append(box.text);
    return texts;
}

QString PromptRecorder::lastMessage() const
{
    return m_shown.empty() ? QString() : m_shown.back().text;
}

void PromptRecorder::forget()
{
    m_shown.clear();
    m_requests.clear();
    m_urls.clear();
    m_clipboard.clear();
    // m_clipboardSet tells an empty text set on purpose apart from no text set at all.
    m_clipboardSet = false;
}

Prompter::Answer PromptRecorder::message(const QString& text, Icon icon, Buttons buttons)
{
    m_shown.push_back({text, icon, buttons});
    // The observer sees each box before any answer is taken, OK boxes and unscripted questions
    // included.
    if (m_observer)
        m_observer(m_shown.back());
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (m_answers.empty()) {
        ADD_FAILURE() << "unscripted question: " << text.toStdString();
        return Answer::Cancel;
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

QStringList PromptRecorder::nextFiles(const FileRequest& request)
{
    m_requests.push_back(request);
    if (m_files.empty()) {
        ADD_FAILURE() << "unscripted file chooser: " << request.title.toStdString();
        return {};
    }
    QStringList paths = m_files.front();
    m_files.pop_front();
    return paths;
}

QString PromptRecorder::saveFileName(const FileRequest& request)
{
    const QStringList paths = nextFiles(request);
    return paths.isEmpty() ? QString() : paths.front();
}

QString PromptRecorder::openFileName(const FileRequest& request)
{
    const QStringList paths = nextFiles(request);
    return paths.isEmpty() ? QString() : paths.front();
}

QStringList PromptRecorder::openFileNames(const FileRequest& request)
{
    return nextFiles(request);
}

QString PromptRecorder::folder(const QString& title, const QString&)
{
    ADD_FAILURE() << "unexpected folder chooser: " << title.toStdString();
    return {};
}

bool PromptRecorder::openUrl(const QUrl& url)
{
    // Every URL is recorded and reported as opened.
    m_urls.push_back(url);
    return true;
}

void PromptRecorder::setClipboardText(const QString& text)
{
    m_clipboard = text;
    m_clipboardSet = true;
}
