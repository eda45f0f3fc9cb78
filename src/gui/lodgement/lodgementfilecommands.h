#pragma once

#include "gui/shell/dialogcontext.h"
#include "gui/shell/shellextensions.h"

class FileCommands;
class QWidget;
class ReportDocument;

// The File menu's commands for lodgement files made by any software: check one against the
// tax office's layout and rules, and open one as a new, untitled report.
class LodgementFileCommands {
public:
    LodgementFileCommands(const DialogContext& context, ReportDocument& document,
                          FileCommands& files, ReportOpenedHook payerCheck);

    // Asks for a file and shows its problems in the Verify Lodgement File dialog, or says that
    // it is clean.
    void verify(QWidget* parent);
    // Asks for a file and opens the report rebuilt from it, untitled and unsaved; then checks
    // its payer against the payer list, as opening a report does, and says what the file
    // could not tell.
    void open();

    static QString cleanMessage(const QString& fileName, int records);

private:
    QString askForFile(const QString& title);

    DialogContext m_context;
    ReportDocument& m_document;
    FileCommands& m_files;
    ReportOpenedHook m_payerCheck;
};
