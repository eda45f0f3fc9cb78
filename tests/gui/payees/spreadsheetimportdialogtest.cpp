/*
 * Drives the spreadsheet import dialog, and the chooser that opens it, through a TestShell whose
 * prompter hands out queued file names and records every message, whose opener stands in for
 * running dialogs, and whose report collects what is imported. Tests either build the dialog
 * straight from a read fixture with open(), or go through the chooser with chooseSpreadsheet(),
 * which must queue the file name before the chooser asks for it. The fixture's static helpers read
 * the dialog only through object names: the per-column combo "fieldCombo<N>", the summary and
 * unmatched labels, and the enabled state of Import.
 */
#include "gui/payees/spreadsheetimportdialog.h"

#include "core/io/workbookreader.h"
#include "core/model/payeeanswers.h"
#include "core/model/report.h"
#include "core/payees/csvexport.h"
#include "gui/payees/addpayeechooser.h"
#include "gui/payees/payeelistdialog.h"
#include "gui/payees/payeetestdata.h"
#include "gui/support/testshell.h"
#include "gui/support/user.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using SheetColumns::Kind;

namespace {

QString fixture(const char* name)
{
    // The fixtures macro is a string literal joined at compile time with "/sheets/", so
    // fixture("payees.ods") gives "<fixtures dir>/sheets/payees.ods".
    return QStringLiteral(PARVANE_FIXTURES_DIR "/sheets/") + QString::fromLatin1(name);
}

// Reads the file up front as the chooser would; a file that cannot be read records a test failure
// but still yields a request, with a null source.
SpreadsheetImportRequest request(const QString& path)
{
    auto source = SheetImport::readFile(path);
    EXPECT_TRUE(source.ok()) << path.toStdString();
    return {path, source.ok()
                      ? std::make_shared<const SheetImport::Source>(std::move(source).value())
                      : nullptr};
}

class SpreadsheetImportTest : public ::testing::Test {
protected:
    std::unique_ptr<SpreadsheetImportDialog> open(const char* file)
    {
        // The dialog is shown so visibility checks, such as the sheet combo's, reflect what a user
        // would see; the returned pointer keeps it alive for the test.
        auto dialog =
            std::make_unique<SpreadsheetImportDialog>(bed.context, request(fixture(file)));
        dialog->show();
        return dialog;
    }
    // The drop-down of the payee field a column gives.
    static QComboBox* fieldCombo(const SpreadsheetImportDialog& dialog, int column)
    {
        return User::find<QComboBox>(dialog, u"fieldCombo%1"_s.arg(column));
    }
    static void choose(const SpreadsheetImportDialog& dialog, int column, Kind kind)
    {
        QComboBox* combo = fieldCombo(dialog, column);
        ASSERT_NE(combo, nullptr);
        // Items carry the Kind as an int, so the index is found by that data; a kind not offered
        // gives -1, which clears the combo's selection.
        combo->setCurrentIndex(combo->findData(int(kind)));
    }
    static Kind chosen(const SpreadsheetImportDialog& dialog, int column)
    {
        return Kind(fieldCombo(dialog, column)->currentData().toInt());
    }
    static SheetColumns::Matching matching(const SpreadsheetImportDialog& dialog)
    {
        SheetColumns::Matching kinds;
        // There is one field combo per table column, so the table's column count bounds the walk
        // and the result has one Kind per column.
        const int columns = User::find<QTableWidget>(dialog, u"columnTable"_s)->columnCount();
        for (int column = 0; column < columns; ++column)
            kinds.push_back(chosen(dialog, column));
        return kinds;
    }
    static QString summary(const SpreadsheetImportDialog& dialog)
    {
        return User::text<QLabel>(dialog, u"summaryLabel"_s);
    }
    static QString unmatched(const SpreadsheetImportDialog& dialog)
    {
        return User::text<QLabel>(dialog, u"unmatchedLabel"_s);
    }
    static bool canImport(const SpreadsheetImportDialog& dialog)
    {
        return User::find<QPushButton>(dialog, u"importButton"_s)->isEnabled();
    }
    // Picks "From a spreadsheet" in the chooser and answers its file request with path.
    void chooseSpreadsheet(const QString& path)
    {
        // The answer must be queued before the chooser runs, since clicking OK makes it ask for
        // the file at once.
        bed.prompter.nextFileName(path);
        AddPayeeChooser chooser(bed.context);
        User::click(chooser, u"spreadsheetRadio"_s);
        User::click(chooser, u"okButton"_s);
    }

    TestShell bed;
};

} // namespace

