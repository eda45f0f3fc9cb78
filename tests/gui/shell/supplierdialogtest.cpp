/*
 * Exercises SupplierDialog, the form that edits the report's supplier details. SupplierForm
 * helpers reach its line edits, combo boxes and error markers by field, and User::click presses
 * buttons by object name. Each fixture test shows the dialog on a fresh TestShell, queues the
 * prompter's answers to decide each confirmation, and reads the recorded messages, the report and
 * the settings store to see what a button did. Update checks the fields, marks failures and stores
 * cleaned values in the report. Set as Default and Load Default move details between the form and
 * the store, Same as Payer copies the payer's details into the form, and Close asks only after the
 * form has changed.
 */
#include "gui/shell/supplierdialog.h"

#include "gui/controls/errormarker.h"
#include "gui/support/supplierform.h"
#include "gui/support/testshell.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Answer = Prompter::Answer;
using Field = SupplierRules::Field;

namespace {

class Supplier : public ::testing::Test {
protected:
    // The dialog is shown at once so that isVisible can tell whether a button closed it.
    Supplier() : dialog(shell.context) { dialog.show(); }

    QLineEdit* edit(Field field) { return SupplierForm::edit(dialog, field); }
    QComboBox* combo(Field field) { return SupplierForm::combo(dialog, field); }
    // Buttons are found by object name, so these tests depend on names such as updateButton and
    // closeButton staying as they are.
    void click(const char* name) { User::click(dialog, QString::fromLatin1(name)); }
    void type(Field field, const QString& text) { SupplierForm::type(dialog, field, text); }
    // Fills the fields with values that pass Update. The name carries extra outer and inner spaces
    // so the Update test can see them trimmed and collapsed. Fields not typed here, such as Fax,
    // Email and PostalCountry, stay empty.
    void fillValid()
    {
        type(Field::Name, u"  Orrindale   Payroll "_s);
        type(Field::Abn, u"51824753556"_s);
        type(Field::Street1, u"12 High St"_s);
        type(Field::Suburb, u"Carlton"_s);
        type(Field::State, u"VIC"_s);
        type(Field::Postcode, u"3053"_s);
        type(Field::Postal1, u"PO Box 7"_s);
        type(Field::PostalSuburb, u"Carlton"_s);
        type(Field::PostalState, u"VIC"_s);
        type(Field::PostalPostcode, u"3053"_s);
        type(Field::ContactName, u"Jo Citizen"_s);
        type(Field::ContactPhone, u"0412 345 678"_s);
        type(Field::GatewayId, u"GW12345"_s);
    }
    // Walks every field index from 0 to SupplierFieldCount - 1 and keeps each field whose marker
    // exists and is not hidden. The result comes out in field order, so the expected vectors must
    // list fields in that same order.
    std::vector<Field> shownMarkers()
    {
        std::vector<Field> shown;
        for (int i = 0; i < Report::SupplierFieldCount; ++i) {
            // A field may have no marker, so the null check comes before isHidden.
            if (ErrorMarker* m = SupplierForm::marker(dialog, Field(i)); m && !m->isHidden())
                shown.push_back(Field(i));
        }
        return shown;
    }

