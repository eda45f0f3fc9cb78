#pragma once

#include "gui/shell/dialogcontext.h"
#include "gui/shell/prompter.h"

class LodgementRun;
class QWidget;

// The two commands of the Generate Files dialog: write the TFNDEC lodgement file, and save
// the summary of the last one written. Each asks and tells the user everything itself.
class LodgementCommands {
public:
    // Labels of the progress dialogs of the ATO File step.
    static inline const QString PreparingLabel = QStringLiteral("Building the lodgement file...");
    static inline const QString WritingLabel = QStringLiteral("Writing the lodgement file...");

    LodgementCommands(const DialogContext& context, LodgementRun& run, QWidget* parent = nullptr);

    // Builds the lodgement file from the report (refusing a payer missing from the payer list
    // or without an e-mail address), warns about a size that is not whole records, shows the
    // record count, asks where to save, stores the summary in the report and writes the file.
    // Building and writing run under a progress dialog; Cancel changes nothing.
    void generateLodgementFile();
    // Saves the report's last summary as a text file, once its lodgement file was written in
    // this run of the program.
    void saveSummary();

    static Prompter::FileRequest lodgementFileRequest(const QString& folder);
    static Prompter::FileRequest summaryFileRequest(const QString& folder);

private:
    DialogContext m_context;
    LodgementRun& m_run;
    QWidget* m_parent;
};
