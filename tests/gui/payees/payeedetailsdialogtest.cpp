/*
 * Tests the payee details form in new mode (no ID) and edit mode (an existing ID): the offered ID,
 * drop-down contents, tooltips and captions, save validation with error and warning markers, PDF
 * export and help. PayeeForm helpers fill, read and save the form through its widgets, and save
 * reports whether the dialog accepted. Messages and file dialogs go through the shell's prompter,
 * so a test queues a file answer before clicking and afterwards reads the messages and their
 * icons. Stored results are read from the shell's report by payee ID.
 */
#include "gui/payees/payeedetailsdialog.h"

#include "core/model/report.h"
#include "core/settings/settingskeys.h"
#include "gui/controls/errormarker.h"
#include "gui/payees/payeeform.h"
#include "gui/payees/payeetestdata.h"
#include "gui/support/testshell.h"
#include "gui/support/user.h"
#include "support/platform.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The two blocking messages differ only in the button they name, which shows whether Save or PDF
// ran the check.
const QString SaveBlocked = u"Please correct all highlighted entries and press Save again."_s;
const QString PdfBlocked = u"Please correct all highlighted entries and press PDF again."_s;

class PayeeDetailsDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<PayeeDetailsDialog> openNew()
    {
        // Passing no ID opens the dialog in new-payee mode.
        return std::make_unique<PayeeDetailsDialog>(bed.context, std::nullopt);
    }
    std::unique_ptr<PayeeDetailsDialog> openPayee(int id)
    {
        return std::make_unique<PayeeDetailsDialog>(bed.context, id);
    }
    template <typename T> static T* child(const PayeeDetailsDialog& dialog, const QString& name)
    {
        return User::find<T>(dialog, name);
    }
    static QStringList items(const QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
        return texts;
    }
    // Returns zero-padded numbers from first to last, both ends included, counting up or down.
    // Stopping at last + step serves both directions. For example, numbers(2020, 1930, 4) gives
    // "2020", "2019" and so on down to "1930", which is 91 items, and numbers(0, 12, 2) gives "00"
    // to "12".
    static QStringList numbers(int first, int last, int width)
    {
        QStringList texts;
        const int step = first <= last ? 1 : -1;
        for (int n = first; n != last + step; n += step)
            texts.append(u"%1"_s.arg(n, width, 10, QChar(u'0')));
        return texts;
    }

    TestShell bed;
};

TEST_F(PayeeDetailsDialogTest, ANewPayeeStartsEmptyWithTheNextIdOffered)
{
    // With the highest ID at 41, a new payee is offered 42.
    bed.report().SetHighestPayeeId(41);
    const auto dialog = openNew();
    EXPECT_EQ(dialog->windowTitle(), u"Parvane - Payee Details"_s);
    auto* id = child<QLineEdit>(*dialog, u"payeeIdEdit"_s);
    EXPECT_TRUE(id->isEnabled());
    EXPECT_EQ(id->text(), u"42"_s);
    auto* hint = child<QLabel>(*dialog, u"payeeIdHint"_s);
    EXPECT_EQ(hint->text(), u"use default or max 9 digits"_s);
    EXPECT_FALSE(hint->isHidden());
    // Apart from the offered ID, every field reads as an empty entry, and no error marker is
    // shown.
    EXPECT_EQ(PayeeForm::read(*dialog), PayeeEntry{});
    EXPECT_TRUE(child<QCheckBox>(*dialog, u"ignoreWarningsCheck"_s)->isHidden());
    EXPECT_FALSE(ErrorMarker::anyShown(dialog.get()));
}

