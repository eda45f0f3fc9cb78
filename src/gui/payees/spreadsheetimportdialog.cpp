/*
 * Lets the user match each column of a spreadsheet sheet to a payee field before importing.
 * showSheet rebuilds the table for the chosen sheet: a row of field drop-downs, then up to
 * PreviewRows sample rows. matchingChanged runs again whenever a drop-down changes, and recomputes
 * the sample texts, the fields and columns left out, and the summary. m_sheet, m_layout and
 * m_combos are the state these methods share, and importPayees reads them as the last shown sheet
 * left them. Import is enabled only when the core reports no problems with the matching.
 */
#include "gui/payees/spreadsheetimportdialog.h"

#include "core/payees/sheetmatchmemory.h"
#include "gui/payees/payeedialoglook.h"
#include "gui/shell/prompter.h"
#include "ui_spreadsheetimportdialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidgetItem>

using namespace Qt::StringLiterals;
using SheetColumns::Kind;

namespace {

// Uses the heading, or a spreadsheet-style letter name when the heading is missing or blank:
// column 0 gives "Column A", 25 gives "Column Z", 26 gives "Column AA".
QString columnName(const QStringList& headings, int column)
{
    if (column < headings.size() && !headings[column].isEmpty())
        return headings[column];
    QString letters;
    // Letters without a zero digit: for column 27, n is 28 and gives 'B', then n is 1 and gives
    // 'A' in front, so the name is "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return u"Column "_s + letters;
}

} // namespace

SpreadsheetImportDialog::SpreadsheetImportDialog(const DialogContext& context,
                                                 SpreadsheetImportRequest request, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::SpreadsheetImportDialog>()),
      m_request(std::move(request))
{
    m_ui->setupUi(this);
    PayeeDialogLook::setUp(this, context, m_ui->helpButton);
    PayeeDialogLook::setHeading(m_ui->headingLabel);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    m_ui->columnTable->setAccessibleName(u"Columns of the sheet and their payee fields"_s);
    m_ui->columnTable->horizontalHeader()->setDefaultSectionSize(150);

    // The source may be null; the label then shows only the file name, the sheet controls stay
    // hidden, and showSheet(0) finds no sheet.
    const SheetImport::Source* source = m_request.source.get();
    QString file = u"File: "_s + m_request.fileName;
    if (source && !source->description.isEmpty())
        file += u" ("_s + source->description + u')';
    m_ui->fileLabel->setText(file);
    // The sheet picker is shown only for workbooks; other kinds are shown from sheet 0.
    const bool workbook = source && source->kind == SheetImport::FileKind::Workbook;
    m_ui->sheetLabel->setVisible(workbook);
    m_ui->sheetCombo->setVisible(workbook);
    if (source)
        m_ui->sheetCombo->addItems(source->sheetNames());
    // Connected after the items are added, so filling the drop-down does not rebuild the table;
    // the explicit showSheet(0) below does that once.
    connect(m_ui->sheetCombo, &QComboBox::currentIndexChanged, this,
            &SpreadsheetImportDialog::showSheet);
    connect(m_ui->importButton, &QPushButton::clicked, this,
            &SpreadsheetImportDialog::importPayees);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(820, 520);
    // With no sheets at all, index 0 finds none, and the dialog opens empty with Import disabled.
    showSheet(0);
}

SpreadsheetImportDialog::~SpreadsheetImportDialog() = default;

