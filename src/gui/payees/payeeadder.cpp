/*
 * Carries out the ways of bringing payees in. Each way either asks the clerk for files through the
 * prompter or opens a dialog through the dialog context, writes into the document's report, and
 * shows its own messages. The PDF import and the spreadsheet read run under a wait cursor. The
 * tab-delimited import runs inside runWithProgress, so it can show progress and be cancelled.
 * After the PDF and tab imports the document is notified before any message is shown, so the main
 * window is already current while the clerk reads them.
 */
#include "gui/payees/payeeadder.h"

#include "core/payees/sheetimport.h"
#include "core/payees/tabimport.h"
#include "gui/payees/spreadsheetimportdialog.h"
#include "gui/shell/prompter.h"
#include "gui/shell/sessionsettings.h"
#include "gui/shell/waitcursor.h"
#include "pdf/declarationimport.h"
#include "pdf/pdftexts.h"

#include <QFileInfo>
#include <QVariant>
#include <optional>

using namespace Qt::StringLiterals;

void PayeeAdder::addManually()
{
    (void)m_context.open(DialogKind::PayeeDetails, m_parent);
}

void PayeeAdder::importPdfDeclarations()
{
    const Prompter::FileRequest request{
        .title = PdfTexts::ImportDialogTitle,
        .filter = PdfTexts::ImportFilter,
        .startFolder = m_context.session.payeePdfFolder(),
        .confirmOverwrite = false,
    };
    // Several files may be picked at once. An empty list means the clerk cancelled, and nothing is
    // imported.
    const QStringList paths = m_context.prompter.openFileNames(request);
    if (paths.isEmpty())
        return;
    WaitCursor busy;
    const DeclarationImport::Summary summary =
        DeclarationImport::importFiles(m_context.document.report(), paths);
    // The document is notified even if no file added a payee.
    m_context.document.notifyChanged();
    // The busy cursor is released before the messages, so it does not stay up while message boxes
    // wait for the clerk.
    busy.release();
    for (const QString& message : summary.messages)
        m_context.prompter.message(message, Prompter::Icon::Exclamation);
}

void PayeeAdder::importTabDelimited()
{
    const Prompter::FileRequest request{
        .title = u"Open"_s,
        .filter = TabImport::FileFilter,
        .startFolder = m_context.session.lodgementFolder(),
        .confirmOverwrite = false,
    };
    const QString path = m_context.prompter.openFileName(request);
    if (path.isEmpty())
        return;
    // An optional is used so that an opener that never runs the callback can be told apart from an
    // import that ran and failed.
    std::optional<Result<TabImport::Outcome>> outcome;
    m_context.runWithProgress(m_parent, ImportingLabel, [&](const ProgressCallback& progress) {
        outcome.emplace(TabImport::importFile(path, m_context.document.report(), progress));
    });
    m_context.document.notifyChanged();
    if (!outcome) // an opener that ran nothing
        return;
    const Result<TabImport::Outcome>& imported = *outcome;
    // A cancelled import has taken its payees out again: the report is as it was.
    if (!imported && Progress::wasCancelled(imported.failure()))
        return;
    if (!imported) {
        m_context.prompter.message(
            imported.message(), Prompter::iconFor(imported.failure(), Prompter::Icon::Information));
        return;
    }
    // A successful import may still carry messages, and each one is shown on its own.
    for (const QString& message : imported->messages())
        m_context.prompter.message(message, Prompter::Icon::Information);
}

// Reads the whole sheet once under a wait cursor, then opens the import dialog. The dialog gets
// the file name without its folder, together with the source held in a shared pointer.
void PayeeAdder::importSpreadsheet()
{
    const Prompter::FileRequest request{
        .title = u"Open"_s,
        .filter = SheetImport::FileFilter,
        .startFolder = m_context.session.lodgementFolder(),
        .confirmOverwrite = false,
    };
    const QString path = m_context.prompter.openFileName(request);
    if (path.isEmpty())
        return;
    WaitCursor busy;
    Result<SheetImport::Source> source = SheetImport::readFile(path);
    busy.release();
    if (!source) {
        // A read failure shows its message, with an icon that Prompter::iconFor picks from the
        // failure, and no dialog opens.
        m_context.prompter.message(source.message(), Prompter::iconFor(source.failure()));
        return;
    }
    const SpreadsheetImportRequest dialogRequest{
        QFileInfo(path).fileName(),
        std::make_shared<const SheetImport::Source>(std::move(source).value())};
    (void)m_context.open(DialogKind::SpreadsheetImport, m_parent,
                         QVariant::fromValue(dialogRequest));
}