TEST_F(PayeeDetailsDialogTest, TheDropDownListsHoldExactlyTheirItems)
{
    const auto dialog = openNew();
    const QStringList days = numbers(0, 31, 2);
    const QStringList months = numbers(0, 12, 2);
    EXPECT_EQ(items(child<QComboBox>(*dialog, u"dobDayCombo"_s)), days);
    EXPECT_EQ(items(child<QComboBox>(*dialog, u"dobMonthCombo"_s)), months);
    // Date-of-birth years run downward after a leading "0000", while signed years run upward.
    EXPECT_EQ(items(child<QComboBox>(*dialog, u"dobYearCombo"_s)),
              QStringList{u"0000"_s} + numbers(2020, 1930, 4));
    EXPECT_EQ(items(child<QComboBox>(*dialog, u"signedDayCombo"_s)), days);
    EXPECT_EQ(items(child<QComboBox>(*dialog, u"signedMonthCombo"_s)), months);
    EXPECT_EQ(items(child<QComboBox>(*dialog, u"signedYearCombo"_s)),
              QStringList{u"0000"_s} + numbers(2018, 2027, 4));
    EXPECT_EQ(items(child<QComboBox>(*dialog, u"stateCombo"_s)),
              (QStringList{u"ACT"_s, u"NSW"_s, u"NT"_s, u"OTH"_s, u"QLD"_s, u"SA"_s, u"TAS"_s,
                           u"VIC"_s, u"WA"_s}));
    EXPECT_EQ(items(child<QComboBox>(*dialog, u"basisCombo"_s)),
              (QStringList{u"Full-time employment"_s, u"Part-time employment"_s, u"Labour Hire"_s,
                           u"Superannuation or annuity income stream"_s, u"Casual employment"_s}));
    EXPECT_EQ(
        items(child<QComboBox>(*dialog, u"residencyCombo"_s)),
        (QStringList{u"An Australian resident for tax purposes"_s,
                     u"A foreign resident for tax purposes"_s, u"A working holiday maker"_s}));
    // The TFN box is editable, so a typed number can replace any of the listed texts.
    auto* tfn = child<QComboBox>(*dialog, u"tfnCombo"_s);
    EXPECT_TRUE(tfn->isEditable());
    EXPECT_EQ(
        items(tfn),
        (QStringList{
            u" "_s,
            u"I am claiming an exemption because I am in receipt of a pension, benefit or allowance"_s,
            u"I am claiming an exemption because I am under 18 years of age and do not earn enough to pay tax"_s,
            u"I am not providing a TFN"_s,
            u"I have made a separate application/enquiry to the ATO for a new or existing TFN"_s,
            u"Payee has not provided a TFN"_s}));
    // The TFN list is sorted.
    QStringList sorted = items(tfn);
    // QStringList::sort is case-sensitive by default, so the leading single space sorts first and
    // the texts follow in code-point order.
    sorted.sort();
    EXPECT_EQ(items(tfn), sorted);
}

TEST_F(PayeeDetailsDialogTest, EveryControlCarriesItsTooltip)
{
    const auto dialog = openNew();
    const std::pair<QString, QString> expected[] = {
        {u"surnameEdit"_s, u"Enter Payee's Surname"_s},
        {u"firstNameEdit"_s, u"Enter Payee's First Given Name"_s},
        {u"secondNameEdit"_s, u"Enter Payee's Second Given Name (if any)"_s},
        {u"prevSurnameEdit"_s, u"Enter Payee's Previous Surname"_s},
        {u"prevFirstNameEdit"_s, u"Enter Payee's Previous First Given Name"_s},
        {u"prevSecondNameEdit"_s, u"Enter Payee's Previous Second Given Name (if any)"_s},
        {u"tfnCombo"_s, u"Choose option or Enter Payee's Tax File Number)"_s},
        {u"address1Edit"_s, u"Enter Payee's address Line 1"_s},
        {u"address2Edit"_s, u"Enter Payee's address Line 2 - leave empty if none"_s},
        {u"suburbEdit"_s, u"Enter suburb, town or city of Payee's address"_s},
        {u"postcodeEdit"_s, u"Enter 4 digit postcode for the address of the Payee"_s},
        {u"stateCombo"_s, u"Enter the state or territory for the address of the Payee"_s},
        {u"countryEdit"_s, u"Enter Payee's Country - leave blank if Australia"_s},
        {u"payeeIdEdit"_s,
         u"Accept the default (or enter a new unique number to identify this payee"_s},
        {u"payrollEdit"_s, u"Optional - Enter a Payroll/Employee No. for the Payee"_s},
        {u"basisCombo"_s, u"Choose a Basis of Payment for the Payee"_s},
        {u"residencyCombo"_s,
         u"Choose between Resident, Foreign Resident and Working Holiday Maker"_s},
        {u"emailEdit"_s, u"Enter Payee's Email Address - max 76 characters"_s},
        {u"signatureCheck"_s,
         u"Tick to indicate Payer has a hardcopy of declaration signed by Payee"_s},
        {u"ignoreWarningsCheck"_s,
         u"Tick to indicate you wish to ignore the Warnings and Save this Payee's details as shown"_s},
        {u"pdfButton"_s,
         u"Click to Save current screen details to a PDF TFN Declaration - data will be checked first"_s},
        {u"helpButton"_s, u"Click to open this screen's page of the user guide"_s},
        {u"closeButton"_s, u"Click to close this screen without saving changes."_s},
        {u"saveButton"_s, u"Click to Save Payee's Details and set Checked = Yes"_s},
    };
    // The object name is printed on failure, so a wrong tooltip can be traced to its widget.
    for (const auto& [name, tooltip] : expected)
        EXPECT_EQ(child<QWidget>(*dialog, name)->toolTip(), tooltip) << name.toStdString();
}

