/*
 * Tests the payer list dialog end to end. Each test writes a live payer list into the test payer
 * folder, opens the dialog through the program's dialog registry, clicks its buttons by object
 * name, and then checks the list model's rows and ticks, the prompter's messages and file
 * requests, the child dialogs the opener saw, and the file left on disk. The prompter and opener
 * are scripted ahead of time. Answers and file names are queued before the click that uses them,
 * and onOpen handlers act as the user inside the add and edit dialogs. The fixture's helpers look
 * the view up again on every call, so they always see the dialog's current model.
 */
#include "gui/payers/payerlistdialog.h"

#include "core/payers/payermessages.h"
#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortlistview.h"
#include "gui/payers/payerentrydialog.h"
#include "gui/payers/payerlistcolumns.h"
#include "gui/support/dialogtestcontext.h"
#include "gui/support/guitestpayers.h"
#include "gui/support/payerentryfill.h"
#include "gui/support/unwritablefolder.h"
#include "gui/support/user.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GuiTestPayers;

namespace {

// Shares a DialogTestContext and three payer records across the tests. Alpha and charlie share Abn
// and differ in the third argument; bravo uses OtherAbn. As the Key column checks show, a key is
// the ABN's digits followed by that third argument, so all three keys are distinct.
class PayerListDialogTest : public ::testing::Test {
protected:
    // Built from the program's registry, so that the add and edit dialogs it opens share its
    // payer list.
    std::unique_ptr<PayerListDialog> openDialog()
    {
        // The registry hands back a plain QDialog, built with no parent and an empty argument.
        std::unique_ptr<QDialog> dialog =
            ctx.extensions.dialogs.create(DialogKind::PayerList, ctx.context, nullptr, {});
        // The release moves ownership into the returned pointer, and the cast gives the tests the
        // PayerListDialog type.
        return std::unique_ptr<PayerListDialog>(qobject_cast<PayerListDialog*>(dialog.release()));
    }

    static SortListView* view(const PayerListDialog& dialog)
    {
        // The list view is found by its object name, so renaming the widget breaks every helper
        // built on this one.
        return User::find<SortListView>(dialog, u"payerListView"_s);
    }
    static SortListModel* model(const PayerListDialog& dialog) { return view(dialog)->listModel(); }
    // The keys of the ticked rows, in row order.
    static QStringList tickedKeys(const PayerListDialog& dialog)
    {
        QStringList keys;
        for (const int row : model(dialog)->tickedRows())
            keys.append(model(dialog)->key(row).toString());
        return keys;
    }

    // Scans the rows from the top and gives -1 when the key is absent. Tests pass the result
    // straight to index() or require it to be at least 0.
    static int rowOf(const PayerListDialog& dialog, const QString& key)
    {
        for (int row = 0; row < model(dialog)->rowCount(); ++row) {
            if (model(dialog)->key(row).toString() == key)
                return row;
        }
        return -1;
    }

    static QPushButton* button(const PayerListDialog& dialog, const char* name)
    {
        // Button names are written as plain char literals, so Latin-1 conversion is enough for
        // them.
        return User::find<QPushButton>(dialog, QString::fromLatin1(name));
    }

