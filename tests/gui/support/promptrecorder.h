#pragma once

#include "shell/prompter.h"

#include <deque>
#include <functional>
#include <vector>

// A prompter for the payee dialogs' tests: it records every message box, file chooser,
// address and clipboard text, and answers questions and choosers from a script. A box with
// only OK needs no script; a question or chooser without a scripted answer fails the running
// test and answers as if the user cancelled.
//
//     prompter.answerNext(Prompter::Answer::Yes);
//     prompter.chooseFile(path);
//     ... press the button ...
//     EXPECT_EQ(prompter.lastMessage(), u"Saved."_s);
class PromptRecorder final : public Prompter {
public:
    struct Shown {
        QString text;
        Icon icon;
        Buttons buttons;
    };

    void answerNext(Answer answer) { m_answers.push_back(answer); }
    void chooseFile(const QString& path) { m_files.push_back(QStringList{path}); }
    void chooseFiles(const QStringList& paths) { m_files.push_back(paths); }
    // The next chooser is cancelled.
    void cancelNextChooser() { m_files.push_back({}); }
    // Runs when a message is shown (before it is answered), e.g. to look at the screen.
    void onMessage(std::function<void(const Shown&)> observer) { m_observer = std::move(observer); }

    const std::vector<Shown>& shown() const { return m_shown; }
    QStringList messages() const;
    QString lastMessage() const;
    const std::vector<FileRequest>& fileRequests() const { return m_requests; }
    const std::vector<QUrl>& openedUrls() const { return m_urls; }
    QString clipboard() const { return m_clipboard; }
    bool clipboardWasSet() const { return m_clipboardSet; }
    bool scriptUsedUp() const { return m_answers.empty() && m_files.empty(); }
    void forget();

    Answer message(const QString& text, Icon icon, Buttons buttons) override;
    QString saveFileName(const FileRequest& request) override;
    QString openFileName(const FileRequest& request) override;
    QStringList openFileNames(const FileRequest& request) override;
    QString folder(const QString& title, const QString& startFolder) override;
    bool openUrl(const QUrl& url) override;
    void setClipboardText(const QString& text) override;

private:
    QStringList nextFiles(const FileRequest& request);

    std::deque<Answer> m_answers;
    std::deque<QStringList> m_files;
    std::function<void(const Shown&)> m_observer;
    std::vector<Shown> m_shown;
    std::vector<FileRequest> m_requests;
    std::vector<QUrl> m_urls;
    QString m_clipboard;
    bool m_clipboardSet = false;
};