TEST_F(PayeeDetailsDialogTest, CaptionsAndChoicesReadAsTheFormDoes)
{
    const auto dialog = openNew();
    const std::pair<QString, QString> captions[] = {
        {u"mrRadio"_s, u"Mr"_s},
        {u"mrsRadio"_s, u"Mrs"_s},
        {u"missRadio"_s, u"Miss"_s},
        {u"msRadio"_s, u"Ms"_s},
        {u"otherRadio"_s, u"Other"_s},
        {u"nameChangedCaption"_s,
         u"Have you changed your name since you last dealt with the ATO?"_s},
        {u"basisCaption"_s, u"7. On What Basis are you Paid?"_s},
        {u"residencyCaption"_s, u"8. I am"_s},
        {u"thresholdCaption"_s,
         u"9. Do you want to claim the tax-free threshold from this payer?"_s},
        {u"signatureCheck"_s, u"Payee Signature Present"_s},
        {u"ignoreWarningsCheck"_s, u"Ignore Warnings"_s},
        {u"saveButton"_s, u"Save"_s},
        {u"pdfButton"_s, u"PDF"_s},
        {u"closeButton"_s, u"Close"_s},
        {u"helpButton"_s, u"Help"_s},
        {u"headingLabel"_s, u"Payee Details"_s},
    };
    // Reading the generic "text" property covers buttons, check boxes and labels alike.
    for (const auto& [name, text] : captions)
        EXPECT_EQ(child<QWidget>(*dialog, name)->property("text").toString(), text)
            << name.toStdString();
    // Only the start of this long caption is fixed.
    EXPECT_TRUE(child<QLabel>(*dialog, u"helpDebtCaption"_s)
                    ->text()
                    .startsWith(u"10. Do you have a Higher Education Loan Program (HELP), VET "
                                u"Student Loan (VSL), Financial Supplement (FS), "_s));
    // Save is the default button, so pressing Enter saves.
    EXPECT_TRUE(child<QPushButton>(*dialog, u"saveButton"_s)->isDefault());
    for (const QString& group :
         {u"nameGroup"_s, u"previousGroup"_s, u"addressGroup"_s, u"officeGroup"_s})
        EXPECT_TRUE(child<QGroupBox>(*dialog, group)->styleSheet().contains(u"rgb(0, 0, 255)"_s));
    EXPECT_EQ(child<QGroupBox>(*dialog, u"nameGroup"_s)->title(), u"Payee Name"_s);
    EXPECT_EQ(child<QGroupBox>(*dialog, u"previousGroup"_s)->title(), u"Previous Name Details"_s);
    EXPECT_EQ(child<QGroupBox>(*dialog, u"addressGroup"_s)->title(), u"Postal Address"_s);
    EXPECT_EQ(child<QGroupBox>(*dialog, u"officeGroup"_s)->title(), u"Office Use Only"_s);
}

TEST_F(PayeeDetailsDialogTest, SavingANewPayeeWithTheDefaultIdStoresItAndRaisesTheHighestId)
{
    // With the highest ID at 7, the dialog in the block below stores the payee as 8 and is
    // destroyed before the checks.
    bed.report().SetHighestPayeeId(7);
    {
        const auto dialog = openNew();
        PayeeForm::fill(*dialog, PayeeTestData::validEntry());
        QTest::mouseClick(child<QPushButton>(*dialog, u"saveButton"_s), Qt::LeftButton);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(bed.prompter.shown().empty()) << bed.prompter.lastMessage().toStdString();
    }
    const CCards* stored = bed.report().FindPayee(8);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetChecked(), u"Yes"_s);
    EXPECT_EQ(stored->GetSurname(), u"Citizen"_s);
    EXPECT_EQ(stored->GetTitle(), u"Ms"_s);
    // A clean save records a warning count of "0", Warnings Ignored "No" and Checked "Yes".
    EXPECT_EQ(stored->GetWarningCount(), u"0"_s);
    EXPECT_EQ(stored->GetWarningsIgnored(), u"No"_s);
    EXPECT_EQ(bed.report().GetHighestPayeeId(), 8);
    EXPECT_EQ(bed.report().GetPayeesChanged(), 1);
    EXPECT_TRUE(bed.report().IsModified());

    const auto next = openNew();
    // The raised highest ID makes the next new payee offer 9.
    EXPECT_EQ(child<QLineEdit>(*next, u"payeeIdEdit"_s)->text(), u"9"_s);
}