    // Holds the payer folder, the report, the prompter, the opener, the session settings and the
    // help recorder that the dialog uses.
    DialogTestContext ctx;
    const CPayers alpha = payer(u"Alpha Bakery"_s, Abn, u"001"_s);
    const CPayers bravo = payer(u"Bravo & Sons"_s, OtherAbn, u"001"_s);
    const CPayers charlie = payer(u"Charlie Cartage"_s, Abn, u"002"_s);
};

TEST(PayerListColumns, WidthsFollowTheScreenResolution)
{
    struct Case {
        int dpi;
        std::vector<int> widths;
    };
    const Case cases[] = {
        {96, {120, 75, 230, 230, 90}},
        {0, {120, 75, 230, 230, 90}},    // a screen that cannot say counts as 96
        {120, {142, 89, 273, 273, 106}}, // 1.25 × 0.95
        {144, {180, 112, 345, 345, 135}},
        {192, {240, 150, 460, 460, 180}},
    };
    // The streamed dpi names which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(PayerListColumns::widths(c.dpi), c.widths) << "dpi " << c.dpi;
}

TEST_F(PayerListDialogTest, ShowsTheLiveListWithItsColumnsSortedByLegalName)
{
    // The records are written out of order, so the rows below prove the dialog sorts them itself.
    writeLiveList(ctx.payerFolder(), {charlie, bravo, alpha});
    const auto dialog = openDialog();
    // The tester checks the model's consistency for as long as it lives and aborts the test on the
    // first breach.
    QAbstractItemModelTester tester(model(*dialog),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);

    EXPECT_EQ(dialog->windowTitle(), u"Parvane - Payer List"_s);
    EXPECT_EQ(model(*dialog)->headers(),
              (QStringList{u"Key"_s, u"Ref"_s, u"Legal Name"_s, u"Trading Name"_s, u"ABN"_s}));
    ASSERT_EQ(model(*dialog)->rowCount(), 3);
    EXPECT_EQ(model(*dialog)->text(0, 2), u"Alpha Bakery"_s);
    EXPECT_EQ(model(*dialog)->text(1, 2), u"Bravo & Sons"_s);
    EXPECT_EQ(model(*dialog)->text(2, 2), u"Charlie Cartage"_s);
    // Row 1 is bravo once sorted, so these checks read each of its five columns.
    EXPECT_EQ(model(*dialog)->text(1, 0), u"53004085616001"_s);
    EXPECT_EQ(model(*dialog)->text(1, 1), u"R-Bra"_s);
    EXPECT_EQ(model(*dialog)->text(1, 3), u"Bravo & Sons Trading"_s);
    EXPECT_EQ(model(*dialog)->text(1, 4), u"53 004 085 616"_s);
    EXPECT_TRUE(view(*dialog)->showGrid());
    // The name columns have their designed widths; the others at least theirs, more when the
    // font needs it to show the key or ABN whole.
    const std::vector<int> widths = PayerListColumns::widths(dialog->logicalDpiX());
    // Only the first four columns are compared here; the ABN column is not checked.
    for (int column = 0; column < 4; ++column) {
        const int width = view(*dialog)->columnWidth(column);
        if (column == 2 || column == 3)
            EXPECT_EQ(width, widths[std::size_t(column)]);
        else
            EXPECT_GE(width, widths[std::size_t(column)]);
    }
    // QTableView makes sizeHintForColumn protected, so the call goes through the public
    // QAbstractItemView declaration. Virtual dispatch still reaches the table's own override.
    EXPECT_GE(view(*dialog)->columnWidth(0),
              static_cast<QAbstractItemView*>(view(*dialog))->sizeHintForColumn(0));
}

TEST_F(PayerListDialogTest, ReadsTheLiveFileAgainEachTimeItOpens)
{
    writeLiveList(ctx.payerFolder(), {alpha});
    // Each dialog is a fresh one, and it reads the file again when built rather than reusing an
    // earlier list.
    EXPECT_EQ(model(*openDialog())->rowCount(), 1);
    writeLiveList(ctx.payerFolder(), {alpha, bravo}); // another copy of the program added one
    EXPECT_EQ(model(*openDialog())->rowCount(), 2);
}

TEST_F(PayerListDialogTest, AFileThatBreaksOffSaysSoAndKeepsThePayersBeforeTheBreak)
{
    writeLiveList(ctx.payerFolder(), {alpha, bravo});
    QFile file(PayerListFile::livePath(ctx.payerFolder()));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Cutting the last 5 bytes breaks bravo's record off partway, so only alpha should load.
    file.resize(file.size() - 5);
    file.close();

    const auto dialog = openDialog();
    // The load failure is reported exactly once, and the dialog still opens with the payers read
    // before the break.
    EXPECT_EQ(ctx.prompter.messages(), QStringList{PayerMessages::UnableToLoad});
    EXPECT_EQ(model(*dialog)->rowCount(), 1);
}

TEST_F(PayerListDialogTest, TheOnlyPayerIsTickedEvenWhenTheReportNamesAnother)
{
    writeLiveList(ctx.payerFolder(), {alpha});
    // The report's key names a payer that the list does not hold.
    ctx.report().SetPayerKey(keyOf(bravo));
    const auto dialog = openDialog();
    EXPECT_EQ(tickedKeys(*dialog), QStringList{keyOf(alpha)});
}

TEST_F(PayerListDialogTest, TheReportsPayerIsTickedAmongSeveral)
{
    writeLiveList(ctx.payerFolder(), {alpha, bravo, charlie});
    ctx.report().SetPayerKey(keyOf(charlie));
    EXPECT_EQ(tickedKeys(*openDialog()), QStringList{keyOf(charlie)});

    // With several payers and no key in the report, nothing is ticked.
    ctx.report().SetPayerKey(QString());
    EXPECT_TRUE(tickedKeys(*openDialog()).isEmpty());
}

TEST_F(PayerListDialogTest, TickingASecondRowUnticksTheFirst)
{
    writeLiveList(ctx.payerFolder(), {alpha, bravo, charlie});
    ctx.report().SetPayerKey(keyOf(alpha));
    const auto dialog = openDialog();
    SortListModel* rows = model(*dialog);
    const QModelIndex bravoTick = rows->index(rowOf(*dialog, keyOf(bravo)), 0);
    // As a click on the tick box does it.
    ASSERT_TRUE(rows->setData(bravoTick, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(tickedKeys(*dialog), QStringList{keyOf(bravo)});
    // Unticking the only ticked row leaves none ticked; no other row is ticked back.
    ASSERT_TRUE(rows->setData(bravoTick, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(tickedKeys(*dialog).isEmpty());
}

TEST_F(PayerListDialogTest, AfterAddTheNewPayerIsTickedAndInView)
{
    // Enough payers that the new one is far below the first screenful.
    std::vector<CPayers> many;
    PayerList list;
    for (int i = 0; i < 60; ++i) {
        CPayers record =
            payer(u"Aardvark %1"_s.arg(i, 2, 10, QLatin1Char('0')), Abn, u"%1"_s.arg(100 + i));
        list.insertOrReplace(keyOf(record), record);
    }
    QFile file(PayerListFile::livePath(ctx.payerFolder()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PayerListFile::write(list));
    file.close();
    // Ticks whichever key comes first in the list's own entry order, so some row starts ticked
    // before the add.
    ctx.report().SetPayerKey(list.entries().begin()->first);

    const auto dialog = openDialog();
    // At 360 pixels high only part of the 61 rows fits, and the dialog must be shown so the
    // viewport has real geometry for the visibility check.
    dialog->resize(900, 360);
    dialog->show();
    // The handler plays the user in the add dialog. It returns that dialog's result so the list
    // dialog acts on a saved add.
    ctx.opener.onOpen(DialogKind::AddPayer, [](QDialog* child, const DialogContext&) {
        auto* add = qobject_cast<PayerEntryDialog*>(child);
        EXPECT_NE(add, nullptr);
        // ABN 53 004 085 616 with suffix 007 gives the key 53004085616007 checked below.
        PayerEntryFill::typeValidPayer(*add, u"Zebra Transport"_s, u"53 004 085 616"_s, u"007"_s);
        PayerEntryFill::save(*add);
        return add->result();
    });
    User::click(*dialog, u"addButton"_s);

    const QString added = u"53004085616007"_s;
    EXPECT_EQ(tickedKeys(*dialog), QStringList{added});
    const int row = rowOf(*dialog, added);
    EXPECT_EQ(row, model(*dialog)->rowCount() - 1); // sorted last by legal name
    QTableView* table = view(*dialog);
    // The new row's cell must lie within the viewport, so the dialog has scrolled it into view.
    EXPECT_TRUE(
        table->viewport()->rect().contains(table->visualRect(model(*dialog)->index(row, 1))));
    EXPECT_TRUE(readLiveList(ctx.payerFolder()).contains(added));
}

TEST_F(PayerListDialogTest, ACancelledAddKeepsTheReportsPayerTicked)
{
    writeLiveList(ctx.payerFolder(), {alpha, bravo});
    ctx.report().SetPayerKey(keyOf(bravo));
    const auto dialog = openDialog();
    ctx.opener.onOpen(DialogKind::AddPayer,
                      [](QDialog*, const DialogContext&) { return int(QDialog::Rejected); });
    User::click(*dialog, u"addButton"_s);
    EXPECT_EQ(tickedKeys(*dialog), QStringList{keyOf(bravo)});
    EXPECT_EQ(model(*dialog)->rowCount(), 2);
}

TEST_F(PayerListDialogTest, RemoveAsksAndTakesOnlyAYes)
{
    writeLiveList(ctx.payerFolder(), {alpha, bravo});
    ctx.report().SetPayerKey(keyOf(bravo));
    const auto dialog = openDialog();

    // No and Cancel both leave the list alone; only Yes, queued third, removes bravo.
    ctx.prompter.answerNext(Prompter::Answer::No);
    User::click(*dialog, u"removeButton"_s);
    EXPECT_EQ(model(*dialog)->rowCount(), 2);
    ctx.prompter.answerNext(Prompter::Answer::Cancel);
    User::click(*dialog, u"removeButton"_s);
    EXPECT_EQ(model(*dialog)->rowCount(), 2);

    ctx.prompter.answerNext(Prompter::Answer::Yes);
    User::click(*dialog, u"removeButton"_s);
    // Each of the three clicks asked again with the same question.
    EXPECT_EQ(ctx.prompter.messages(), QStringList(3, PayerMessages::ConfirmRemove));
    EXPECT_EQ(ctx.prompter.shown().back().buttons, Prompter::Buttons::YesNoCancel);
    ASSERT_EQ(model(*dialog)->rowCount(), 1);
    EXPECT_EQ(model(*dialog)->key(0).toString(), keyOf(alpha));
    EXPECT_FALSE(readLiveList(ctx.payerFolder()).contains(keyOf(bravo)));
    // A remove stores "1" under SettingsKey::Set1 in the session, as an import does below.
    EXPECT_EQ(ctx.session.value(SettingsKey::Set1), u"1"_s);
}

// Another copy of the program changed the list while the dialog was open: a remove is made to
// the list as it is now, and the rows show what is on disk.
TEST_F(PayerListDialogTest, RemoveKeepsWhatAnotherCopyAddedMeanwhile)
{
    writeLiveList(ctx.payerFolder(), {alpha, bravo});
    ctx.report().SetPayerKey(keyOf(bravo));
    const auto dialog = openDialog();
    // The list on disk changes after the dialog has read it.
    writeLiveList(ctx.payerFolder(), {alpha, bravo, charlie});
    ctx.prompter.answerNext(Prompter::Answer::Yes);
    User::click(*dialog, u"removeButton"_s);
    const PayerList after = readLiveList(ctx.payerFolder());
    EXPECT_FALSE(after.contains(keyOf(bravo)));
    EXPECT_TRUE(after.contains(keyOf(charlie)));
    // Alpha and charlie remain, so the rows were reloaded from disk rather than just dropping
    // bravo from the old rows.
    EXPECT_EQ(model(*dialog)->rowCount(), 2);
    EXPECT_GE(rowOf(*dialog, keyOf(charlie)), 0);
}

TEST_F(PayerListDialogTest, RemoveEditAndSelectNeedATick)
{
    writeLiveList(ctx.payerFolder(), {alpha, bravo});
    const auto dialog = openDialog();
    ASSERT_TRUE(tickedKeys(*dialog).isEmpty());
    User::click(*dialog, u"removeButton"_s);
    User::click(*dialog, u"editButton"_s);
    User::click(*dialog, u"selectButton"_s);
    // Each button reports its own message in click order. None opens a child dialog, and select
    // does not accept the dialog.
    EXPECT_EQ(ctx.prompter.messages(),
              (QStringList{PayerMessages::TickPayerToRemove, PayerMessages::TickPayerToEdit,
                           PayerMessages::TickPayerForReport}));
    EXPECT_TRUE(ctx.opener.opened().empty());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(PayerListDialogTest, AnEmptyListHasNothingToRemoveOrEdit)
{
    const auto dialog = openDialog();
    User::click(*dialog, u"removeButton"_s);
    User::click(*dialog, u"editButton"_s);
    User::click(*dialog, u"selectButton"_s);
    // Remove and edit report an empty list, but select still asks for a tick.
    EXPECT_EQ(ctx.prompter.messages(),
              (QStringList{PayerMessages::NoPayersToRemove, PayerMessages::NoPayersToEdit,
                           PayerMessages::TickPayerForReport}));
}

TEST_F(PayerListDialogTest, EditOpensTheEditDialogOnTheTickedKey)
{
    writeLiveList(ctx.payerFolder(), {alpha, bravo});
    ctx.report().SetPayerKey(keyOf(alpha));
    const auto dialog = openDialog();
    ctx.opener.onOpen(DialogKind::EditPayer, [](QDialog* child, const DialogContext&) {
        auto* edit = qobject_cast<PayerEntryDialog*>(child);
        EXPECT_NE(edit, nullptr);
        PayerEntryFill::type(*edit, PayerEntry::Field::LegalName, u"Alpha Bakehouse"_s);
        PayerEntryFill::save(*edit);
        return edit->result();
    });
    User::click(*dialog, u"editButton"_s);
    ASSERT_EQ(ctx.opener.opened().size(), 1u);
    // The edit dialog is opened with the ticked payer's key as its argument.
    EXPECT_EQ(ctx.opener.opened()[0].argument.toString(), keyOf(alpha));
    // After the edit dialog saves, the row shows the new legal name.
    EXPECT_EQ(model(*dialog)->text(rowOf(*dialog, keyOf(alpha)), 2), u"Alpha Bakehouse"_s);
}

TEST_F(PayerListDialogTest, AnUnwritableFolderRefusesChangesButExportsAndSelects)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFolderPermissions);
    writeLiveList(ctx.payerFolder(), {alpha, bravo});
    // Keeps the live file's bytes from before the folder is locked, or an empty array if it cannot
    // be read. The export is compared with these bytes.
    const QByteArray before = [&] {
        QFile file(PayerListFile::livePath(ctx.payerFolder()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ctx.report().SetPayerKey(keyOf(bravo));
    const auto dialog = openDialog();
    // The folder becomes unwritable while the program runs (a network share turned
    // read-only, or another folder chosen under Preferences).
    UnwritableFolder locked;
    // Some environments cannot make a folder that denies access, so the test is skipped there
    // instead of failing.
    if (!locked.isUsable())
        GTEST_SKIP() << "no folder here denies access";
    // The folder changes after the dialog opened, so the write check must read the session path at
    // click time.
    ctx.session.setValue(SettingsKey::PathPayerListFile, locked.path());

    for (const char* name : {"addButton", "removeButton", "editButton", "importButton"})
        button(*dialog, name)->click();
    // Every changing action is refused with the same message before any dialog or file prompt
    // appears, and the rows are untouched.
    EXPECT_EQ(ctx.prompter.messages(), QStringList(4, PayerMessages::NoWriteAccess));
    EXPECT_TRUE(ctx.opener.opened().empty());
    EXPECT_TRUE(ctx.prompter.fileRequests().empty());
    EXPECT_EQ(model(*dialog)->rowCount(), 2);

    // Clears the recorded messages so the check below sees only the export's message.
    ctx.prompter.forget();
    const QString exported = ctx.path(u"export.mpl"_s);
    ctx.prompter.nextFileName(exported);
    User::click(*dialog, u"exportButton"_s);
    EXPECT_EQ(ctx.prompter.messages(), QStringList{PayerMessages::ExportComplete});
    QFile exportedFile(exported);
    ASSERT_TRUE(exportedFile.open(QIODevice::ReadOnly));
    // The exported file is byte for byte the live file written at the start.
    EXPECT_EQ(exportedFile.readAll(), before);

    User::click(*dialog, u"selectButton"_s);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Select still works and copies bravo into the report even though the folder is unwritable.
    EXPECT_EQ(ctx.report().GetPayerName(), u"Bravo & Sons"_s);
}

TEST_F(PayerListDialogTest, ExportAsksWithTheExportFileDialog)
{
    writeLiveList(ctx.payerFolder(), {alpha});
    const auto dialog = openDialog();
    // An empty file name stands for the user cancelling the save prompt.
    ctx.prompter.nextFileName(QString()); // Cancel
    User::click(*dialog, u"exportButton"_s);
    ASSERT_EQ(ctx.prompter.fileRequests().size(), 1u);
    const Prompter::FileRequest& request = ctx.prompter.fileRequests()[0];
    EXPECT_EQ(request.title, u"Save Payer List Export File"_s);
    EXPECT_EQ(request.proposedName, u"PayerListExport"_s);
    EXPECT_EQ(request.defaultSuffix, u"mpl"_s);
    EXPECT_EQ(request.filter, u"MPL Files (*.mpl);;All Files (*.*)"_s);
    EXPECT_EQ(request.startFolder, ctx.payerFolder());
    EXPECT_TRUE(request.confirmOverwrite);
    // A cancelled export shows no message at all.
    EXPECT_TRUE(ctx.prompter.shown().empty());
}

TEST_F(PayerListDialogTest, ImportAsksOncePerDuplicateAndGoesOnAfterCancel)
{
    writeLiveList(ctx.payerFolder(), {alpha, bravo});
    // The file to import: changed copies of both, and one new payer.
    PayerList imported;
    CPayers alphaChanged = alpha;
    alphaChanged.SetLegalName(u"Alpha Changed"_s);
    CPayers bravoChanged = bravo;
    bravoChanged.SetLegalName(u"Bravo Changed"_s);
    for (const CPayers& record : {alphaChanged, bravoChanged, charlie})
        imported.insertOrReplace(keyOf(record), record);
    const QString path = ctx.path(u"import.mpl"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PayerListFile::write(imported));
    file.close();

    const auto dialog = openDialog();
    ctx.prompter.nextFileName(path);
    ctx.prompter.answerNext(Prompter::Answer::Cancel); // the first duplicate: keep, go on
    ctx.prompter.answerNext(Prompter::Answer::Yes);    // the second: replace
    User::click(*dialog, u"importButton"_s);

    ASSERT_EQ(ctx.prompter.fileRequests().size(), 1u);
    EXPECT_EQ(ctx.prompter.fileRequests()[0].title, u"Payer List Exported File"_s);
    EXPECT_EQ(ctx.prompter.fileRequests()[0].proposedName, u"PayerList"_s);
    // One question per duplicate key, alpha then bravo, each naming the imported legal name.
    // Charlie is new and raises none.
    EXPECT_EQ(
        ctx.prompter.messages(),
        (QStringList{PayerMessages::ImportDuplicateQuestion(keyOf(alpha), u"Alpha Changed"_s),
                     PayerMessages::ImportDuplicateQuestion(keyOf(bravo), u"Bravo Changed"_s)}));
    const PayerList saved = readLiveList(ctx.payerFolder());
    // Charlie was added, alpha kept its name after Cancel, and bravo was replaced after Yes. The
    // Cancel ended neither the import nor the save.
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved.find(keyOf(alpha))->GetLegalName(), u"Alpha Bakery"_s);
    EXPECT_EQ(saved.find(keyOf(bravo))->GetLegalName(), u"Bravo Changed"_s);
    EXPECT_EQ(model(*dialog)->rowCount(), 3);
    EXPECT_EQ(ctx.session.value(SettingsKey::Set1), u"1"_s);
}

TEST_F(PayerListDialogTest, AnImportFileThatCannotBeOpenedSaysSo)
{
    const auto dialog = openDialog();
    // The import prompt returns a path to a file that was never written.
    ctx.prompter.nextFileName(ctx.path(u"missing.mpl"_s));
    User::click(*dialog, u"importButton"_s);
    EXPECT_EQ(ctx.prompter.messages(), QStringList{PayerMessages::ImportOpenFailed});
}

TEST_F(PayerListDialogTest, SelectForReportCopiesThePayerAndCloses)
{
    writeLiveList(ctx.payerFolder(), {alpha, bravo});
    ctx.report().SetPayerKey(keyOf(bravo));
    // A nonzero status set beforehand shows that select resets it to 0.
    ctx.report().SetPayerStatus(2);
    const auto dialog = openDialog();
    User::click(*dialog, u"selectButton"_s);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(ctx.report().GetPayerKey(), keyOf(bravo));
    EXPECT_EQ(ctx.report().GetPayerName(), u"Bravo & Sons"_s);
    EXPECT_EQ(ctx.report().GetPayerAbn(), OtherAbn);
    EXPECT_EQ(ctx.report().GetPayerTradingName(), u"Bravo & Sons Trading"_s);
    EXPECT_EQ(ctx.report().GetPayerEmail(), u"pay@example.com.au"_s);
    EXPECT_EQ(ctx.report().GetPayerRef(), u"R-Bra"_s);
    // Copied as the GuiTestPayers record stores it.
    EXPECT_EQ(ctx.report().GetPayerFirstReportDate(), 1609459200);
    EXPECT_EQ(ctx.report().GetPayerStatus(), 0);
    EXPECT_TRUE(ctx.report().IsModified());
}

TEST_F(PayerListDialogTest, SelectingTheSamePayerAgainCopiesItsFieldsAgain)
{
    writeLiveList(ctx.payerFolder(), {alpha});
    User::click(*openDialog(), u"selectButton"_s);
    ASSERT_EQ(ctx.report().GetPayerContactName(), u"Pat Clerk"_s);

    CPayers changed = alpha;
    changed.SetContactName(u"Robin Payroll"_s);
    changed.SetEmail(u"robin@example.com.au"_s);
    writeLiveList(ctx.payerFolder(), {changed});
    // Clearing the flag means the check below proves the second select marks the report modified
    // again.
    ctx.report().SetModified(false);
    User::click(*openDialog(), u"selectButton"_s);
    // The same key is selected again, yet the changed contact name and email still overwrite the
    // report's copies.
    EXPECT_EQ(ctx.report().GetPayerKey(), keyOf(alpha));
    EXPECT_EQ(ctx.report().GetPayerContactName(), u"Robin Payroll"_s);
    EXPECT_EQ(ctx.report().GetPayerEmail(), u"robin@example.com.au"_s);
    EXPECT_TRUE(ctx.report().IsModified());
}

TEST_F(PayerListDialogTest, ButtonsCarryTheirTooltips)
{
    const auto dialog = openDialog();
    const std::pair<const char*, QString> tips[] = {
        {"addButton", u"Click here to Add a new Payer to the PayerList"_s},
        {"removeButton", u"Click here to Remove the selected Payer from the PayerList"_s},
        {"editButton", u"Click here to Edit the details of the selected Payer"_s},
        {"exportButton", u"Click here to Export the PayerList to a file"_s},
        {"importButton", u"Click here to Import a new PayerList from a file"_s},
        {"helpButton", u"Click to open this screen's page of the user guide"_s},
        {"closeButton", u"Click to close this dialog"_s},
        {"selectButton",
         u"Click to close this dialog and set the selected Payer as Payer for this Report"_s},
    };
    for (const auto& [name, tip] : tips) {
        QPushButton* found = button(*dialog, name);
        // ASSERT_NE ends the test on a missing button, before its tooltip is read.
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->toolTip(), tip) << name;
    }
    const QLabel* heading = dialog->findChild<QLabel*>(u"headingLabel"_s);
    EXPECT_EQ(heading->text(), u"Payer List - Select a Payer for this Report"_s);

    User::click(*dialog, u"helpButton"_s);
    // The help button asks the help system for the dialog's single topic.
    EXPECT_EQ(ctx.help->topics(), QStringList{u"payer-list"_s});
}

} // namespace
