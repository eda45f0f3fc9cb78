/*
 * Drives the main window through a TestShell. Each test edits the report directly, tells the
 * document with notifyChanged(), then reads back the status labels, value boxes and button states.
 * Step buttons open their dialogs through the shell's scripted opener, whose onOpen callbacks
 * decide each dialog's result and any edit it makes to the report. The fixture makes the payer,
 * payee, review, generate and declaration dialogs available, since a button whose dialog is
 * unavailable stays disabled. Also covered: the file menu's save-as and recent files, closing with
 * unsaved changes, help, and the minimum size worked out from the screen.
 */
#include "gui/shell/mainwindow.h"

#include "core/model/reportfile.h"
#include "gui/payers/payerlistdialog.h"
#include "gui/payers/sharedpayerlist.h"
#include "gui/shell/workflowview.h"
#include "gui/support/guitestpayers.h"
#include "gui/support/payerentryfill.h"
#include "gui/support/testshell.h"
#include "gui/support/user.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
    {
        // Every step available, as if every dialog were part of the program.
        for (const DialogKind kind :
             {DialogKind::ReportPayer, DialogKind::PayeeList, DialogKind::DataReview,
              DialogKind::GenerateFiles, DialogKind::PdfDeclaration})
            shell.opener.makeAvailable(kind);
        // The window is built after the opener is set up and is declared after the shell. Members
        // are destroyed in reverse order, so the window goes before the shell it uses.
        window = std::make_unique<MainWindow>(shell.context, shell.document, ReportOpenedHook{});
    }

    // Finds a child by object name. If it is absent, the failure names it, but the lookup still
    // returns so the test carries on.
    template <typename T> T* child(const char* name)
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton* generate() { return child<QPushButton>("generateButton"); }
    QLabel* note() { return child<QLabel>("generateNoteLabel"); }
    // Fills in payer, supplier and end date: what generation needs besides the payee counts.
    void completeThreeSteps()
    {
        shell.report().SetPayerName(u"Acme Pty Ltd"_s);
        shell.report().SetSupplierName(u"Orrindale"_s);
        shell.report().SetEndDate(u"17/07/2020"_s);
    }

    TestShell shell;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, ANewReportAsksForEverythingAndCannotGenerate)
{
    // Both status labels ask to be updated, and every value box is empty.
    EXPECT_EQ(child<QLabel>("payerStatusLabel")->text(), u"You must update this"_s);
    EXPECT_EQ(child<QLabel>("supplierStatusLabel")->text(), u"You must update this"_s);
    EXPECT_TRUE(child<QLineEdit>("endDateEdit")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("payeesIncludedEdit")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("fileReferenceEdit")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("payeesToCheckEdit")->text().isEmpty());
    EXPECT_FALSE(generate()->isEnabled());
    EXPECT_FALSE(note()->isHidden());
    EXPECT_EQ(window->windowTitle(), u"untitled - Parvane"_s);
}

TEST_F(MainWindowTest, StepButtonsAreInOrderWithTheirTooltips)
{
    const char* names[] = {"payerButton",    "dateButton",          "payeesButton",
                           "supplierButton", "fileReferenceButton", "dataReviewButton",
                           "generateButton"};
    // The exact captions, five leading spaces included.
    const QStringList texts = {u"     1. Payer"_s,         u"     2. Date"_s,
                               u"     3. Payees"_s,        u"     4. Supplier"_s,
                               u"     5. Ref No."_s,       u"     6. Data Review"_s,
                               u"     7. Generate Files"_s};
    // Starts at -1, so the first button passes at any y from 0 up.
    int previousY = -1;
    for (int i = 0; i < 7; ++i) {
        QPushButton* button = child<QPushButton>(names[i]);
        EXPECT_EQ(button->text(), texts[i]);
        EXPECT_FALSE(button->toolTip().isEmpty());
        // The window is shown so its layout has placed the buttons before their positions are
        // read.
        window->show();
        EXPECT_GT(button->mapTo(window.get(), QPoint()).y(), previousY);
        previousY = button->mapTo(window.get(), QPoint()).y();
    }
    EXPECT_EQ(child<QPushButton>("generateButton")->toolTip(),
              u"Click to Generate Files based on this Report - Button is disabled until all above "
              u"steps are completed"_s);
    EXPECT_EQ(child<QPushButton>("pdfDeclarationButton")->toolTip(),
              u"Click to Generate a PDF TFN Declaration for emailing to a Payee for completion"_s);
}