TEST_F(PayeeDetailsDialogTest, AHigherTypedIdBecomesTheHighest)
{
    const auto dialog = openNew();
    PayeeForm::fill(*dialog, PayeeTestData::validEntry());
    // Surrounding spaces are trimmed from the typed ID. Because 500 is above the previous highest,
    // it becomes the new highest.
    User::type(*dialog, u"payeeIdEdit"_s, u" 500 "_s);
    ASSERT_TRUE(PayeeForm::save(*dialog));
    EXPECT_NE(bed.report().FindPayee(500), nullptr);
    EXPECT_EQ(bed.report().GetHighestPayeeId(), 500);
}

// One refused-ID case: the typed text, the single message expected, and that message's icon.
struct IdCase {
    const char16_t* typed;
    const char16_t* message;
    Prompter::Icon icon;
};

class PayeeIdMessageTest : public PayeeDetailsDialogTest,
                           public ::testing::WithParamInterface<IdCase> {};

TEST_P(PayeeIdMessageTest, ARefusedIdKeepsTheDialogOpenWithItsMessage)
{
    // Payee 3 already exists, so typing 3 is a duplicate.
    bed.report().PutPayee(PayeeTestData::validPayee(3, u"Existing"_s));
    const auto dialog = openNew();
    PayeeForm::fill(*dialog, PayeeTestData::validEntry());
    User::type(*dialog, u"payeeIdEdit"_s, QString::fromUtf16(GetParam().typed));
    EXPECT_FALSE(PayeeForm::save(*dialog));
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(bed.prompter.shown().size(), 1u);
    EXPECT_EQ(bed.prompter.lastMessage(), QString::fromUtf16(GetParam().message));
    EXPECT_EQ(bed.prompter.shown().front().icon, GetParam().icon);
    EXPECT_EQ(bed.report().PayeeCount(), 1);

    // Corrected, the same dialog saves.
    User::type(*dialog, u"payeeIdEdit"_s, u"4"_s);
    EXPECT_TRUE(PayeeForm::save(*dialog));
    EXPECT_NE(bed.report().FindPayee(4), nullptr);
}

// Zero, a negative number and a non-digit share one message with no icon. Ten digits, and an empty
// box, each get their own message with the Information icon. The duplicate case reuses payee 3.
INSTANTIATE_TEST_SUITE_P(
    Ids, PayeeIdMessageTest,
    ::testing::Values(
        IdCase{u"0", u"Unique ID number must be a valid positive integer, max 9 digits.",
               Prompter::Icon::None},
        IdCase{u"-5", u"Unique ID number must be a valid positive integer, max 9 digits.",
               Prompter::Icon::None},
        IdCase{u"12a", u"Unique ID number must be a valid positive integer, max 9 digits.",
               Prompter::Icon::None},
        IdCase{u"1234567890", u"The unique ID number must be less than 10 digits.",
               Prompter::Icon::Information},
        IdCase{u"", u"You must provide a unique ID number.", Prompter::Icon::Information},
        IdCase{u"3", u"This Unique ID already exists - please choose another.",
               Prompter::Icon::None}));

TEST_F(PayeeDetailsDialogTest, EditingShowsThePayeeWithItsIdFixed)
{
    CCards payee = PayeeTestData::validPayee(12, u"Nguyen"_s, u"Error"_s);
    bed.report().PutPayee(payee);
    const auto dialog = openPayee(12);
    EXPECT_TRUE(PayeeForm::editsPayee(*dialog, 12));
    auto* id = child<QLineEdit>(*dialog, u"payeeIdEdit"_s);
    // In edit mode the ID box is disabled and its hint is hidden, so the ID cannot change.
    EXPECT_FALSE(id->isEnabled());
    EXPECT_EQ(id->text(), u"12"_s);
    EXPECT_TRUE(child<QLabel>(*dialog, u"payeeIdHint"_s)->isHidden());
    EXPECT_EQ(PayeeForm::read(*dialog), PayeeEntryFromRecord(payee));
    EXPECT_TRUE(child<QRadioButton>(*dialog, u"msRadio"_s)->isChecked());
    EXPECT_TRUE(child<QRadioButton>(*dialog, u"thresholdYesRadio"_s)->isChecked());
    EXPECT_TRUE(child<QRadioButton>(*dialog, u"helpDebtNoRadio"_s)->isChecked());
    EXPECT_EQ(child<QComboBox>(*dialog, u"dobYearCombo"_s)->currentText(), u"1980"_s);

    // Leading, trailing and repeated inner spaces are collapsed on save.
    User::type(*dialog, u"surnameEdit"_s, u"  Nguyen   Tran "_s);
    ASSERT_TRUE(PayeeForm::save(*dialog));
    const CCards* stored = bed.report().FindPayee(12);
    EXPECT_EQ(stored->GetSurname(), u"Nguyen Tran"_s);
    EXPECT_EQ(stored->GetChecked(), u"Yes"_s);
    // The count stays at 1, so the payee was updated rather than added.
    EXPECT_EQ(bed.report().PayeeCount(), 1);
}

