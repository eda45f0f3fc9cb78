// The whole job by hand in the real main window, offscreen: from a new report to the
// lodgement file, which must be the very file the command line writes for the saved report.
//
// Every step uses the program's own dialog.
#include "core/model/report.h"
#include "core/settings/settingskeys.h"
#include "gui/lodgement/generatefilesdialog.h"
#include "gui/payees/addpayeechooser.h"
#include "gui/payees/datareviewdialog.h"
#include "gui/payees/payeedetailsdialog.h"
#include "gui/payees/payeeform.h"
#include "gui/payees/payeelistdialog.h"
#include "gui/payees/payeetestdata.h"
#include "gui/payers/payerentrydialog.h"
#include "gui/payers/payerlistdialog.h"
#include "gui/payers/reportpayerdialog.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/supplierdialog.h"
#include "gui/shell/workflowview.h"
#include "gui/support/payerentryfill.h"
#include "gui/support/supplierform.h"
#include "gui/support/testshell.h"
#include "gui/support/user.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The import template: 19 heading lines, then one payee of 28 columns per line.
QByteArray importFile()
{
    QByteArray text;
    for (int line = 1; line <= 19; ++line)
        text += "heading line\r\n";
    // Two payees as tab-separated columns, each line ending in CRLF, with empty fields as adjacent
    // tabs; with the one entered by hand they make the three payees the later steps count.
    text += "1\tP100\t273464686\tWalker\tTom\t\tMr\t\t\t\t3\t4\t1975\t2 Bay Rd\t\tSandringham\t"
            "3191\tVIC\t\t\tA\tF\tYes\tNo\tYes\t2\t7\t2020\r\n";
    text += "2\tP200\t492589913\tAllen\tRuth\tAnn\tMs\t\t\t\t15\t11\t1988\t9 Hill St\tUnit 2\t"
            "Parramatta\t2150\tNSW\t\truth@example.com\tA\tP\tNo\tYes\tYes\t3\t7\t2020\r\n";
    return text;
}