    TestShell shell;
    SupplierDialog dialog;
};

TEST_F(Supplier, BothStateListsStartEmptyThenTheStatesAndOth)
{
    // Each combo starts with an empty entry, so no state is chosen. Eight state codes follow, with
    // OTH placed last rather than in alphabetical position.
    for (const Field field : {Field::State, Field::PostalState}) {
        QStringList items;
        for (int i = 0; i < combo(field)->count(); ++i)
            items.append(combo(field)->itemText(i));
        EXPECT_EQ(items, (QStringList{QString(), u"ACT"_s, u"NSW"_s, u"NT"_s, u"QLD"_s, u"SA"_s,
                                      u"TAS"_s, u"VIC"_s, u"WA"_s, u"OTH"_s}))
            << int(field);
    }
}

TEST_F(Supplier, UpdateStoresTheCleanedDetailsAndShowsTheAbnInGroups)
{
    fillValid();
    click("updateButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(shell.prompter.shown().empty());
    // The report receives the name with outer spaces removed and the inner run of spaces cut to
    // one.
    EXPECT_EQ(shell.report().GetSupplierName(), u"Orrindale Payroll"_s);
    EXPECT_EQ(shell.report().GetSupplierAbn(), u"51824753556"_s);
    // The phone number is stored as typed, spaces included.
    EXPECT_EQ(shell.report().GetSupplierContactPhone(), u"0412 345 678"_s);
    EXPECT_EQ(shell.report().GetSupplierGatewayId(), u"GW12345"_s);
    // A passing Update marks the report modified, which is what prompts a later save.
    EXPECT_TRUE(shell.report().IsModified());
    // The report keeps the ABN as 11 plain digits, while the box then shows them grouped 2-3-3-3.
    EXPECT_EQ(edit(Field::Abn)->text(), u"51 824 753 556"_s);
    EXPECT_EQ(edit(Field::Name)->text(), u"Orrindale Payroll"_s);
}

TEST_F(Supplier, FailedFieldsAreMarkedAndNothingIsStored)
{
    fillValid();
    // Each change makes one field fail: a three-digit postcode, a mobile number without the
    // spacing its tooltip asks for, and an eight-digit fax.
    type(Field::PostalPostcode, u"305"_s);
    type(Field::ContactPhone, u"0412345678"_s);
    type(Field::Fax, u"12345678"_s);
    click("updateButton");
    EXPECT_EQ(shownMarkers(),
              (std::vector<Field>{Field::PostalPostcode, Field::ContactPhone, Field::Fax}));
    EXPECT_EQ(
        shell.prompter.messages(),
        QStringList{u"Please correct all fields marked with an 'E' and press Update again."_s});
    EXPECT_EQ(shell.prompter.shown()[0].icon, Prompter::Icon::Exclamation);
    EXPECT_TRUE(dialog.isVisible());
    // On any failure the report is left as it was, IsModified included.
    EXPECT_TRUE(shell.report().GetSupplierName().isEmpty());
    EXPECT_FALSE(shell.report().IsModified());

    // Corrected: the old markers go at the next check.
    type(Field::PostalPostcode, u"3053"_s);
    // Fax is cleared here, so an empty Fax passes.
    type(Field::ContactPhone, u"03 9123 4567"_s);
    type(Field::Fax, u""_s);
    click("updateButton");
    // Markers left from the failed check are hidden by the new one.
    EXPECT_TRUE(shownMarkers().empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(Supplier, PostalStateVicWithAForeignCountryMarksTheCountry)
{
    fillValid();
    // With the postal state VIC, a foreign postal country fails. The country box is upper-cased
    // even though the check fails.
    type(Field::PostalCountry, u"new zealand"_s);
    click("updateButton");
    EXPECT_EQ(shownMarkers(), std::vector<Field>{Field::PostalCountry});
    EXPECT_EQ(edit(Field::PostalCountry)->text(), u"NEW ZEALAND"_s);
}

TEST_F(Supplier, AWpnPassesUpdateButIsMarkedBySetAsDefault)
{
    fillValid();
    // This number passes Update's ABN check but fails Set as Default's, so the two buttons apply
    // different ABN rules.
    type(Field::Abn, u"00123456782"_s);
    shell.prompter.answerNext(Answer::Yes);
    click("setDefaultButton");
    EXPECT_EQ(shownMarkers(), std::vector<Field>{Field::Abn});
    EXPECT_EQ(shell.prompter.lastMessage(),
              u"Please correct all fields marked with an 'E' and press Set as Default again."_s);
    EXPECT_TRUE(shell.store.value(SettingsKey::SupplierAbn).isEmpty());
    // forget drops the recorded messages, so the empty check that follows covers only Update.
    shell.prompter.forget();

    click("updateButton");
    EXPECT_TRUE(shell.prompter.shown().empty());
    EXPECT_EQ(shell.report().GetSupplierAbn(), u"00123456782"_s);
}

TEST_F(Supplier, SetAsDefaultWritesTheSettingsButNotTheReport)
{
    fillValid();
    shell.prompter.answerNext(Answer::Yes);
    // Set as Default asks for confirmation, then writes the cleaned values to the settings store
    // while leaving the report and the open dialog alone.
    click("setDefaultButton");
    EXPECT_EQ(shell.prompter.lastMessage(),
              u"Details on this screen will replace the current \ndefault Supplier Details stored "
              u"in the Registry. \r\n\r\nProceed?"_s);
    // The store gets the collapsed name, just as the report does on Update.
    EXPECT_EQ(shell.store.value(SettingsKey::SupplierName), u"Orrindale Payroll"_s);
    EXPECT_EQ(shell.store.value(SettingsKey::SupplierAbn), u"51824753556"_s);
    EXPECT_EQ(shell.store.value(SettingsKey::SupplierPostalState), u"VIC"_s);
    EXPECT_TRUE(shell.report().GetSupplierName().isEmpty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(Supplier, SetAsDefaultAnsweredNoWritesNothing)
{
    fillValid();
    // Answering No leaves every stored default untouched.
    shell.prompter.answerNext(Answer::No);
    click("setDefaultButton");
    EXPECT_TRUE(shell.store.value(SettingsKey::SupplierName).isEmpty());
}

TEST_F(Supplier, LoadDefaultFillsTheFieldsWithoutTouchingTheReport)
{
    // Only three keys are stored. Every other field loads as empty.
    shell.store.setValue(SettingsKey::SupplierName, u"Default Supplier"_s);
    shell.store.setValue(SettingsKey::SupplierAbn, u"51824753556"_s);
    shell.store.setValue(SettingsKey::SupplierState, u"NSW"_s);
    shell.prompter.answerNext(Answer::Yes);
    click("loadDefaultButton");
    EXPECT_EQ(shell.prompter.lastMessage(),
              u"Supplier fields on this screen will be replaced the current \ndefault Supplier "
              u"Details stored in the Registry. \r\n\r\nProceed?"_s);
    EXPECT_EQ(edit(Field::Name)->text(), u"Default Supplier"_s);
    // A loaded ABN is shown grouped, the same as one read from the report.
    EXPECT_EQ(edit(Field::Abn)->text(), u"51 824 753 556"_s);
    EXPECT_EQ(combo(Field::State)->currentText(), u"NSW"_s);
    // Load Default changes only the form; the report's supplier stays empty.
    EXPECT_TRUE(shell.report().GetSupplierName().isEmpty());
}

TEST_F(Supplier, LoadDefaultWithNoStoredDefaultEmptiesEveryField)
{
    // With nothing stored, a confirmed load replaces every field, so the values typed before are
    // wiped.
    fillValid();
    shell.prompter.answerNext(Answer::Yes);
    click("loadDefaultButton");
    for (int i = 0; i < Report::SupplierFieldCount; ++i) {
        // Each field is either a line edit or a combo, so a null edit means the field is a combo.
        if (QLineEdit* e = edit(Field(i)))
            EXPECT_TRUE(e->text().isEmpty()) << i;
        else
            EXPECT_TRUE(combo(Field(i))->currentText().isEmpty()) << i;
    }
}

TEST_F(Supplier, LoadDefaultAnsweredCancelKeepsTheFields)
{
    type(Field::Name, u"Typed"_s);
    // Cancel stops the load, and the typed text stays.
    shell.prompter.answerNext(Answer::Cancel);
    click("loadDefaultButton");
    EXPECT_EQ(edit(Field::Name)->text(), u"Typed"_s);
}

TEST_F(Supplier, SameAsPayerCopiesThePayerAndClearsTheStreetAddress)
{
    Report& report = shell.report();
    report.SetPayerName(u"Acme & Sons"_s);
    report.SetPayerAbn(u"51824753556"_s);
    report.SetPayerAddress1(u"PO Box 9"_s);
    report.SetPayerSuburb(u"Hobart"_s);
    report.SetPayerState(u"TAS"_s);
    report.SetPayerPostcode(u"7000"_s);
    report.SetPayerContactName(u"Pat"_s);
    report.SetPayerContactPhone(u"03 6222 1111"_s);
    report.SetPayerEmail(u"pat@acme.com.au"_s);
    // These four fields show what Same as Payer does besides copying. Street1 and State are
    // cleared because the payer keeps no street address, Fax is cleared, and GatewayId is kept.
    type(Field::Street1, u"1 Old St"_s);
    type(Field::State, u"VIC"_s);
    type(Field::Fax, u"03 9999 9999"_s);
    type(Field::GatewayId, u"KEEP"_s);
    click("sameAsPayerButton");
    EXPECT_EQ(shell.prompter.lastMessage(),
              u"You will need to update Street Address as this is not stored for the Payer."_s);
    EXPECT_EQ(edit(Field::Name)->text(), u"Acme & Sons"_s);
    EXPECT_EQ(edit(Field::Abn)->text(), u"51 824 753 556"_s);
    // The payer's first address line and state go to the postal fields.
    EXPECT_EQ(edit(Field::Postal1)->text(), u"PO Box 9"_s);
    EXPECT_EQ(combo(Field::PostalState)->currentText(), u"TAS"_s);
    EXPECT_EQ(edit(Field::Email)->text(), u"pat@acme.com.au"_s);
    EXPECT_TRUE(edit(Field::Street1)->text().isEmpty());
    EXPECT_TRUE(combo(Field::State)->currentText().isEmpty());
    EXPECT_TRUE(edit(Field::Fax)->text().isEmpty());
    EXPECT_EQ(edit(Field::GatewayId)->text(), u"KEEP"_s);
    // Only the form changes; the report's supplier details wait for Update.
    EXPECT_TRUE(report.GetSupplierName().isEmpty());
}

TEST_F(Supplier, CloseStraightAfterOpeningAsksNothing)
{
    // With no edits, closing asks nothing and ends the dialog as Rejected.
    click("closeButton");
    EXPECT_TRUE(shell.prompter.shown().empty());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(Supplier, CloseAfterTypingAsksAndCancelKeepsTheDialogOpen)
{
    // After typing, Close asks whether to update first. Cancel keeps the dialog open, while No
    // closes it without storing.
    type(Field::Name, u"Changed"_s);
    shell.prompter.answerNext(Answer::Cancel);
    click("closeButton");
    EXPECT_EQ(shell.prompter.lastMessage(),
              u"Changes have not been updated. Do you want update \r\n\r\n the Supplier Details "
              u"for this Report before closing this screen?"_s);
    EXPECT_TRUE(dialog.isVisible());

    shell.prompter.answerNext(Answer::No);
    click("closeButton");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(shell.report().GetSupplierName().isEmpty());
}

TEST_F(Supplier, CloseAnsweredYesUpdatesAndClosesOnlyWhenTheDetailsPass)
{
    // Yes runs Update before closing. With only a name filled in the check fails, so the
    // marked-fields message appears and the dialog stays open.
    type(Field::Name, u"Only A Name"_s);
    shell.prompter.answerNext(Answer::Yes);
    click("closeButton");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(shell.prompter.lastMessage(), SupplierRules::UpdateMarkedMessage);

    // fillValid overwrites the name, so the second Yes stores the details and closes the dialog.
    fillValid();
    shell.prompter.answerNext(Answer::Yes);
    click("closeButton");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(shell.report().GetSupplierName(), u"Orrindale Payroll"_s);
}

// Built outside the fixture, so the report's values are set before the dialog reads them at
// construction.
TEST(SupplierOpening, ShowsTheReportsDetailsWithTheAbnGrouped)
{
    TestShell shell;
    shell.report().SetSupplierName(u"Stored"_s);
    shell.report().SetSupplierAbn(u"51824753556"_s);
    shell.report().SetSupplierPostalState(u"WA"_s);
    SupplierDialog dialog(shell.context);
    EXPECT_EQ(dialog.windowTitle(), u"Parvane - Supplier Details"_s);
    EXPECT_EQ(SupplierForm::edit(dialog, Field::Abn)->text(), u"51 824 753 556"_s);
    EXPECT_EQ(SupplierForm::combo(dialog, Field::PostalState)->currentText(), u"WA"_s);
    // The stored ABN in its grouped display is no change.
    User::click(dialog, u"closeButton"_s);
    EXPECT_TRUE(shell.prompter.shown().empty());
}

TEST(SupplierOpening, EveryFieldHasItsTooltip)
{
    TestShell shell;
    SupplierDialog dialog(shell.context);
    // box returns the widget for any kind of field, so this loop checks line edits and combos
    // alike.
    for (int i = 0; i < Report::SupplierFieldCount; ++i)
        EXPECT_FALSE(SupplierForm::box(dialog, Field(i))->toolTip().isEmpty()) << i;
    EXPECT_EQ(SupplierForm::box(dialog, Field::ContactPhone)->toolTip(),
              u"Enter the phone number of the nominated contact person, use this format XX XXXX "
              u"XXXX for landline and XXXX XXX XXX for mobile"_s);
}

} // namespace
