// Pictures of every payee dialog for the documentation (see screenshotmain.cpp for how to run
// them). A screen less than 700 pixels high gives the pictures the suffix "-small".
#include "core/model/report.h"
#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortlistview.h"
#include "gui/payees/addpayeechooser.h"
#include "gui/payees/datareviewdialog.h"
#include "gui/payees/payeedetailsdialog.h"
#include "gui/payees/payeeform.h"
#include "gui/payees/payeelistdialog.h"
#include "gui/payees/payeetestdata.h"
#include "gui/payees/spreadsheetimportdialog.h"
#include "gui/support/testshell.h"
#include "gui/support/user.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh TestShell whose report SetUp fills with twelve payees, then opens a payee
// dialog on its context and saves a PNG to the folder in PARVANE_SCREENSHOT_DIR, which is created
// if it does not exist.
class PayeeScreenshots : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = qEnvironmentVariable("PARVANE_SCREENSHOT_DIR");
        QDir().mkpath(m_folder);
        const QScreen* screen = QGuiApplication::primaryScreen();
        // With no primary screen the suffix stays empty.
        m_suffix = screen && screen->availableGeometry().height() < 700 ? u"-small"_s : QString();
        fillReport();
    }

    // The 200 ms wait lets the window lay out and paint before grab(). A failed save is reported
    // with its path and does not stop the test.
    void shoot(QWidget& window, const QString& name)
    {
        window.show();
        QTest::qWait(200);
        const QString path = m_folder + u'/' + name + m_suffix + u".png"_s;
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    }

    // A small office's report: payees as they come from an import and from the dialog.
    void fillReport()
    {
        // The two arrays run in parallel, and entry i names payee i + 1.
        const QString surnames[] = {u"Nguyen"_s,       u"Smith"_s, u"O'Brien"_s, u"Williams"_s,
                                    u"Papadopoulos"_s, u"Lee"_s,   u"Brown"_s,   u"Taylor"_s,
                                    u"Kowalski"_s,     u"Singh"_s, u"Martin"_s,  u"Chen"_s};
        const QString given[] = {u"Minh"_s,  u"Olivia"_s,   u"Liam"_s, u"Ava"_s,
                                 u"Nikos"_s, u"Grace"_s,    u"Jack"_s, u"Mia"_s,
                                 u"Piotr"_s, u"Harpreet"_s, u"Noah"_s, u"Wei"_s};
        Report& report = bed.report();
        for (int i = 0; i < 12; ++i) {
            CCards payee = PayeeTestData::validPayee(i + 1, surnames[i], u"No"_s);
            payee.SetFirstName(given[i]);
            // Padding gives payroll numbers E101 to E112 and signing days 01 to 12.
            payee.SetPayrollNumber(u"E%1"_s.arg(101 + i, 3, 10, QChar(u'0')));
            payee.SetSignedDay(u"%1"_s.arg(1 + i, 2, 10, QChar(u'0')));
            report.PutPayee(payee);
        }
        // After all twelve are in, ids 3, 9 and 5 are changed so the lists show different values;
        // FindPayee finds each of them because the loop added ids 1 to 12.
        report.FindPayee(3)->SetPostcode(u"0800"_s);
        report.FindPayee(9)->SetTfn(u"12345678"_s);
        report.FindPayee(5)->SetTfn(u"I am not providing a TFN"_s);
        report.FindPayee(5)->SetWarningCount(u"1"_s);
        report.FindPayee(5)->SetWarningsIgnored(u"Yes"_s);
        report.SetHighestPayeeId(12);
    }

    TestShell bed;
    QString m_folder;
    QString m_suffix;
};

TEST_F(PayeeScreenshots, PayeeDetails)
{
    PayeeDetailsDialog filled(bed.context, 2);
    shoot(filled, u"payee-details"_s);

    // std::nullopt opens the dialog without an existing payee. It is shown before save(), the save
    // is expected to fail on the bad surname, postcode and e-mail, and the picture is taken after
    // that.
    PayeeDetailsDialog marked(bed.context, std::nullopt);
    PayeeEntry entry = PayeeTestData::validEntry();
    entry.surname = u"X"_s;
    entry.postcode = u"30"_s;
    entry.email = u"jane.example.com"_s;
    PayeeForm::fill(marked, entry);
    marked.show();
    EXPECT_FALSE(PayeeForm::save(marked));
    shoot(marked, u"payee-details-markers"_s);
}

TEST_F(PayeeScreenshots, PayeeList)
{
    PayeeListDialog list(bed.context);
    // Check All is pressed first so the list shows the results of the checks.
    User::click(list, u"checkAllButton"_s);
    User::find<SortListView>(list, u"payeeList"_s)->selectRow(0);
    shoot(list, u"payee-list"_s);
}

TEST_F(PayeeScreenshots, DataReview)
{
    {
        PayeeListDialog list(bed.context);
        User::click(list, u"checkAllButton"_s);
    }
    DataReviewDialog review(bed.context);
    auto* rows = User::find<SortListView>(review, u"reviewList"_s);
    rows->listModel()->setTicked(2, true);
    rows->selectRow(2);
    shoot(review, u"data-review"_s);
}

TEST_F(PayeeScreenshots, AddPayeeChooser)
{
    AddPayeeChooser chooser(bed.context);
    chooser.findChild<QRadioButton*>(u"spreadsheetRadio"_s)->setChecked(true);
    shoot(chooser, u"add-payee"_s);
}

// The matching dialog on the workbook the tests use, its headings in a payroll program's words.
TEST_F(PayeeScreenshots, SpreadsheetImport)
{
    // The workbook path comes from the build's fixture folder; the ASSERT ends the test if it
    // cannot be read.
    auto source =
        SheetImport::readFile(QStringLiteral(PARVANE_FIXTURES_DIR) + u"/sheets/payees.xlsx"_s);
    ASSERT_TRUE(source.ok());
    SpreadsheetImportDialog dialog(
        bed.context,
        {u"payees.xlsx"_s, std::make_shared<const SheetImport::Source>(std::move(source).value())});
    shoot(dialog, u"spreadsheet-import"_s);
}

} // namespace
