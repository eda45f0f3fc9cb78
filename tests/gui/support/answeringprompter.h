#pragma once

#include "shell/prompter.h"

#include <deque>
#include <vector>

// A prompter that answers from a list given in advance and keeps everything it was asked.
// A box with only an OK button needs no answer. A question or a file chooser with no answer
// left fails the running test and is answered as if the user cancelled.
//
//     prompter.answer(Prompter::Answer::Yes);        // the next question
//     prompter.chooseFile(u"/tmp/TFNDEC.N01"_s);     // the next file chooser; empty = Cancel
class AnsweringPrompter final : public Prompter {
public:
    struct Message {
        QString text;
        Icon icon;
        Buttons buttons;
        Answer answer;
    };

    void answer(Answer next) { m_answers.push_back(next); }
    void chooseFile(const QString& path) { m_files.push_back(path); }
    void setOpenUrlSucceeds(bool succeeds) { m_openUrlSucceeds = succeeds; }

    const std::vector<Message>& shown() const { return m_shown; }
    QStringList texts() const;
    QString lastText() const;
    const std::vector<FileRequest>& fileRequests() const { return m_requests; }
    const std::vector<QUrl>& openedUrls() const { return m_urls; }
    // True when every answer given in advance was used.
    bool allUsed() const { return m_answers.empty() && m_files.empty(); }
    void clear();

    Answer message(const QString& text, Icon icon, Buttons buttons) override;
    QString saveFileName(const FileRequest& request) override;
    QString openFileName(const FileRequest& request) override;
    QStringList openFileNames(const FileRequest& request) override;
    QString folder(const QString& title, const QString& startFolder) override;
    bool openUrl(const QUrl& url) override;
    void setClipboardText(const QString& text) override { m_clipboard = text; }

private:
    QString takeFile(const FileRequest& request);

    std::deque<Answer> m_answers;
    std::deque<QString> m_files;
    bool m_openUrlSucceeds = true;
    std::vector<Message> m_shown;
    std::vector<FileRequest> m_requests;
    std::vector<QUrl> m_urls;
    QString m_clipboard;
};