TEST_F(MainWindowTest, OneCharacterPayerNameCountsAsMissing)
{
    // Even with the other steps complete and every payee checked, a one-letter payer name is
    // treated as no name.
    completeThreeSteps();
    shell.report().SetPayerName(u"A"_s);
    shell.report().SetListedCount(1);
    shell.report().SetCheckedCount(1);
    shell.document.notifyChanged();
    EXPECT_EQ(child<QLabel>("payerStatusLabel")->text(), u"You must update this"_s);
    EXPECT_FALSE(generate()->isEnabled());
}

TEST_F(MainWindowTest, AnAmpersandInANameIsShownAsItself)
{
    shell.report().SetPayerName(u"Smith & Jones"_s);
    shell.document.notifyChanged();
    QLabel* status = child<QLabel>("payerStatusLabel");
    EXPECT_EQ(status->text(), u"Smith & Jones"_s);
    EXPECT_EQ(status->textFormat(), Qt::PlainText);
    EXPECT_EQ(status->buddy(), nullptr); // no buddy: "&" is never a shortcut mark
    EXPECT_EQ(child<QLabel>("payerNameLabel")->text(), u"Smith & Jones"_s);
}

TEST_F(MainWindowTest, ASupplierNameOf71CharactersGoesIntoTheLongLabel)
{
    // 70 characters still fit the short label; at 71 the name moves to the long label, which shows
    // it in full.
    shell.report().SetSupplierName(QString(70, u'S'));
    shell.document.notifyChanged();
    EXPECT_FALSE(child<QLabel>("supplierStatusLabel")->isHidden());
    EXPECT_TRUE(child<QLabel>("supplierStatusLongLabel")->isHidden());

    shell.report().SetSupplierName(QString(71, u'S'));
    shell.document.notifyChanged();
    EXPECT_TRUE(child<QLabel>("supplierStatusLabel")->isHidden());
    EXPECT_FALSE(child<QLabel>("supplierStatusLongLabel")->isHidden());
    EXPECT_EQ(child<QLabel>("supplierStatusLongLabel")->text(), QString(71, u'S'));
}

TEST_F(MainWindowTest, GenerateFilesWaitsForEveryPayeeToBeChecked)
{
    completeThreeSteps();
    shell.report().SetListedCount(2);
    shell.report().SetCheckedCount(1);
    // payeesIncludedEdit shows the count text. payeesToCheckEdit shows listed minus checked: 2 - 1
    // = 1 here, and 2 - 2 = 0 below.
    shell.report().SetPayeeCountText(u"2"_s);
    shell.document.notifyChanged();
    EXPECT_EQ(child<QLineEdit>("payeesToCheckEdit")->text(), u"1"_s);
    EXPECT_EQ(child<QLineEdit>("payeesIncludedEdit")->text(), u"2"_s);
    EXPECT_FALSE(generate()->isEnabled());
    EXPECT_FALSE(note()->isHidden());

    shell.report().SetCheckedCount(2);
    shell.document.notifyChanged();
    EXPECT_EQ(child<QLineEdit>("payeesToCheckEdit")->text(), u"0"_s);
    EXPECT_TRUE(generate()->isEnabled());
    // The note explaining the disabled button hides once generation is possible.
    EXPECT_TRUE(note()->isHidden());
}

TEST_F(MainWindowTest, NoPayeesMeansNoGenerationAndAnEmptyCount)
{
    completeThreeSteps();
    shell.document.notifyChanged();
    // With no payees listed, the to-check box stays empty rather than showing 0.
    EXPECT_TRUE(child<QLineEdit>("payeesToCheckEdit")->text().isEmpty());
    EXPECT_FALSE(generate()->isEnabled());
}