TEST_F(PayeeDetailsDialogTest, CloseStoresNothing)
{
    bed.report().PutPayee(PayeeTestData::validPayee(2, u"Keep"_s));
    const auto dialog = openPayee(2);
    User::type(*dialog, u"surnameEdit"_s, u"Changed"_s);
    QTest::mouseClick(child<QPushButton>(*dialog, u"closeButton"_s), Qt::LeftButton);
    // Close rejects the dialog and drops the typed change, leaving the report unmodified.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(bed.report().FindPayee(2)->GetSurname(), u"Keep"_s);
    EXPECT_FALSE(bed.report().IsModified());
}

TEST_F(PayeeDetailsDialogTest, AnEmptyTitleOpensAsOtherWithAnEmptyBox)
{
    CCards payee = PayeeTestData::validPayee(5, u"Smith"_s);
    // An empty stored title ticks Other and leaves its text box empty.
    payee.SetTitle({});
    bed.report().PutPayee(payee);
    const auto dialog = openPayee(5);
    EXPECT_TRUE(child<QRadioButton>(*dialog, u"otherRadio"_s)->isChecked());
    EXPECT_TRUE(child<QLineEdit>(*dialog, u"otherTitleEdit"_s)->text().isEmpty());
}

TEST_F(PayeeDetailsDialogTest, AnOwnTitleIsTypedBesideOther)
{
    const auto dialog = openNew();
    PayeeForm::fill(*dialog, PayeeTestData::validEntry());
    // Typing a title ticks Other by itself. With no highest ID set, the new payee is stored as 1.
    User::type(*dialog, u"otherTitleEdit"_s, u"Dr"_s);
    EXPECT_TRUE(child<QRadioButton>(*dialog, u"otherRadio"_s)->isChecked());
    ASSERT_TRUE(PayeeForm::save(*dialog));
    EXPECT_EQ(bed.report().FindPayee(1)->GetTitle(), u"Dr"_s);
}

TEST_F(PayeeDetailsDialogTest, AnswersOtherThanOneOrZeroTickNeitherButton)
{
    CCards payee = PayeeTestData::validPayee(5, u"Smith"_s);
    // A threshold answer of "Y" and an empty name-changed answer leave both buttons of each pair
    // unticked.
    payee.SetTaxFreeThreshold(u"Y"_s);
    payee.SetNameChanged({});
    bed.report().PutPayee(payee);
    const auto dialog = openPayee(5);
    EXPECT_FALSE(child<QRadioButton>(*dialog, u"thresholdYesRadio"_s)->isChecked());
    EXPECT_FALSE(child<QRadioButton>(*dialog, u"thresholdNoRadio"_s)->isChecked());
    EXPECT_FALSE(child<QRadioButton>(*dialog, u"nameChangedYesRadio"_s)->isChecked());
    EXPECT_FALSE(child<QRadioButton>(*dialog, u"nameChangedNoRadio"_s)->isChecked());
    // Saving without answering marks both questions.
    EXPECT_FALSE(PayeeForm::save(*dialog));
    EXPECT_EQ(PayeeForm::marker(*dialog, u"threshold"_s)->kind(), ErrorMarker::Kind::Error);
    EXPECT_FALSE(PayeeForm::marker(*dialog, u"threshold"_s)->isHidden());
    EXPECT_FALSE(PayeeForm::marker(*dialog, u"nameChanged"_s)->isHidden());
    EXPECT_EQ(bed.prompter.lastMessage(), SaveBlocked);
}

