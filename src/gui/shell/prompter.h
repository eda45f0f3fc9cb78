#pragma once

#include "core/result.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// Everything the program asks of the user or the desktop outside its own windows: message
// boxes, file and folder choosers, the web browser and the clipboard. Dialogs and the main
// window ask only through this interface, so that tests can answer in their place.
class Prompter {
public:
    enum class Icon { None, Information, Exclamation, Error, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

    // The icon a failure is told with, from its kind: a file that could not be read or written
    // (or that another copy holds) with the warning icon, a rule's refusal with the icon that
    // rule's message goes with.
    static Icon iconFor(const Failure& failure, Icon refusal = Icon::Exclamation)
    {
        return failure.isFileFailure() ? Icon::Exclamation : refusal;
    }
    enum class Answer { Ok, Cancel, Yes, No };

    // What a file chooser shows. The filter is in the chooser's own form, e.g.
    // "Parvane Files (*.tfnr)"; the default suffix is added to a name typed without one.
    struct FileRequest {
        QString title = {};
        QString filter = {};
        QString defaultSuffix = {};
        QString proposedName = {};
        QString startFolder = {};
        bool confirmOverwrite = true;
    };

    // A report's password: to open a sealed report (Open), or on Save As, where the user may
    // protect the report with a new password entered twice (Choose).
    struct PasswordRequest {
        enum class Kind { Open, Choose };
        Kind kind = Kind::Open;
        QString fileName = {};
        // Choose: the report has a password now; the box starts ticked and leaving both
        // fields empty keeps that password.
        bool protectedNow = false;
    };
    struct PasswordAnswer {
        bool protect = true;
        QString password = {}; // empty with protect: keep the current password
    };

    virtual ~Prompter() = default;

    virtual Answer message(const QString& text, Icon icon = Icon::None,
                           Buttons buttons = Buttons::Ok) = 0;

    // Each returns the chosen path(s), or nothing when the user cancels.
    virtual QString saveFileName(const FileRequest& request) = 0;
    virtual QString openFileName(const FileRequest& request) = 0;
    virtual QStringList openFileNames(const FileRequest& request) = 0;
    virtual QString folder(const QString& title, const QString& startFolder) = 0;
    // Nothing when the user cancels.
    virtual std::optional<PasswordAnswer> password(const PasswordRequest& request) = 0;

    // False when the desktop could not open the address.
    virtual bool openUrl(const QUrl& url) = 0;
    virtual void setClipboardText(const QString& text) = 0;
};