TEST_F(SpreadsheetImportTest, TheChooserReadsTheFileThenOpensTheMatching)
{
    // Stands in for running the matching dialog: the callback presses Import and hands back the
    // result the dialog set, as if its run had returned it.
    bed.opener.onOpen(DialogKind::SpreadsheetImport, [](QDialog* dialog, const DialogContext&) {
        EXPECT_NE(qobject_cast<SpreadsheetImportDialog*>(dialog), nullptr);
        User::click(*dialog, u"importButton"_s);
        return dialog->result();
    });
    chooseSpreadsheet(fixture("payees.ods"));
    // Exactly one file request, using the import filter, shows the chooser asked once and for
    // spreadsheets.
    ASSERT_EQ(bed.prompter.fileRequests().size(), 1u);
    EXPECT_EQ(bed.prompter.fileRequests().front().filter, SheetImport::FileFilter);
    EXPECT_EQ(bed.report().PayeeCount(), 3);
    EXPECT_TRUE(bed.prompter.lastMessage().startsWith(u"Imported data for 3 payees."_s));
    EXPECT_TRUE(bed.report().IsModified());
}

TEST_F(SpreadsheetImportTest, AFileThatCannotBeReadIsRefusedBeforeTheMatching)
{
    struct Case {
        const char* file;
        QString message;
    };
    // clang-format off
    const Case cases[] = {
        {"password.xlsx", WorkbookReader::PasswordMessage},
        {"damaged.xlsx", WorkbookReader::DamagedMessage},
        {"missing.csv", SheetImport::CannotOpenMessage},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Clears the recorded messages so each case's last message is its own.
        bed.prompter.forget();
        chooseSpreadsheet(fixture(c.file));
        EXPECT_EQ(bed.prompter.lastMessage(), c.message) << c.file;
        // The matching dialog is never opened, so the refusal comes straight from reading the
        // file.
        EXPECT_EQ(bed.opener.timesOpened(DialogKind::SpreadsheetImport), 0) << c.file;
    }
    EXPECT_EQ(bed.report().PayeeCount(), 0);
}

TEST_F(SpreadsheetImportTest, HeadingsFillTheDropDownsAndTheSummary)
{
    const auto dialog = open("payees.xlsx");
    // The fixture's sheet has 15 columns, and each heading below picks its field without help.
    ASSERT_EQ(User::find<QTableWidget>(*dialog, u"columnTable"_s)->columnCount(), 15);
    EXPECT_EQ(matching(*dialog),
              (SheetColumns::Matching{Kind::PayrollNumber, Kind::Surname, Kind::GivenNames,
                                      Kind::Tfn, Kind::DateOfBirth, Kind::Address1, Kind::Suburb,
                                      Kind::State, Kind::Postcode, Kind::Residency,
                                      Kind::BasisOfPayment, Kind::TaxFreeThreshold, Kind::HelpDebt,
                                      Kind::SignaturePresent, Kind::DateSigned}));
    EXPECT_EQ(summary(*dialog), u"3 payees will come in."_s);
    // Fields no heading matches are listed first, in the order shown.
    EXPECT_TRUE(unmatched(*dialog).startsWith(u"Payee fields no column gives: Payee ID, "
                                              u"Title, Previous Surname"_s));
    auto* table = dialog->findChild<QTableWidget*>(u"columnTable"_s);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->item(1, 4)->text(), u"09/07/1987"_s); // the day number, as the date it is
    EXPECT_EQ(table->item(1, 1)->text(), u"Citizen"_s);
    EXPECT_EQ(fieldCombo(*dialog, 1)->accessibleName(),
              u"Payee field for the column \"Family name\""_s);
}

TEST_F(SpreadsheetImportTest, ConflictsAndEmptySheetsKeepImportDisabled)
{
    const auto dialog = open("payees.xlsx");
    // Column 0 ("Employee No") now claims the surname that column 1 ("Family name") already has,
    // so Import turns off and the summary names both columns and the field.
    choose(*dialog, 0, Kind::Surname);
    EXPECT_FALSE(canImport(*dialog));
    EXPECT_EQ(summary(*dialog),
              SheetColumns::ConflictMessage.arg(u"Employee No"_s, u"Family name"_s, u"surname"_s));
    // Ignoring column 0 clears the conflict; the column is then reported as not imported.
    choose(*dialog, 0, Kind::Ignore);
    EXPECT_TRUE(canImport(*dialog));
    EXPECT_TRUE(unmatched(*dialog).contains(u"Columns not imported: Employee No."_s));

    const auto empty = open("empty.xlsx");
    EXPECT_FALSE(canImport(*empty));
    EXPECT_EQ(summary(*empty), SheetImport::EmptySheetMessage.arg(u"Empty"_s));
    // Import is disabled for an empty sheet, so the click imports nothing.
    User::click(*empty, u"importButton"_s);
    EXPECT_EQ(bed.report().PayeeCount(), 0);
}