TEST_F(PayeeDetailsDialogTest, ADeclarationChoiceIsShownAsItsCodeWhenOpenedAgain)
{
    const auto dialog = openNew();
    PayeeEntry entry = PayeeTestData::validEntry();
    entry.tfn.clear();
    PayeeForm::fill(*dialog, entry);
    // The chosen declaration text is stored as its nine-zero code, and on reopening the combo
    // shows the code, not the text.
    User::choose(*dialog, u"tfnCombo"_s, u"I am not providing a TFN"_s);
    ASSERT_EQ(PayeeForm::read(*dialog).tfn, u"I am not providing a TFN"_s);
    ASSERT_TRUE(PayeeForm::save(*dialog));
    EXPECT_EQ(bed.report().FindPayee(1)->GetTfn(), u"000000000"_s);

    const auto reopened = openPayee(1);
    EXPECT_EQ(child<QComboBox>(*reopened, u"tfnCombo"_s)->currentText(), u"000000000"_s);
}

TEST_F(PayeeDetailsDialogTest, AWarningIsAcceptedOnlyWithIgnoreWarningsTicked)
{
    const auto dialog = openNew();
    PayeeEntry entry = PayeeTestData::validEntry();
    // A one-character surname is a warning rather than an error, so the ignore box starts hidden
    // and appears only after a blocked save.
    entry.surname = u"X"_s; // one character: a warning
    PayeeForm::fill(*dialog, entry);
    auto* ignore = child<QCheckBox>(*dialog, u"ignoreWarningsCheck"_s);
    ASSERT_TRUE(ignore->isHidden());

    QTest::mouseClick(child<QPushButton>(*dialog, u"saveButton"_s), Qt::LeftButton);
    EXPECT_EQ(bed.prompter.lastMessage(), SaveBlocked);
    EXPECT_EQ(bed.prompter.shown().back().icon, Prompter::Icon::Exclamation);
    // The surname marker fetched with true shows a Warning, while the default one stays hidden.
    // The ignore box gets a warning marker of its own, and nothing is stored.
    ErrorMarker* surname = PayeeForm::marker(*dialog, u"surname"_s, true);
    EXPECT_FALSE(surname->isHidden());
    EXPECT_TRUE(PayeeForm::marker(*dialog, u"surname"_s)->isHidden());
    EXPECT_EQ(surname->kind(), ErrorMarker::Kind::Warning);
    EXPECT_TRUE(surname->toolTip().contains(u"one character"_s))
        << surname->toolTip().toStdString();
    EXPECT_FALSE(ignore->isHidden());
    EXPECT_FALSE(PayeeForm::marker(*dialog, u"ignoreWarnings"_s)->isHidden());
    EXPECT_EQ(PayeeForm::marker(*dialog, u"ignoreWarnings"_s)->kind(), ErrorMarker::Kind::Warning);
    EXPECT_EQ(bed.report().PayeeCount(), 0);

    // With the box ticked, the same entry saves, and the stored record keeps the warning count of
    // 1 and Warnings Ignored "Yes".
    User::setTicked(*dialog, u"ignoreWarningsCheck"_s, true);
    QTest::mouseClick(child<QPushButton>(*dialog, u"saveButton"_s), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const CCards* stored = bed.report().FindPayee(1);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetWarningsIgnored(), u"Yes"_s);
    EXPECT_EQ(stored->GetWarningCount(), u"1"_s);
    EXPECT_EQ(stored->GetChecked(), u"Yes"_s);

    // Opened again, the box is shown ticked.
    const auto reopened = openPayee(1);
    auto* shownAgain = child<QCheckBox>(*reopened, u"ignoreWarningsCheck"_s);
    EXPECT_FALSE(shownAgain->isHidden());
    EXPECT_TRUE(shownAgain->isChecked());
}