void pick(QRadioButton* button)
{
    // Clicks 8 pixels in from the left edge, halfway down, instead of at the widget's default
    // centre point.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Chooses one way in the real add-payee chooser and presses OK.
ScriptedDialogOpener::Script chooseWay(const QString& radio)
{
    // The radio name is captured by value because the script runs later, when the opener opens the
    // chooser.
    return [radio](QDialog* opened, const DialogContext&) {
        auto* chooser = static_cast<AddPayeeChooser*>(opened);
        pick(chooser->findChild<QRadioButton*>(radio));
        QTest::mouseClick(chooser->findChild<QPushButton*>(u"okButton"_s), Qt::LeftButton);
        // Read after OK, so it carries the code the chooser closed with.
        return chooser->result();
    };
}

TEST(Workflow, ByHandFromAnEmptyReportToTheLodgementFile)
{
    TestShell bed;
    const QString payerFolder = bed.path(u"payers"_s);
    QDir().mkpath(payerFolder);
    // Points the payer list at a fresh folder; the command line is later given the same folder
    // with --folder, so both read the same payer list.
    bed.session.setValue(SettingsKey::PathPayerListFile, payerFolder);
    const QString importPath = bed.path(u"payees.txt"_s);
    {
        QFile file(importPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(importFile());
    }
    const QString lodgementPath = bed.path(u"TFNDEC.N01"_s);
    const QString reportPath = bed.path(u"fortnight.tfnr"_s);

    // Step 1: the payer added to the payer list and selected for the report, from the Payer
    // Details dialog through the Payer List and Add Payer dialogs.
    bed.opener.onOpen(DialogKind::ReportPayer, [](QDialog* opened, const DialogContext&) {
        // qobject_cast yields null for any other dialog; the test then fails and rejects instead
        // of dereferencing it.
        auto* details = qobject_cast<ReportPayerDialog*>(opened);
        EXPECT_NE(details, nullptr);
        if (!details)
            return int(QDialog::Rejected);
        // This click opens the Payer List through the opener, so the PayerList script below runs
        // nested inside it, and its Add button in turn runs the AddPayer script.
        details->findChild<QPushButton*>(u"selectButton"_s)->click();
        details->findChild<QPushButton*>(u"updateButton"_s)->click();
        return details->result();
    });
    bed.opener.onOpen(DialogKind::PayerList, [](QDialog* opened, const DialogContext&) {
        auto* list = qobject_cast<PayerListDialog*>(opened);
        EXPECT_NE(list, nullptr);
        if (!list)
            return int(QDialog::Rejected);
        User::click(*list, u"addButton"_s); // the payer added is ticked
        User::click(*list, u"selectButton"_s);
        return list->result();
    });
    bed.opener.onOpen(DialogKind::AddPayer, [](QDialog* opened, const DialogContext&) {
        auto* add = qobject_cast<PayerEntryDialog*>(opened);
        EXPECT_NE(add, nullptr);
        if (!add)
            return int(QDialog::Rejected);
        using Field = PayerEntry::Field;
        PayerEntryFill::typeValidPayer(*add, u"Orrindale Joinery Pty Ltd"_s, u"51 824 753 556"_s);
        PayerEntryFill::type(*add, Field::TradingName, u"Orrindale Joinery"_s);
        PayerEntryFill::type(*add, Field::Address1, u"12 Main Street"_s);
        PayerEntryFill::type(*add, Field::Email, u"pay@orrindale.example.com"_s);
        // Reports every second Friday since 3 January 2020.
        add->findChild<QDateEdit*>(u"firstReportDateEdit"_s)->setDate(QDate(2020, 1, 3));
        add->findChild<QPushButton*>(u"saveButton"_s)->click();
        return add->result();
    });
    // Step 2: the fortnight the Choose Date dialog offers.
    bed.opener.onOpen(DialogKind::ChooseDate, [](QDialog* opened, const DialogContext& context) {
        // The dialog is accepted with whatever fortnight it offers for the fixed clock; the end
        // date it writes into the report is then checked.
        EXPECT_NE(opened, nullptr);
        if (!opened)
            return int(QDialog::Rejected);
        QTest::mouseClick(opened->findChild<QPushButton*>(u"okButton"_s), Qt::LeftButton);
        EXPECT_FALSE(context.report.GetEndDate().isEmpty());
        return opened->result();
    });
    // Step 3: two payees from a tab-delimited file, one by hand, then Check All.
    bed.opener.onOpen(DialogKind::AddPayeeChooser, chooseWay(u"tabRadio"_s));
    // Queued before any chooser runs; the tab import's file chooser, the first to open, takes it.
    bed.prompter.nextFileName(importPath);
    // The second add-payee chooser takes the manual way, which opens the PayeeDetails script.
    bed.opener.onOpen(DialogKind::AddPayeeChooser, chooseWay(u"manualRadio"_s));
    bed.opener.onOpen(DialogKind::PayeeDetails, [](QDialog* opened, const DialogContext&) {
        EXPECT_NE(qobject_cast<PayeeDetailsDialog*>(opened), nullptr);
        EXPECT_TRUE(User::find<QLineEdit>(*opened, u"payeeIdEdit"_s)->isEnabled()); // a new payee
        PayeeEntry entry = PayeeTestData::validEntry();
        // Replaces the sample entry's TFN with one that differs from both imported payees'
        // numbers.
        entry.tfn = u"304 011 980"_s;
        PayeeForm::fill(*opened, entry);
        EXPECT_TRUE(PayeeForm::save(*opened));
        return opened->result();
    });
    bed.opener.onOpen(DialogKind::PayeeList, [](QDialog* opened, const DialogContext& context) {
        EXPECT_NE(qobject_cast<PayeeListDialog*>(opened), nullptr);
        // The two Add clicks use the two queued chooser scripts in order: the tab import brings
        // two payees and the manual entry one more, hence the count of three.
        User::click(*opened, u"addButton"_s);
        User::click(*opened, u"addButton"_s);
        EXPECT_EQ(context.report.PayeeCount(), 3);
        User::click(*opened, u"checkAllButton"_s);
        EXPECT_EQ(User::text(*opened, u"checkedEdit"_s), u"3"_s);
        User::click(*opened, u"closeButton"_s);
        return opened->result();
    });
    // Step 4: the supplier, typed into the Supplier Details dialog.
    bed.opener.onOpen(DialogKind::Supplier, [](QDialog* opened, const DialogContext&) {
        auto* supplier = static_cast<SupplierDialog*>(opened);
        EXPECT_NE(supplier, nullptr);
        if (!supplier)
            return int(QDialog::Rejected);
        using Field = Report::SupplierField;
        const std::pair<Field, QString> typed[] = {
            {Field::Name, u"Orrindale Bookkeeping"_s},
            {Field::Abn, u"53004085616"_s},
            {Field::Street1, u"3 Station Street"_s},
            {Field::Suburb, u"Orrindale"_s},
            {Field::State, u"VIC"_s},
            {Field::Postcode, u"3000"_s},
            {Field::Postal1, u"PO Box 12"_s},
            {Field::PostalSuburb, u"Orrindale"_s},
            {Field::PostalState, u"VIC"_s},
            {Field::PostalPostcode, u"3000"_s},
            {Field::ContactName, u"Sam Ledger"_s},
            {Field::ContactPhone, u"03 9555 0100"_s},
            {Field::Email, u"sam@orrindale.example.com"_s},
        };
        // The state fields are drop-downs, so SupplierForm::type picks the text from the list
        // there and types it elsewhere.
        for (const auto& [field, text] : typed)
            SupplierForm::type(*supplier, field, text);
        User::click(*supplier, u"updateButton"_s);
        EXPECT_EQ(supplier->result(), QDialog::Accepted);
        return supplier->result();
    });
    // Step 6: the data review finds every payee checked.
    bed.opener.onOpen(DialogKind::DataReview, [](QDialog* opened, const DialogContext&) {
        EXPECT_NE(qobject_cast<DataReviewDialog*>(opened), nullptr);
        EXPECT_EQ(User::text(*opened, u"countEdit"_s), u"3"_s);
        EXPECT_EQ(User::text(*opened, u"checkedEdit"_s), u"3"_s);
        User::click(*opened, u"closeButton"_s);
        return opened->result();
    });
    // Step 7: Generate Files writes the lodgement file.
    bed.opener.onOpen(
        DialogKind::GenerateFiles, [&](QDialog* opened, const DialogContext& context) {
            auto* generate = qobject_cast<GenerateFilesDialog*>(opened);
            EXPECT_NE(generate, nullptr);
            if (!generate)
                return int(QDialog::Rejected);
            bed.prompter.nextFileName(lodgementPath);
            generate->findChild<QPushButton*>(u"atoFileButton"_s)->click();
            EXPECT_EQ(bed.prompter.lastMessage(), u"TFNDEC lodgement file saved."_s);
            // The summary shows the path with the platform's native separators, so the expected
            // text is converted the same way.
            EXPECT_TRUE(
                context.report.GetLastSummary().contains(QDir::toNativeSeparators(lodgementPath)));
            generate->findChild<QPushButton*>(u"closeButton"_s)->click();
            return generate->result();
        });

    // The main window runs on the test shell's context, so every child dialog goes through the
    // scripted opener above.
    MainWindow window(bed.context, bed.document, {});
    window.show();
    const auto* view = window.findChild<WorkflowView*>();
    window.findChild<QAction*>(u"newAction"_s)->trigger();
    // A new report must not yet be ready for generating files.
    EXPECT_FALSE(view->buttonFor(DialogKind::GenerateFiles)->isEnabled());

    // The order matters: each button must already be enabled, which the steps before it bring
    // about.
    const DialogKind steps[] = {DialogKind::ReportPayer, DialogKind::ChooseDate,
                                DialogKind::PayeeList, DialogKind::Supplier,
                                DialogKind::DataReview};
    for (const DialogKind step : steps) {
        QPushButton* button = view->buttonFor(step);
        // Stops the test at the first disabled step, printing that step's kind as a number.
        ASSERT_TRUE(button->isEnabled()) << int(step);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(bed.report().GetListedCount(), 3);
    EXPECT_EQ(bed.report().GetCheckedCount(), 3);
    QPushButton* generate = view->buttonFor(DialogKind::GenerateFiles);
    // The failure message prints the end date, supplier and payer as the earlier steps left them.
    ASSERT_TRUE(generate->isEnabled())
        << "end date " << bed.report().GetEndDate().toStdString() << ", supplier "
        << bed.report().GetSupplierName().toStdString() << ", payer "
        << bed.report().GetPayerName().toStdString();
    QTest::mouseClick(generate, Qt::LeftButton);
    // Every one-off script queued above must have been taken by an opening.
    EXPECT_TRUE(bed.opener.allScriptsUsed());
    ASSERT_TRUE(QFile::exists(lodgementPath));

    // The report is saved, and the command line lodges the saved report.
    bed.prompter.nextFileName(reportPath);
    window.findChild<QAction*>(u"saveAsAction"_s)->trigger();
    // On failure the last message shown, typically the error, is printed.
    ASSERT_TRUE(QFile::exists(reportPath)) << bed.prompter.lastMessage().toStdString();
    // No queued file name, answer or password may be left unasked for.
    EXPECT_TRUE(bed.prompter.allAnswersUsed());

    const QString cliPath = bed.path(u"cli.N01"_s);
    QProcess cli;
    // PARVANE_CLI_PATH is a macro naming the command-line program; --generated-at gives the same
    // moment as the test shell's fixed clock, so the two files can match byte for byte.
    cli.start(QStringLiteral(PARVANE_CLI_PATH),
              {u"lodge"_s, reportPath, u"--output"_s, cliPath, u"--folder"_s, payerFolder,
               u"--generated-at"_s, u"15/07/2020 10:00"_s});
    // Waits up to 60 seconds for the command line to finish.
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

    QFile byProgram(lodgementPath);
    QFile byCli(cliPath);
    ASSERT_TRUE(byProgram.open(QIODevice::ReadOnly));
    ASSERT_TRUE(byCli.open(QIODevice::ReadOnly));
    const QByteArray written = byProgram.readAll();
    // 996 × (5 + 3 + 1) = 996 × 9 = 8964 bytes.
    EXPECT_EQ(written.size(), 996 * (5 + 3 + 1));
    // The window's file must equal the command line's byte for byte.
    EXPECT_EQ(written, byCli.readAll());
}

} // namespace