TEST_F(MainWindowTest, GenerateFilesStaysDisabledWhileItsDialogIsNotPartOfTheProgram)
{
    TestShell bare;
    bare.report().SetPayerName(u"Acme"_s);
    bare.report().SetSupplierName(u"Orrindale"_s);
    bare.report().SetEndDate(u"17/07/2020"_s);
    bare.report().SetListedCount(1);
    bare.report().SetCheckedCount(1);
    // A program that has only the date and supplier dialogs.
    ScriptedDialogOpener fewDialogs;
    fewDialogs.makeAvailable(DialogKind::ChooseDate);
    fewDialogs.makeAvailable(DialogKind::Supplier);
    // The context is built by hand so the window sees only the two dialogs made available above.
    const DialogContext context{bare.document, bare.store, bare.session, bare.prompter,
                                fewDialogs,    bare.clock, bare.product};
    MainWindow plain(context, bare.document, {});
    EXPECT_FALSE(plain.findChild<QPushButton*>(u"generateButton"_s)->isEnabled());
    // Unlike a new report, where the note shows beside the disabled button, the note stays hidden
    // when the generate dialog is unavailable, even though every step is complete.
    EXPECT_TRUE(plain.findChild<QLabel*>(u"generateNoteLabel"_s)->isHidden());
    EXPECT_FALSE(plain.findChild<QPushButton*>(u"payerButton"_s)->isEnabled());
    EXPECT_FALSE(plain.findChild<QPushButton*>(u"pdfDeclarationButton"_s)->isEnabled());
    EXPECT_TRUE(plain.findChild<QPushButton*>(u"supplierButton"_s)->isEnabled());
    EXPECT_TRUE(plain.findChild<QPushButton*>(u"dateButton"_s)->isEnabled());
}

TEST_F(MainWindowTest, TheAbnIsShownInGroups)
{
    shell.report().SetPayerAbn(u"51824753556"_s);
    shell.document.notifyChanged();
    // Eleven digits are shown in groups of 2, 3, 3 and 3. The seven-digit value below is shown as
    // it was typed.
    EXPECT_EQ(child<QLabel>("abnLabel")->text(), u"51 824 753 556"_s);
    shell.report().SetPayerAbn(u"5182475"_s);
    shell.document.notifyChanged();
    EXPECT_EQ(child<QLabel>("abnLabel")->text(), u"5182475"_s);
}

TEST_F(MainWindowTest, TheDateStepNeedsAPayerFirst)
{
    child<QPushButton>("dateButton")->click();
    // The date step is refused with a message, and its dialog is never opened.
    EXPECT_EQ(shell.prompter.lastMessage(), u"Please select a Payer first."_s);
    EXPECT_EQ(shell.opener.timesOpened(DialogKind::ChooseDate), 0);
}

// What the step's dialog would have done to the report, told as every dialog tells it.
void change(const DialogContext& context, const std::function<void(Report&)>& edit)
{
    // The report is edited first, then the document is notified, so whatever listens reads the new
    // values.
    edit(context.document.report());
    context.document.notifyChanged();
}

TEST_F(MainWindowTest, EachStepOpensItsDialogAndTheFormFollowsTheReport)
{
    shell.opener.onOpen(DialogKind::Supplier, [](QDialog* dialog, const DialogContext& context) {
        EXPECT_NE(dialog, nullptr); // the real supplier dialog was built
        change(context, [](Report& report) { report.SetSupplierName(u"Orrindale Payroll"_s); });
        return int(QDialog::Accepted);
    });
    child<QPushButton>("supplierButton")->click();
    EXPECT_EQ(child<QLabel>("supplierStatusLabel")->text(), u"Orrindale Payroll"_s);

    shell.opener.onOpen(DialogKind::ReportPayer, [](QDialog*, const DialogContext& context) {
        change(context, [](Report& report) { report.SetPayerName(u"Acme"_s); });
        return int(QDialog::Accepted);
    });
    // The payer step runs before the date step, because the date step is refused without a payer.
    child<QPushButton>("payerButton")->click();
    shell.opener.onOpen(DialogKind::ChooseDate, [](QDialog*, const DialogContext& context) {
        change(context, [](Report& report) { report.SetEndDate(u"17/07/2020"_s); });
        return int(QDialog::Accepted);
    });
    child<QPushButton>("dateButton")->click();
    EXPECT_EQ(child<QLineEdit>("endDateEdit")->text(), u"17/07/2020"_s);

    const std::pair<const char*, DialogKind> others[] = {
        {"payeesButton", DialogKind::PayeeList},
        {"fileReferenceButton", DialogKind::FileReference},
        {"dataReviewButton", DialogKind::DataReview},
        {"outlineButton", DialogKind::OutlineOfProcess},
        {"pdfDeclarationButton", DialogKind::PdfDeclaration},
    };
    for (const auto& [name, kind] : others) {
        // These dialogs are only required to open; Rejected leaves the report untouched.
        shell.opener.onOpen(kind,
                            [](QDialog*, const DialogContext&) { return int(QDialog::Rejected); });
        child<QPushButton>(name)->click();
    }
    // Every onOpen callback set up above was used.
    EXPECT_TRUE(shell.opener.allScriptsUsed());
    std::vector<DialogKind> kinds;
    for (const auto& opened : shell.opener.opened())
        kinds.push_back(opened.kind);
    // The dialogs opened in the order their buttons were clicked.
    EXPECT_EQ(kinds, (std::vector<DialogKind>{
                         DialogKind::Supplier, DialogKind::ReportPayer, DialogKind::ChooseDate,
                         DialogKind::PayeeList, DialogKind::FileReference, DialogKind::DataReview,
                         DialogKind::OutlineOfProcess, DialogKind::PdfDeclaration}));
}

