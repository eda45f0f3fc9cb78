#pragma once

#include "gui/shell/prompter.h"

// The real prompter: message boxes, the file dialogs, the desktop's browser and clipboard.
// Boxes are parented to the active modal dialog, else the active window, so that they stay
// on top of whatever asked.
class WidgetPrompter final : public Prompter {
public:
    Answer message(const QString& text, Icon icon, Buttons buttons) override;
    QString saveFileName(const FileRequest& request) override;
    QString openFileName(const FileRequest& request) override;
    QStringList openFileNames(const FileRequest& request) override;
    QString folder(const QString& title, const QString& startFolder) override;
    std::optional<PasswordAnswer> password(const PasswordRequest& request) override;
    bool openUrl(const QUrl& url) override;
    void setClipboardText(const QString& text) override;
};