TEST_F(PayeeDetailsDialogTest, EveryFaultyFieldIsMarkedAtOnceAndEachSaveStartsClean)
{
    const auto dialog = openNew();
    PayeeEntry entry = PayeeTestData::validEntry();
    entry.surname.clear();
    entry.postcode = u"12"_s;
    entry.email = u"not an address"_s;
    PayeeForm::fill(*dialog, entry);
    EXPECT_FALSE(PayeeForm::save(*dialog));
    // One save marks all three faulty fields as errors, while a valid field such as suburb stays
    // unmarked.
    for (const QString& field : {u"surname"_s, u"postcode"_s, u"email"_s}) {
        EXPECT_FALSE(PayeeForm::marker(*dialog, field)->isHidden()) << field.toStdString();
        EXPECT_EQ(PayeeForm::marker(*dialog, field)->kind(), ErrorMarker::Kind::Error)
            << field.toStdString();
    }
    EXPECT_TRUE(PayeeForm::marker(*dialog, u"suburb"_s)->isHidden());
    // Errors alone do not offer "Ignore Warnings".
    EXPECT_TRUE(child<QCheckBox>(*dialog, u"ignoreWarningsCheck"_s)->isHidden());

    // Markers are worked out again on every save: the corrected surname loses its marker while
    // postcode keeps its own.
    User::type(*dialog, u"surnameEdit"_s, u"Citizen"_s);
    EXPECT_FALSE(PayeeForm::save(*dialog));
    EXPECT_TRUE(PayeeForm::marker(*dialog, u"surname"_s)->isHidden());
    EXPECT_FALSE(PayeeForm::marker(*dialog, u"postcode"_s)->isHidden());
}

TEST_F(PayeeDetailsDialogTest, AStoredValueTheListsDoNotHoldIsKept)
{
    CCards payee = PayeeTestData::validPayee(9, u"Old"_s);
    // 1925 is below the list's lowest year, 1930, yet it is shown and saved unchanged.
    payee.SetDobYear(u"1925"_s);
    bed.report().PutPayee(payee);
    const auto dialog = openPayee(9);
    EXPECT_EQ(child<QComboBox>(*dialog, u"dobYearCombo"_s)->currentText(), u"1925"_s);
    ASSERT_TRUE(PayeeForm::save(*dialog));
    EXPECT_EQ(bed.report().FindPayee(9)->GetDobYear(), u"1925"_s);
}

TEST_F(PayeeDetailsDialogTest, PdfWithFaultyDataShowsThePdfMessageAndNoFileDialog)
{
    const auto dialog = openNew();
    PayeeEntry entry = PayeeTestData::validEntry();
    entry.address1.clear();
    PayeeForm::fill(*dialog, entry);
    // A missing address line blocks PDF with the PDF wording and an Exclamation icon. No file
    // dialog opens and nothing is stored.
    QTest::mouseClick(child<QPushButton>(*dialog, u"pdfButton"_s), Qt::LeftButton);
    EXPECT_EQ(bed.prompter.lastMessage(), PdfBlocked);
    EXPECT_EQ(bed.prompter.shown().back().icon, Prompter::Icon::Exclamation);
    EXPECT_TRUE(bed.prompter.fileRequests().empty());
    EXPECT_EQ(bed.report().PayeeCount(), 0);
}

TEST_F(PayeeDetailsDialogTest, PdfSavesThePayeeWritesTheDeclarationAndStaysOpen)
{
    bed.report().SetPayerName(u"Orrindale Pty Ltd"_s);
    bed.report().SetPayerAbn(u"51824753556"_s);
    // The file dialog must start in this folder and propose the fixed name with a pdf suffix.
    bed.session.setValue(SettingsKey::PathPayeePdfFiles, bed.path(u"pdfs"_s));
    const QString output = bed.path(u"Jane.pdf"_s);
    bed.prompter.nextFileName(output);
    const auto dialog = openNew();
    dialog->show();
    PayeeForm::fill(*dialog, PayeeTestData::validEntry());
    QTest::mouseClick(child<QPushButton>(*dialog, u"pdfButton"_s), Qt::LeftButton);

    ASSERT_EQ(bed.prompter.fileRequests().size(), 1u);
    const Prompter::FileRequest& request = bed.prompter.fileRequests().front();
    EXPECT_EQ(request.proposedName, u"TFN_Declaration"_s);
    EXPECT_EQ(request.defaultSuffix, u"pdf"_s);
    EXPECT_EQ(request.filter, u"PDF Files (*.pdf);;All Files (*.*)"_s);
    EXPECT_EQ(request.startFolder, bed.path(u"pdfs"_s));
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(bed.prompter.messages(), QStringList{u"Saved."_s});
    QFile written(output);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The first bytes confirm a PDF header was written.
    EXPECT_TRUE(written.read(5).startsWith("%PDF"));
    // Only the chosen file is left in the folder.
    EXPECT_EQ(QDir(bed.path({})).entryList({u"*.pdf"_s}), QStringList{u"Jane.pdf"_s});

    // After PDF the dialog stays open, with the payee already stored as 1.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(bed.report().FindPayee(1), nullptr);
    // From now on Save updates that payee rather than adding it a second time.
    EXPECT_TRUE(PayeeForm::editsPayee(*dialog, 1));
    // Because the dialog now edits payee 1, this save updates it and the count stays at 1.
    User::type(*dialog, u"firstNameEdit"_s, u"Janet"_s);
    ASSERT_TRUE(PayeeForm::save(*dialog));
    EXPECT_EQ(bed.report().PayeeCount(), 1);
    EXPECT_EQ(bed.report().FindPayee(1)->GetFirstName(), u"Janet"_s);
}