TEST_F(MainWindowTest, GenerateFilesOpensThroughTheSeamOnceEnabled)
{
    completeThreeSteps();
    shell.report().SetListedCount(1);
    shell.report().SetCheckedCount(1);
    // Meets every condition generation needs, so the button is enabled before it is clicked.
    shell.document.notifyChanged();
    shell.opener.onOpen(DialogKind::GenerateFiles,
                        [](QDialog*, const DialogContext&) { return int(QDialog::Accepted); });
    generate()->click();
    EXPECT_EQ(shell.opener.timesOpened(DialogKind::GenerateFiles), 1);
}

TEST_F(MainWindowTest, HelpOpensTheGuideWithoutTheBrowser)
{
    child<QPushButton>("helpButton")->click();
    window->findChild<QAction*>(u"helpAction"_s)->trigger();
    // The button and the menu action each ask for their own topic, in the order they were used,
    // and neither opens a URL or shows a message.
    EXPECT_EQ(shell.help->topics(), (QStringList{u"main-window"_s, u"contents"_s}));
    EXPECT_TRUE(shell.prompter.openedUrls().empty());
    EXPECT_TRUE(shell.prompter.shown().empty());
}

TEST_F(MainWindowTest, FileMenuSaveAsAddsARecentFileThatOpensAgain)
{
    shell.report().SetPayerName(u"Recent Pty Ltd"_s);
    shell.report().MarkModified();
    const QString path = shell.path(u"recent.tfnr"_s);
    // The prompter answers the next file-name request with this path.
    shell.prompter.nextFileName(path);
    child<QAction>("saveAsAction")->trigger();
    EXPECT_EQ(window->windowTitle(), u"recent.tfnr - Parvane"_s);
    const QMenu* recent = child<QMenu>("recentFilesMenu");
    ASSERT_EQ(recent->actions().size(), 1);
    // The entry shows a mnemonic digit and the file name only.
    EXPECT_EQ(recent->actions()[0]->text(), u"&1 recent.tfnr"_s);

    child<QAction>("newAction")->trigger();
    // A new report starts empty, and the title goes back to untitled.
    EXPECT_TRUE(shell.report().GetPayerName().isEmpty());
    EXPECT_EQ(window->windowTitle(), u"untitled - Parvane"_s);
    // Picking the recent entry loads the saved report, and the form follows it.
    recent->actions()[0]->trigger();
    EXPECT_EQ(shell.report().GetPayerName(), u"Recent Pty Ltd"_s);
    EXPECT_EQ(child<QLabel>("payerStatusLabel")->text(), u"Recent Pty Ltd"_s);
}

TEST_F(MainWindowTest, RemovePasswordFollowsSaveAsInTheFileMenu)
{
    // The first menu on the bar is the File menu.
    const QList<QAction*> actions = window->menuBar()->actions().constFirst()->menu()->actions();
    // QList::value gives a null pointer for an index out of range, so a missing action compares
    // unequal instead of crashing.
    EXPECT_EQ(actions.value(actions.indexOf(child<QAction>("saveAsAction")) + 1),
              child<QAction>("removePasswordAction"));
    child<QAction>("removePasswordAction")->trigger();
    // On a report with no password, the action only tells the user so.
    EXPECT_EQ(shell.prompter.lastMessage(), u"This report has no password."_s);
}

