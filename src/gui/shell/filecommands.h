#pragma once

#include "core/io/sealedfile.h"
#include "gui/shell/dialogcontext.h"
#include "gui/shell/shellextensions.h"

#include <QByteArray>
#include <QString>
#include <optional>

class ReportDocument;

// The File menu's report commands: New, Open, the recent files, Save and Save As, and the
// question asked before a modified report is replaced or closed. Each change goes through the
// report's document, which tells the main window.
class FileCommands {
public:
    FileCommands(const DialogContext& context, ReportDocument& document,
                 ReportOpenedHook payerCheck);

    // Asks to save a modified report before it is replaced; false when the command must stop.
    bool saveModified();
    // Asks to save a modified report before the program ends; false to stay open.
    bool confirmClose();

    void newReport();
    void open();
    // Opens a recent file; a file that cannot be opened is dropped from the list.
    void openRecent(const QString& path);
    // True when the report was written.
    bool save();
    // Asks for the file, then whether to protect it with a password.
    bool saveAs();
    // Forgets the report's password; the next save writes it plain.
    void removePassword();

    // Tests use a fast key derivation.
    void setSealOptions(SealedFile::Options options) { m_sealOptions = std::move(options); }

    static QString unsavedChangesQuestion();

private:
    void startNew();
    enum class Read { Done, Failed, Untouched };
    // Reads the file into a reset report; on failure shows why and leaves an empty, untitled
    // report. A sealed report that cannot be opened (cancelled, wrong password, damaged)
    // changes nothing: Untouched.
    Read readInto(const QString& path);
    // A sealed report opened, and the password that opened it.
    struct Unsealed {
        QByteArray plain;
        QString password;
    };
    // Asks for the password and opens the sealed bytes; nothing when they cannot be opened,
    // after saying why.
    std::optional<Unsealed> unseal(const QString& path, const QByteArray& sealed);
    bool writeTo(const QString& path, const QString& password);
    bool askAndSave(const QString& question);

    DialogContext m_context;
    ReportDocument& m_document;
    ReportOpenedHook m_payerCheck;
    SealedFile::Options m_sealOptions;
};