void SpreadsheetImportDialog::showSheet(int index)
{
    QTableWidget* table = m_ui->columnTable;
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(0);
    // The drop-downs live in the table being cleared, so the list of them is emptied with it, and
    // m_layout is reset until the new sheet's layout is known.
    m_combos.clear();
    m_layout.reset();
    const SheetImport::Source* source = m_request.source.get();
    // A drop-down with no items reports -1; that index, and any index past the sheets, leaves
    // m_sheet null.
    m_sheet = source && index >= 0 && std::size_t(index) < source->sheets.size()
                  ? &source->sheets[std::size_t(index)]
                  : nullptr;
    // m_layout was just reset, so matchingChanged clears both labels and disables Import.
    if (!m_sheet) {
        matchingChanged();
        return;
    }
    Result<SheetImport::Layout> layout = SheetImport::layout(*m_sheet);
    // A sheet the core cannot lay out shows the core's message in the summary; m_layout stays
    // empty and the table stays blank.
    if (!layout) {
        m_ui->unmatchedLabel->clear();
        m_ui->summaryLabel->setText(layout.message());
        m_ui->importButton->setEnabled(false);
        return;
    }
    m_layout = std::move(layout).value();
    const QStringList& headings = m_layout->headings;

    // The matching last used for these headings, or what the headings say.
    SheetColumns::Matching start;
    // The start matching is read by column index below, so it must hold one kind for each heading.
    if (const auto remembered = SheetMatchMemory::recall(m_context.settings, headings)) {
        start = *remembered;
    } else {
        // A heading that matchHeadings cannot place starts as Ignore.
        for (const auto& kind : SheetColumns::matchHeadings(headings))
            start.push_back(kind.value_or(Kind::Ignore));
    }

    const int columns = int(headings.size());
    // At most PreviewRows sample rows: a sheet with 3 payee rows shows 3, one with 50 shows 8.
    const int shown = std::min<int>(PreviewRows, int(m_layout->payeeRows.size()));
    table->setColumnCount(columns);
    // Row 0 holds the drop-downs, and the sample rows start at row 1.
    table->setRowCount(1 + shown);
    QStringList names;
    for (int column = 0; column < columns; ++column)
        names.append(columnName(headings, column));
    table->setHorizontalHeaderLabels(names);
    QStringList rowNames{u"Payee field"_s};
    for (int i = 0; i < shown; ++i)
        rowNames.append(u"Row %1"_s.arg(m_layout->payeeRows[std::size_t(i)] + 1));
    table->setVerticalHeaderLabels(rowNames);

    // Tab order runs from the table through each drop-down from left to right, then on to Help.
    QWidget* previous = m_ui->columnTable;
    for (int column = 0; column < columns; ++column) {
        auto* combo = new QComboBox(table);
        combo->setObjectName(u"fieldCombo%1"_s.arg(column));
        combo->setAccessibleName(u"Payee field for the column \"%1\""_s.arg(names[column]));
        // Ignore comes first, then each field kind; each item's data is its Kind as an int, which
        // findData uses to pick the start and matching() reads back.
        combo->addItem(SheetColumns::label(Kind::Ignore), int(Kind::Ignore));
        for (const Kind kind : SheetColumns::fieldKinds())
            combo->addItem(SheetColumns::label(kind), int(kind));
        combo->setCurrentIndex(combo->findData(int(start[std::size_t(column)])));
        // Connected after the start is set, so a single matchingChanged call below follows the
        // whole build rather than one per column.
        connect(combo, &QComboBox::currentIndexChanged, this,
                &SpreadsheetImportDialog::matchingChanged);
        table->setCellWidget(0, column, combo);
        setTabOrder(previous, combo);
        previous = combo;
        m_combos.push_back(combo);
    }
    setTabOrder(previous, m_ui->helpButton);
    // Row 0 is made tall enough for a drop-down plus 4 pixels, or 24 pixels when the sheet has no
    // columns.
    table->setRowHeight(0, m_combos.empty() ? 24 : m_combos.front()->sizeHint().height() + 4);
    for (int i = 0; i < shown; ++i) {
        // The items are created empty; matchingChanged fills their texts and skips any cell that
        // has no item.
        for (int column = 0; column < columns; ++column)
            table->setItem(1 + i, column, new QTableWidgetItem());
    }
    matchingChanged();
}

SheetColumns::Matching SpreadsheetImportDialog::matching() const
{
    SheetColumns::Matching kinds;
    for (const QComboBox* combo : m_combos)
        kinds.push_back(Kind(combo->currentData().toInt()));
    return kinds;
}