TEST_F(PayeeDetailsDialogTest, ClosingAfterAPdfReportsThePayeeAsStored)
{
    // An empty answer cancels the file dialog after validation has passed.
    bed.prompter.nextFileName(QString());
    const auto dialog = openNew();
    PayeeForm::fill(*dialog, PayeeTestData::validEntry());
    User::click(*dialog, u"pdfButton"_s);
    EXPECT_TRUE(bed.prompter.shown().empty());
    // The payee is stored before the file dialog is asked, so cancelling still leaves one payee.
    EXPECT_EQ(bed.report().PayeeCount(), 1);
    User::click(*dialog, u"closeButton"_s);
    // Close reports Accepted because a payee was stored during this session of the dialog.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(PayeeDetailsDialogTest, AnUnwritableFolderGivesTheTempDecMessage)
{
    const QString folder = bed.path(u"locked"_s);
    QDir().mkpath(folder);
    // A folder the program may not write to; the superuser may write anywhere, and Windows has
    // no permission bits, so there a folder that does not exist stands in for it.
    const bool canLock = TestPlatform::HasFileModes && !TestPlatform::isSuperuser() &&
                         QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const QString output = canLock ? folder + u"/Jane.pdf"_s : folder + u"/missing/Jane.pdf"_s;
    bed.prompter.nextFileName(output);
    const auto dialog = openNew();
    PayeeForm::fill(*dialog, PayeeTestData::validEntry());
    User::click(*dialog, u"pdfButton"_s);
    EXPECT_EQ(bed.prompter.lastMessage(), u"Temp Dec not Saved. \nCheck that you have write "
                                          u"permission.\n\nTry a different location."_s);
    // No file is left behind at the chosen path.
    EXPECT_FALSE(QFile::exists(output));
    // Write permission is restored so the shell can remove the folder afterwards.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(PayeeDetailsDialogTest, HelpAndF1OpenTheHelpPage)
{
    const auto dialog = openNew();
    QTest::mouseClick(child<QPushButton>(*dialog, u"helpButton"_s), Qt::LeftButton);
    auto* f1 = dialog->findChild<QAction*>(u"helpAction"_s);
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->shortcut(), QKeySequence(QKeySequence::HelpContents));
    f1->trigger();
    // The button and the F1 action each record one topic, and help is placed beside this dialog.
    EXPECT_EQ(bed.help->topics(), (QStringList{u"payee-details"_s, u"payee-details"_s}));
    EXPECT_EQ(bed.help->lastBeside(), dialog.get());
}

TEST_F(PayeeDetailsDialogTest, TheWindowIsNoTallerThanNineTenthsOfTheScreen)
{
    const auto dialog = openNew();
    const QScreen* screen = dialog->screen();
    ASSERT_NE(screen, nullptr);
    // In integer arithmetic, a 1040-pixel available height allows at most 1040 * 9 / 10 = 936.
    EXPECT_LE(dialog->height(), screen->availableGeometry().height() * 9 / 10);
    // The window is at least as wide as the scroll contents' minimum, unless the screen is
    // narrower.
    EXPECT_GE(dialog->width(),
              std::min(child<QWidget>(*dialog, u"scrollContents"_s)->minimumWidth(),
                       screen->availableGeometry().width()));
}

TEST_F(PayeeDetailsDialogTest, TheRegistryOpensNewOrEditModeByItsArgument)
{
    bed.report().PutPayee(PayeeTestData::validPayee(4, u"Four"_s));
    // The registry opens new mode for an empty argument and edit mode for the ID 4, in both cases
    // with no parent widget.
    const auto newPayee = PayeeDetailsDialog::create(bed.context, nullptr, {});
    const auto edited = PayeeDetailsDialog::create(bed.context, nullptr, 4);
    EXPECT_TRUE(User::find<QLineEdit>(*newPayee, u"payeeIdEdit"_s)->isEnabled());
    EXPECT_TRUE(PayeeForm::editsPayee(*edited, 4));
}

} // namespace
