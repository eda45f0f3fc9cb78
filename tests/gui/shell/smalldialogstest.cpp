/*
 * Covers three small dialogs, the fortnight date chooser, the supplier file reference editor and
 * the process outline, each built on a fresh TestShell's context and driven through child widgets
 * found by object name. The tests check what each dialog shows when it opens, what OK writes to
 * the shell's report and whether it marks the report modified, and that Cancel or a rejected entry
 * leaves the report untouched. Messages and help requests are read back from the shell's prompter
 * and help recorder.
 */
#include "gui/shell/choosedatedialog.h"
#include "gui/shell/filereferencedialog.h"
#include "gui/shell/outlinedialog.h"
#include "gui/support/testshell.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A missing widget fails the test with its name, but null is still returned to the caller.
template <typename T> T* find(QWidget& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Seconds since the epoch for 06:00 local time on the date, the form in which the payer's first
// report date is set.
qint64 sixAm(QDate date)
{
    return QDateTime(date, QTime(6, 0)).toSecsSinceEpoch();
}

// With today at 15/07/2020, the list holds nine dates 14 days apart, four before today and five
// after: 22/05 plus 8 × 14 = 112 days gives 11/09. The preselected 03/07 is the latest listed date
// not after today, not the current end date 19/06.
TEST(ChooseDate, OffersTheFortnightsAroundTodayAndPreselectsTheLastOne)
{
    TestShell shell;
    shell.report().SetPayerFirstReportDate(sixAm(QDate(2020, 7, 3)));
    shell.report().SetEndDate(u"19/06/2020"_s);
    ChooseDateDialog dialog(shell.context);
    EXPECT_EQ(dialog.windowTitle(), u"Parvane - Choose Date"_s);
    EXPECT_EQ(find<QLineEdit>(dialog, "firstReportDateEdit")->text(), u"03/07/2020"_s);
    EXPECT_EQ(find<QLineEdit>(dialog, "todayEdit")->text(), u"15/07/2020"_s);
    EXPECT_EQ(find<QLineEdit>(dialog, "currentEndDateEdit")->text(), u"19/06/2020"_s);
    QComboBox* dates = find<QComboBox>(dialog, "dateCombo");
    ASSERT_EQ(dates->count(), 9);
    EXPECT_EQ(dates->itemText(0), u"22/05/2020"_s);
    EXPECT_EQ(dates->itemText(8), u"11/09/2020"_s);
    EXPECT_EQ(dates->currentText(), u"03/07/2020"_s);
    EXPECT_EQ(dates->toolTip(), u"Select a new Fortnight End Date for this Report"_s);
}

TEST(ChooseDate, OkSetsTheEndAndStartDatesAndMarksTheReport)
{
    TestShell shell;
    shell.report().SetPayerFirstReportDate(sixAm(QDate(2020, 7, 3)));
    ChooseDateDialog dialog(shell.context);
    // Picking 17/07 sets the start date to 04/07, thirteen days earlier and the day after the
    // previous date in the list.
    find<QComboBox>(dialog, "dateCombo")->setCurrentText(u"17/07/2020"_s);
    find<QPushButton>(dialog, "okButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(shell.report().GetEndDate(), u"17/07/2020"_s);
    EXPECT_EQ(shell.report().GetStartDate(), u"04/07/2020"_s);
    EXPECT_TRUE(shell.report().IsModified());
}

TEST(ChooseDate, CancelChangesNothing)
{
    TestShell shell;
    shell.report().SetPayerFirstReportDate(sixAm(QDate(2020, 7, 3)));
    ChooseDateDialog dialog(shell.context);
    find<QPushButton>(dialog, "cancelButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(shell.report().GetEndDate().isEmpty());
    EXPECT_FALSE(shell.report().IsModified());
}

TEST(ChooseDate, APayerWithoutAFirstReportDateOffersNothingToChoose)
{
    TestShell shell;
    // Without a first report date there are no fortnights to list, OK is disabled and even
    // accept() writes nothing.
    ChooseDateDialog dialog(shell.context);
    EXPECT_EQ(find<QComboBox>(dialog, "dateCombo")->count(), 0);
    EXPECT_FALSE(find<QPushButton>(dialog, "okButton")->isEnabled());
    EXPECT_TRUE(find<QLineEdit>(dialog, "firstReportDateEdit")->text().isEmpty());
    dialog.accept();
    EXPECT_TRUE(shell.report().GetEndDate().isEmpty());
    EXPECT_FALSE(shell.report().IsModified());
}

TEST(ChooseDate, HelpOpensItsPageOfTheGuide)
{
    TestShell shell;
    ChooseDateDialog dialog(shell.context);
    // Help requests the "choose-date" topic once and records this dialog as the one it was opened
    // beside.
    find<QPushButton>(dialog, "helpButton")->click();
    EXPECT_EQ(shell.help->topics(), QStringList{u"choose-date"_s});
    EXPECT_EQ(shell.help->lastBeside(), &dialog);
}

TEST(FileReference, StoresTheNormalisedReference)
{
    TestShell shell;
    shell.report().SetFileReference(u"OLD"_s);
    FileReferenceDialog dialog(shell.context);
    EXPECT_EQ(dialog.windowTitle(), u"Parvane - Supplier File Reference"_s);
    QLineEdit* edit = find<QLineEdit>(dialog, "fileReferenceEdit");
    EXPECT_EQ(edit->text(), u"OLD"_s);
    // Leading and trailing spaces are dropped and the inner run of spaces shrinks to one, so "  AB
    // 12  " is stored as "AB 12" with no message.
    edit->setText(u"  AB  12  "_s);
    find<QPushButton>(dialog, "okButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(shell.report().GetFileReference(), u"AB 12"_s);
    EXPECT_TRUE(shell.report().IsModified());
    EXPECT_TRUE(shell.prompter.shown().empty());
}

TEST(FileReference, AnInvalidCharacterKeepsTheDialogOpenWithTheTextAsTyped)
{
    TestShell shell;
    FileReferenceDialog dialog(shell.context);
    // Shown so the test can check that the rejected entry keeps the dialog open.
    dialog.show();
    QLineEdit* edit = find<QLineEdit>(dialog, "fileReferenceEdit");
    // The underscore is refused, and the field keeps the text exactly as typed, spaces included.
    edit->setText(u" REF_01 "_s);
    find<QPushButton>(dialog, "okButton")->click();
    EXPECT_EQ(shell.prompter.lastMessage(),
              u"The File Ref contains invalid characters, please use alpha numerics only."_s);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(edit->text(), u" REF_01 "_s);
    EXPECT_TRUE(shell.report().GetFileReference().isEmpty());
    EXPECT_FALSE(shell.report().IsModified());
}

TEST(FileReference, AnEmptyFieldClearsTheReference)
{
    TestShell shell;
    shell.report().SetFileReference(u"OLD"_s);
    FileReferenceDialog dialog(shell.context);
    // Clearing the field and pressing OK stores an empty reference in place of "OLD".
    find<QLineEdit>(dialog, "fileReferenceEdit")->clear();
    find<QPushButton>(dialog, "okButton")->click();
    EXPECT_TRUE(shell.report().GetFileReference().isEmpty());
}

TEST(FileReference, CancelChangesNothing)
{
    TestShell shell;
    FileReferenceDialog dialog(shell.context);
    find<QLineEdit>(dialog, "fileReferenceEdit")->setText(u"NEW"_s);
    find<QPushButton>(dialog, "cancelButton")->click();
    EXPECT_TRUE(shell.report().GetFileReference().isEmpty());
    EXPECT_FALSE(shell.report().IsModified());
}

TEST(FileReference, ShowsTheTaxOfficeExplanation)
{
    TestShell shell;
    FileReferenceDialog dialog(shell.context);
    EXPECT_TRUE(find<QLabel>(dialog, "explanationLabel")
                    ->text()
                    .startsWith(u"According to the ATO:\n\nThe Supplier file reference is used to "
                                u"record the supplier\u2019s own reference number."_s));
}

TEST(Outline, ShowsThePictureAndWritesNothing)
{
    TestShell shell;
    OutlineDialog dialog(shell.context);
    EXPECT_EQ(dialog.windowTitle(), u"Parvane - Outline of Process"_s);
    QWidget* picture = find<QWidget>(dialog, "outlinePicture");
    dialog.show();
    // The shown widget is rendered to an image, and a non-null result shows the picture area drew.
    // OK then accepts without marking the report modified.
    const QImage drawn = picture->grab().toImage();
    EXPECT_FALSE(drawn.isNull());
    find<QPushButton>(dialog, "okButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(shell.report().IsModified());
}

} // namespace
