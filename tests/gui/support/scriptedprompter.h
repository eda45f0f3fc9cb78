#pragma once

#include "gui/shell/prompter.h"

#include <deque>
#include <vector>

// A prompter that answers from a script and records everything asked of it. A message with
// only an OK button needs no script. A question, a file or folder chooser with no scripted
// answer fails the running test and answers as if the user cancelled.
//
//     prompter.answerNext(Prompter::Answer::No);          // the next question is answered No
//     prompter.nextFileName(u"/tmp/report.tfnr"_s);       // the next file chooser returns this
//     ... run the command ...
//     EXPECT_EQ(prompter.lastMessage(), u"..."_s);
class ScriptedPrompter final : public Prompter {
public:
    struct Shown {
        QString text;
        Icon icon;
        Buttons buttons;
        Answer answer;
    };
    struct FolderRequest {
        QString title;
        QString startFolder;
    };

    void answerNext(Answer answer) { m_answers.push_back(answer); }
    void nextFileName(const QString& path) { m_fileNames.push_back(QStringList{path}); }
    void nextFileNames(const QStringList& paths) { m_fileNames.push_back(paths); }
    // An empty name stands for Cancel.
    void nextFolder(const QString& path) { m_folders.push_back(path); }
    void setOpenUrlSucceeds(bool succeeds) { m_openUrlSucceeds = succeeds; }
    // An unscripted Save As answers "no password"; an unscripted
    // request to open a sealed report fails the test.
    void nextPassword(const PasswordAnswer& answer) { m_passwords.push_back({false, answer}); }
    void nextPasswordCancelled() { m_passwords.push_back({true, {}}); }
    const std::vector<PasswordRequest>& passwordRequests() const { return m_passwordRequests; }

    const std::vector<Shown>& shown() const { return m_shown; }
    QStringList messages() const;
    QString lastMessage() const;
    const std::vector<FileRequest>& fileRequests() const { return m_fileRequests; }
    const std::vector<FolderRequest>& folderRequests() const { return m_folderRequests; }
    const std::vector<QUrl>& openedUrls() const { return m_openedUrls; }
    QString clipboardText() const { return m_clipboard; }
    // Answers scripted but never asked for.
    bool allAnswersUsed() const
    {
        return m_answers.empty() && m_fileNames.empty() && m_folders.empty() && m_passwords.empty();
    }
    void forget();

    Answer message(const QString& text, Icon icon, Buttons buttons) override;
    QString saveFileName(const FileRequest& request) override;
    QString openFileName(const FileRequest& request) override;
    QStringList openFileNames(const FileRequest& request) override;
    QString folder(const QString& title, const QString& startFolder) override;
    std::optional<PasswordAnswer> password(const PasswordRequest& request) override;
    bool openUrl(const QUrl& url) override;
    void setClipboardText(const QString& text) override { m_clipboard = text; }

private:
    QStringList takeFileNames(const FileRequest& request);

    std::deque<Answer> m_answers;
    std::deque<QStringList> m_fileNames;
    std::deque<QString> m_folders;
    struct ScriptedPassword {
        bool cancelled;
        PasswordAnswer answer;
    };
    std::deque<ScriptedPassword> m_passwords;
    std::vector<PasswordRequest> m_passwordRequests;
    bool m_openUrlSucceeds = true;
    std::vector<Shown> m_shown;
    std::vector<FileRequest> m_fileRequests;
    std::vector<FolderRequest> m_folderRequests;
    std::vector<QUrl> m_openedUrls;
    QString m_clipboard;
};