TEST_F(MainWindowTest, ClosingWithUnsavedChangesCanBeCancelled)
{
    window->show();
    shell.report().MarkModified();
    // With unsaved changes, Cancel keeps the window open. No, which declines saving, lets it
    // close.
    shell.prompter.answerNext(Prompter::Answer::Cancel);
    EXPECT_FALSE(window->close());
    shell.prompter.answerNext(Prompter::Answer::No);
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowTest, PreferencesAndAboutOpenThroughTheSeam)
{
    shell.opener.onOpen(DialogKind::Preferences, [](QDialog* dialog, const DialogContext&) {
        EXPECT_NE(dialog, nullptr);
        return int(QDialog::Rejected);
    });
    child<QAction>("preferencesAction")->trigger();
    shell.opener.onOpen(DialogKind::About, [](QDialog* dialog, const DialogContext&) {
        EXPECT_NE(dialog, nullptr);
        return int(QDialog::Accepted);
    });
    child<QAction>("aboutAction")->trigger();
    EXPECT_TRUE(shell.opener.allScriptsUsed());
}

// The payer list, two dialogs deep, has the form show the payer as soon as it is selected or
// edited there, before the dialogs around it close.
TEST_F(MainWindowTest, ThePayerChosenOrEditedInThePayerListShowsAtOnce)
{
    // One payer in the session's payer list folder, so it is the only one ticked in the list.
    GuiTestPayers::writeLiveList(shell.session.payerListFolder(),
                                 {GuiTestPayers::payer(u"Alpha Bakery"_s)});
    const auto list =
        shell.extensions.dialogs.create(DialogKind::PayerList, shell.context, nullptr, {});
    User::click(*list, u"selectButton"_s); // the only payer is ticked
    EXPECT_EQ(child<QLabel>("payerStatusLabel")->text(), u"Alpha Bakery"_s);

    const auto again =
        shell.extensions.dialogs.create(DialogKind::PayerList, shell.context, nullptr, {});
    // The status label is read inside the edit dialog's callback, before the edit dialog returns
    // to the list.
    shell.opener.onOpen(DialogKind::EditPayer, [this](QDialog* edit, const DialogContext&) {
        PayerEntryFill::type(*edit, PayerEntry::Field::LegalName, u"Alpha Bakehouse"_s);
        PayerEntryFill::save(*edit);
        EXPECT_EQ(child<QLabel>("payerStatusLabel")->text(), u"Alpha Bakehouse"_s);
        // Returns the result that saving left on the edit dialog.
        return edit->result();
    });
    User::click(*again, u"editButton"_s); // the report's payer is ticked
    EXPECT_TRUE(shell.opener.allScriptsUsed());
}

TEST_F(MainWindowTest, MovingToAnotherScreenWorksTheMinimumSizeOutAgain)
{
    window->show();
    // A minimum size of 1 by 1 makes it visible whether the size was worked out again.
    window->setMinimumSize(1, 1);
    QScreen* screen = window->screen();
    ASSERT_NE(window->windowHandle(), nullptr);
    // Emitting screenChanged, even for the same screen, makes the window recompute its minimum
    // size.
    emit window->windowHandle()->screenChanged(screen);
    EXPECT_EQ(window->minimumSize(),
              MainWindow::minimumSizeFor(qRound(screen->logicalDotsPerInchX()),
                                         qRound(screen->logicalDotsPerInchY()),
                                         screen->geometry().height()));
}

TEST(MainWindowSize, MinimumSizeFollowsTheScreenResolution)
{
    // Fixed examples of resolution and screen height. In each one the minimum height is below the
    // screen height, and the width stays between 355 and 370.
    EXPECT_EQ(MainWindow::minimumSizeFor(96, 96, 1080), QSize(355, 780));
    EXPECT_EQ(MainWindow::minimumSizeFor(96, 96, 768), QSize(355, 691));
    EXPECT_EQ(MainWindow::minimumSizeFor(120, 120, 1440), QSize(360, 950));
    EXPECT_EQ(MainWindow::minimumSizeFor(144, 144, 2160), QSize(365, 1080));
    EXPECT_EQ(MainWindow::minimumSizeFor(196, 196, 2160), QSize(370, 951));
    EXPECT_EQ(MainWindow::minimumSizeFor(192, 192, 4320), QSize(355, 1080));
}

} // namespace
