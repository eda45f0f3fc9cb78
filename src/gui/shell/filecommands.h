#pragma once

#include "shell/dialogcontext.h"
#include "shell/shellextensions.h"

#include <QString>

class ReportDocument;

// The File menu's report commands: New, Open, the recent files, Save and Save As, and the
// question asked before a modified report is replaced or closed. The caller refreshes the
// main window afterwards.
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
    bool saveAs();

    static QString unsavedChangesQuestion();

private:
    void startNew();
    // Reads the file into the (just reset) report; on failure shows why and leaves an empty,
    // untitled report.
    bool readInto(const QString& path);
    bool writeTo(const QString& path);
    bool askAndSave(const QString& question);

    DialogContext m_context;
    ReportDocument& m_document;
    ReportOpenedHook m_payerCheck;
};