TEST_F(SpreadsheetImportTest, AnotherSheetIsShownWhenChosen)
{
    const auto dialog = open("two-sheets.xlsx");
    auto* sheets = dialog->findChild<QComboBox*>(u"sheetCombo"_s);
    ASSERT_NE(sheets, nullptr);
    EXPECT_TRUE(sheets->isVisible());
    // The first sheet is the one shown when the dialog opens.
    EXPECT_FALSE(canImport(*dialog)); // "Summary" has no heading a field matches
    // Choosing the second sheet redoes the matching from that sheet's headings.
    sheets->setCurrentIndex(1);
    EXPECT_EQ(matching(*dialog),
              (SheetColumns::Matching{Kind::Surname, Kind::FirstName, Kind::Tfn}));
    User::click(*dialog, u"importButton"_s);
    ASSERT_EQ(bed.report().PayeeCount(), 1);
    EXPECT_EQ(bed.report().FindPayee(1)->GetSurname(), u"Second"_s);
    // A CSV holds a single sheet, so there is no sheet to choose and the combo stays hidden.
    EXPECT_FALSE(open("payees-utf16.csv")->findChild<QComboBox*>(u"sheetCombo"_s)->isVisible());
}

TEST_F(SpreadsheetImportTest, TheLastMatchingIsRememberedForTheSameHeadings)
{
    {
        // The inner scope destroys this dialog before the next opens, so the choice must outlive
        // the dialog that made it.
        const auto dialog = open("payees-utf8-bom.csv");
        choose(*dialog, 4, Kind::Ignore); // the postcode left out
        User::click(*dialog, u"importButton"_s);
        EXPECT_EQ(bed.report().FindPayee(1)->GetPostcode(), QString());
    }
    const auto again = open("payees-1252-semicolon.csv"); // the same headings
    EXPECT_EQ(chosen(*again, 4), Kind::Ignore);
    // Other headings are not affected: the workbook's postcode column is still matched to
    // Postcode.
    EXPECT_EQ(chosen(*open("payees.xlsx"), 8), Kind::Postcode);
}

TEST_F(SpreadsheetImportTest, UnreadableValuesAreNamedAfterTheImport)
{
    const QString path = bed.path(u"odd.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 31/02 names a day February lacks, so the DOB cannot be read while the surname can.
    file.write("Surname,DOB\r\nCitizen,31/02/1987\r\n");
    file.close();
    SpreadsheetImportDialog dialog(bed.context, request(path));
    User::click(dialog, u"importButton"_s);
    // An unreadable value does not stop the import; it is named afterwards in one warning.
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    ASSERT_EQ(bed.prompter.shown().size(), 1u);
    EXPECT_EQ(bed.prompter.shown().back().icon, Prompter::Icon::Exclamation);
    EXPECT_TRUE(bed.prompter.lastMessage().endsWith(
        u"One value could not be read:\nRow 2, \"DOB\": \"31/02/1987\" is not a date (written "
        u"D/M/YYYY, YYYY-MM-DD or DDMMYYYY), so it was left empty."_s));
}

TEST_F(SpreadsheetImportTest, ACancelledImportAddsNothingAndStaysOpen)
{
    bed.report().SetModified(false);
    const Report before = bed.report();
    // The progress shown with this label reports a cancel, so the import stops partway.
    bed.opener.cancelProgress(SpreadsheetImportDialog::ImportingLabel);
    const auto dialog = open("payees.xlsx");
    User::click(*dialog, u"importButton"_s);
    // The whole report, compared against a copy taken before, is unchanged, and the dialog stays
    // up with no message.
    EXPECT_TRUE(bed.report() == before);
    EXPECT_FALSE(bed.report().IsModified());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(bed.prompter.messages().isEmpty());
}

TEST_F(SpreadsheetImportTest, ThePayeeListExportsToCsv)
{
    bed.report().PutPayee(PayeeTestData::validPayee(1, u"Able"_s, u"Yes"_s));
    // The saved-files folder setting points at the test folder before the export asks for a file
    // name.
    bed.session.setValue(SettingsKey::PathSavedN01Files, bed.path(QString()));
    const QString path = bed.path(u"payees.csv"_s);
    bed.prompter.nextFileName(path);
    PayeeListDialog list(bed.context);
    User::click(list, u"csvExportButton"_s);
    ASSERT_EQ(bed.prompter.fileRequests().size(), 1u);
    EXPECT_EQ(bed.prompter.fileRequests().front().defaultSuffix, u"csv"_s);
    EXPECT_EQ(bed.prompter.lastMessage(), u"Saved."_s);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file holds exactly the bytes CsvExport::encode gives for the same report.
    EXPECT_EQ(written.readAll(), CsvExport::encode(bed.report()));
}