void SpreadsheetImportDialog::matchingChanged()
{
    // No layout means no sheet was found, or the sheet could not be laid out.
    if (!m_layout) {
        m_ui->unmatchedLabel->clear();
        m_ui->summaryLabel->clear();
        m_ui->importButton->setEnabled(false);
        return;
    }
    const SheetColumns::Matching kinds = matching();
    // The sample rows as each column's field will read them.
    QTableWidget* table = m_ui->columnTable;
    // Sample i shows sheet row payeeRows[i], each cell passed through previewText for its column's
    // chosen kind, so changing a drop-down changes how that column's samples read.
    for (int i = 0; i + 1 < table->rowCount(); ++i) {
        const auto& row = m_sheet->rows[std::size_t(m_layout->payeeRows[std::size_t(i)])];
        for (std::size_t column = 0; column < kinds.size(); ++column) {
            QTableWidgetItem* item = table->item(1 + i, int(column));
            // A sheet row shorter than the headings shows blank cells past its end.
            if (item)
                item->setText(column < row.size()
                                  ? SheetImport::previewText(kinds[column], row[column])
                                  : QString());
        }
    }
    QStringList leftOut;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Only named columns set to Ignore are listed as not imported; unnamed columns are left
        // out of the list.
        if (kinds[i] == Kind::Ignore && !m_layout->headings[qsizetype(i)].isEmpty())
            leftOut.append(m_layout->headings[qsizetype(i)]);
    }
    QString unmatched = u"Payee fields no column gives: "_s +
                        SheetColumns::unmatchedFields(kinds).join(u", "_s) + u'.';
    if (!leftOut.isEmpty())
        unmatched += u"\nColumns not imported: "_s + leftOut.join(u", "_s) + u'.';
    m_ui->unmatchedLabel->setText(unmatched);
    // Any problem replaces the payee count and disables Import; the count covers every payee row,
    // not only the previewed ones.
    const QStringList problems = SheetColumns::problems(m_layout->headings, kinds);
    const int count = int(m_layout->payeeRows.size());
    m_ui->summaryLabel->setText(
        problems.isEmpty()
            ? (count == 1 ? u"1 payee will come in."_s : u"%1 payees will come in."_s.arg(count))
            : problems.join(u'\n'));
    m_ui->importButton->setEnabled(problems.isEmpty());
}

void SpreadsheetImportDialog::importPayees()
{
    // The same conditions as the button's state, checked again so that a click that no longer
    // applies does nothing.
    if (!m_sheet || !m_layout || !m_ui->importButton->isEnabled())
        return;
    const SheetColumns::Matching kinds = matching();
    // The matching is remembered before importing, so it is kept even when the import fails or is
    // cancelled.
    SheetMatchMemory::remember(m_context.settings, m_layout->headings, kinds);
    std::optional<Result<SheetImport::Outcome>> outcome;
    // outcome stays empty if runWithProgress never calls the callback.
    m_context.runWithProgress(this, ImportingLabel, [&](const ProgressCallback& progress) {
        outcome.emplace(
            SheetImport::importSheet(*m_sheet, kinds, m_context.document.report(), progress));
    });
    // The document is told of a change in every case, before the result is looked at.
    m_context.document.notifyChanged();
    if (!outcome) // an opener that ran nothing
        return;
    const Result<SheetImport::Outcome>& imported = *outcome;
    // A cancel leaves the report as it was and the dialog open, to try again or close.
    if (!imported && Progress::wasCancelled(imported.failure()))
        return;
    if (!imported) {
        m_context.prompter.message(imported.message(), Prompter::Icon::Information);
        return;
    }
    QString closing = imported->closingMessage;
    // Unreadable rows add a summary to the closing message and raise its icon to Exclamation.
    if (!imported->unreadable.empty())
        closing += u"\n\n"_s + SheetImport::unreadableSummary(imported->unreadable);
    // The dialog closes before the closing message is shown.
    accept();
    m_context.prompter.message(closing, imported->unreadable.empty() ? Prompter::Icon::Information
                                                                     : Prompter::Icon::Exclamation);
}
