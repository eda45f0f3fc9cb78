/*
 * Exercises PayerEntryDialog in add and edit modes against a DialogTestContext whose payer folder,
 * prompter, session settings and report the dialog reads and writes, with a SharedPayerList
 * holding the live list the dialog saves into. PayerEntryFill types into fields by
 * PayerEntry::Field, reads what a field shows and presses Save; markedFields gathers the fields
 * whose error marker is showing. Save trims and normalizes the entries and stores a valid payer
 * under a key of the ABN's digits followed by the branch, or refuses with markers and one message.
 * In edit mode the payer keeps its first key, and the report follows the edit only when it is the
 * report's payer and the list was saved.
 */
#include "gui/payers/payerentrydialog.h"

#include "core/payers/livepayerlist.h"
#include "core/payers/payermessages.h"
#include "gui/controls/errormarker.h"
#include "gui/payers/sharedpayerlist.h"
#include "gui/support/dialogtestcontext.h"
#include "gui/support/guitestpayers.h"
#include "gui/support/payerentryfill.h"
#include "support/platform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using namespace GuiTestPayers;
using PayerEntryFill::shown;
using PayerEntryFill::type;
using PayerEntryFill::typeValidPayer;
using F = PayerEntry::Field;

namespace {

class PayerEntryDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<PayerEntryDialog> addDialog()
    {
        return std::make_unique<PayerEntryDialog>(ctx.context, payers);
    }
    // Loads the live list before building the dialog, so the key is looked up among the payers on
    // disk.
    std::unique_ptr<PayerEntryDialog> editDialog(const QString& key)
    {
        (void)payers.live(ctx.context).load();
        return std::make_unique<PayerEntryDialog>(ctx.context, payers, key);
    }
    // The list the dialog saves into, so tests see stored payers without reading the file again.
    const PayerList& list() { return payers.live(ctx.context).list(); }

    static std::set<F> markedFields(const PayerEntryDialog& dialog)
    {
        std::set<F> marked;
        // isHidden reads only a marker's own hidden flag, so it works on dialogs never shown,
        // where isVisible would be false for every marker; fields without a marker return null and
        // are skipped.
        for (int i = 0; i < PayerEntry::FieldCount; ++i) {
            const ErrorMarker* marker = PayerEntryFill::marker(dialog, F(i));
            if (marker != nullptr && !marker->isHidden())
                marked.insert(F(i));
        }
        return marked;
    }

    DialogTestContext ctx;
    SharedPayerList payers;
};

TEST_F(PayerEntryDialogTest, AddOpensEmptyWithBranch001AndToday)
{
    const auto dialog = addDialog();
    EXPECT_EQ(dialog->windowTitle(), u"Parvane - Payer List - Add Payer"_s);
    EXPECT_EQ(dialog->findChild<QLabel*>(u"headingLabel"_s)->text(),
              u"Payer List - Add a new Payer"_s);
    for (int i = 0; i < PayerEntry::FieldCount; ++i) {
        const auto field = F(i);
        // Only Branch starts filled, with 001; every other field is empty.
        EXPECT_EQ(shown(*dialog, field), field == F::Branch ? u"001"_s : QString()) << i;
    }
    // Today; the time of day the picker does not show is kept with the date (see below).
    EXPECT_EQ(dialog->findChild<QDateEdit*>(u"firstReportDateEdit"_s)->date(), QDate(2020, 7, 15));
    EXPECT_TRUE(markedFields(*dialog).empty());
}

TEST_F(PayerEntryDialogTest, ListsAndTooltipsAreThoseOfTheForm)
{
    const auto dialog = addDialog();
    auto* branch = qobject_cast<QComboBox*>(PayerEntryFill::box(*dialog, F::Branch));
    auto* state = qobject_cast<QComboBox*>(PayerEntryFill::box(*dialog, F::State));
    ASSERT_NE(branch, nullptr);
    ASSERT_NE(state, nullptr);
    // Branch is editable so numbers beyond the list can be typed; State only allows its fixed
    // entries.
    EXPECT_TRUE(branch->isEditable());
    EXPECT_FALSE(state->isEditable());
    QStringList branches;
    for (int i = 0; i < branch->count(); ++i)
        branches.append(branch->itemText(i));
    EXPECT_EQ(branches, (QStringList{u"001"_s, u"002"_s, u"003"_s, u"004"_s, u"005"_s, u"006"_s,
                                     u"007"_s, u"008"_s, u"009"_s, u"010"_s}));
    QStringList states;
    for (int i = 0; i < state->count(); ++i)
        states.append(state->itemText(i));
    EXPECT_EQ(states, (QStringList{u"ACT"_s, u"NSW"_s, u"NT"_s, u"QLD"_s, u"SA"_s, u"TAS"_s,
                                   u"VIC"_s, u"WA"_s, u"OTH"_s}));

    const std::pair<F, QString> tips[] = {
        {F::Ref, u"Optional - enter your own reference for this Payer"_s},
        {F::LegalName, u"Enter the Business Name of the Payer - as per ABN/WPN Registration"_s},
        {F::TradingName, u"Enter the Trading Name of the Payer - if any"_s},
        {F::Abn, u"Enter Payer's 11 digit ABN/WPN"_s},
        {F::Branch, u"Enter Payer's Branch Number for Payments in this Report. If Payer does not "
                    u"have a Branch Number use 001"_s},
        {F::Address1, u"Enter Payer's postal address Line 1"_s},
        {F::Address2, u"Enter Payer's postal address Line 2 - leave empty if none"_s},
        {F::Suburb, u"Enter suburb, town or city of Payer's postal address"_s},
        {F::State, u"Enter the state or territory for the postal address of the Payer"_s},
        {F::Postcode, u"Enter 4 digit postcode for the postal address of the Payer"_s},
        {F::Country, u"Enter Payer's Country - leave blank if Australia"_s},
        {F::ContactName, u"Enter the name of a contact person for the data in this Report"_s},
        {F::ContactPhone, u"Enter the phone number of the nominated contact person, use this "
                          u"format XX XXXX XXXX for landline and XXXX XXX XXX for mobile"_s},
        {F::Email, u"Enter Payer's email address"_s},
    };
    for (const auto& [field, tip] : tips)
        EXPECT_EQ(PayerEntryFill::box(*dialog, field)->toolTip(), tip) << int(field);
    const std::pair<const char*, QString> buttons[] = {
        {"helpButton", u"Click to open this screen's page of the user guide"_s},
        {"cancelButton", u"Click to close this screen without saving changes."_s},
        {"saveButton", u"Click to Save Payer's Details to the Payer List"_s},
    };
    for (const auto& [name, tip] : buttons)
        EXPECT_EQ(dialog->findChild<QPushButton*>(QString::fromLatin1(name))->toolTip(), tip);
    EXPECT_EQ(dialog->findChild<QGroupBox*>(u"addressGroup"_s)->title(),
              u"Payer's Postal address"_s);
    // Every field with a rule has its marker; Ref has none.
    for (int i = 1; i < PayerEntry::FieldCount; ++i)
        EXPECT_NE(PayerEntryFill::marker(*dialog, F(i)), nullptr) << i;
    EXPECT_EQ(PayerEntryFill::marker(*dialog, F::Ref), nullptr);
}

TEST_F(PayerEntryDialogTest, AValidPayerIsStoredUnderItsKeyAndWrittenToDisk)
{
    const auto dialog = addDialog();
    // Leading, trailing and repeated spaces are typed in the name to show they are collapsed on
    // save.
    typeValidPayer(*dialog, u"  Orrindale   Pty Ltd "_s);
    type(*dialog, F::Country, u""_s);
    dialog->findChild<QDateEdit*>(u"firstReportDateEdit"_s)->setDate(QDate(2021, 3, 4));
    User::click(*dialog, u"saveButton"_s);

    EXPECT_TRUE(ctx.prompter.shown().empty()) << ctx.prompter.lastMessage().toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The key is the ABN's 11 digits, 51824753556, followed by the default branch 001.
    const QString key = u"51824753556001"_s;
    // The saved key is handed back on the dialog as a property for whoever opened it.
    EXPECT_EQ(dialog->property(DialogOutcomeProperty).toString(), key);
    // Read back from disk, not from memory, to show Save wrote the file.
    const PayerList saved = readLiveList(ctx.payerFolder());
    ASSERT_TRUE(saved.contains(key));
    const CPayers& record = *saved.find(key);
    EXPECT_EQ(record.GetLegalName(), u"Orrindale Pty Ltd"_s);
    EXPECT_EQ(record.GetAbn(), Abn);
    EXPECT_EQ(record.GetBranch(), u"001"_s);
    EXPECT_EQ(record.GetContactPhone(), u"03 9123 4567"_s);
    // The date is stored as seconds; the chosen day comes back with a 10:00 time of day.
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(record.GetFirstReportDate()),
              QDateTime(QDate(2021, 3, 4), QTime(10, 0)));
    EXPECT_EQ(ctx.session.value(SettingsKey::Set1), u"1"_s);
}

TEST_F(PayerEntryDialogTest, AnAbnTypedWithBlanksIsAcceptedAndKeyedByItsDigits)
{
    const auto dialog = addDialog();
    typeValidPayer(*dialog, u"Orrindale"_s, u"51 824 753 556"_s);
    PayerEntryFill::save(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(list().contains(u"51824753556001"_s));
    // The key uses the ABN's digits only, while the field still shows the blanks as typed.
    EXPECT_EQ(shown(*dialog, F::Abn), u"51 824 753 556"_s);
}

TEST_F(PayerEntryDialogTest, BranchRules)
{
    struct Case {
        QString abn;
        QString branch;
        bool accepted;
    };
    const Case cases[] = {
        {Wpn, u"000"_s, true},  // a WPN may use branch 000
        {Abn, u"000"_s, false}, // an ABN may not
        {Abn, u"1"_s, false},   // three digits are required
        {Abn, u"010"_s, true},  {Abn, u"1a2"_s, false}, {Abn, u""_s, false},
    };
    for (const Case& c : cases) {
        // Each case gets its own context and list so a payer stored by an earlier case, or its
        // messages, cannot affect the next.
        DialogTestContext fresh;
        SharedPayerList freshPayers;
        PayerEntryDialog dialog(fresh.context, freshPayers);
        typeValidPayer(dialog, u"Orrindale"_s, c.abn, c.branch);
        PayerEntryFill::save(dialog);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted)
            << c.abn.toStdString() << " " << c.branch.toStdString();
        const ErrorMarker* marker = PayerEntryFill::marker(dialog, F::Branch);
        // The Branch marker shows exactly when the payer is refused.
        EXPECT_EQ(!marker->isHidden(), !c.accepted) << c.branch.toStdString();
    }
}

TEST_F(PayerEntryDialogTest, BothPhoneLayoutsAreAcceptedAndTheSameDigitsWithoutBlanksAreNot)
{
    // Mobile digits grouped 4-3-3 and landline digits grouped 2-4-4 are accepted; the same digits
    // ungrouped, grouped otherwise, or an empty field are not.
    const std::pair<QString, bool> cases[] = {
        {u"0412 345 678"_s, true},
        {u"03 9123 4567"_s, true},
        {u"0391234567"_s, false},
        {u"03 91234 567"_s, false},
        {u""_s, false},
    };
    for (const auto& [phone, accepted] : cases) {
        DialogTestContext fresh;
        SharedPayerList freshPayers;
        PayerEntryDialog dialog(fresh.context, freshPayers);
        typeValidPayer(dialog, u"Orrindale"_s);
        type(dialog, F::ContactPhone, phone);
        PayerEntryFill::save(dialog);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, accepted) << phone.toStdString();
        // On refusal the phone is the only marked field; on acceptance nothing is marked.
        EXPECT_EQ(markedFields(dialog) == std::set<F>{F::ContactPhone}, !accepted);
        if (accepted) { // stored as entered, blanks and all
            const PayerList& stored = freshPayers.live(fresh.context).list();
            EXPECT_EQ(stored.entries().begin()->second.GetContactPhone(), phone);
        }
    }
}

TEST_F(PayerEntryDialogTest, FaultyFieldsAreMarkedAndNothingIsSaved)
{
    const auto dialog = addDialog();
    // An empty business name, then three more faults, give four fields to mark.
    typeValidPayer(*dialog, u""_s); // no business name
    type(*dialog, F::Email, u"@example.com"_s);
    type(*dialog, F::Postcode, u"30a0"_s);
    type(*dialog, F::Address2, u"Rear {shed}"_s);
    PayerEntryFill::save(*dialog);

    EXPECT_EQ(markedFields(*dialog),
              (std::set<F>{F::LegalName, F::Email, F::Postcode, F::Address2}));
    ASSERT_EQ(ctx.prompter.shown().size(), 1u);
    // However many fields are marked, one message with the exclamation icon is shown.
    EXPECT_EQ(ctx.prompter.lastMessage(), PayerMessages::CorrectMarkedFields);
    EXPECT_EQ(ctx.prompter.shown()[0].icon, Prompter::Icon::Exclamation);
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_TRUE(list().isEmpty());
    // A refused save writes no live list file at all.
    EXPECT_FALSE(QFile::exists(PayerListFile::livePath(ctx.payerFolder())));

    // Corrected, the next Save hides the markers and stores the payer.
    ctx.prompter.forget();
    type(*dialog, F::LegalName, u"Orrindale"_s);
    type(*dialog, F::Email, u"a@b.c"_s);
    type(*dialog, F::Postcode, u"3000"_s);
    type(*dialog, F::Address2, u"Rear shed"_s);
    PayerEntryFill::save(*dialog);
    EXPECT_TRUE(markedFields(*dialog).empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(PayerEntryDialogTest, CleanedValuesAreWrittenBackIntoTheFields)
{
    const auto dialog = addDialog();
    // The doubled inner spaces collapse, and the ABN typed without blanks is shown grouped 2-3-3-3
    // after Save.
    typeValidPayer(*dialog, u"  Orrindale    Pty  "_s, u"51824753556"_s);
    type(*dialog, F::State, u"OTH"_s);
    type(*dialog, F::Postcode, u"9999"_s);
    // Country is written back in capitals with its spaces collapsed, and email with its blanks
    // removed; with state OTH the postcode 9999 is accepted.
    type(*dialog, F::Country, u" new   zealand "_s);
    type(*dialog, F::Email, u" pay @ example.com "_s);
    PayerEntryFill::save(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(shown(*dialog, F::LegalName), u"Orrindale Pty"_s);
    EXPECT_EQ(shown(*dialog, F::Abn), u"51 824 753 556"_s);
    EXPECT_EQ(shown(*dialog, F::Country), u"NEW ZEALAND"_s);
    EXPECT_EQ(shown(*dialog, F::Email), u"pay@example.com"_s);
    EXPECT_EQ(list().find(u"51824753556001"_s)->GetCountry(), u"NEW ZEALAND"_s);
}

TEST_F(PayerEntryDialogTest, ADuplicateKeyIsRefusedBeforeTheOtherFaultsAreLookedAt)
{
    PayerList existing;
    // The existing payer is built with the default ABN, so its key matches the ABN 51 824 753 556
    // and branch 001 typed below.
    existing.insertOrReplace(keyOf(payer(u"Existing"_s)), payer(u"Existing"_s));
    payers.live(ctx.context).carryOver(existing);
    const auto dialog = addDialog();
    typeValidPayer(*dialog, u"Orrindale"_s, u"51 824 753 556"_s, u"001"_s);
    type(*dialog, F::Email, u"no at sign"_s);
    type(*dialog, F::Suburb, QString());
    PayerEntryFill::save(*dialog);

    // Only the duplicate message appears and nothing is marked, though the email and suburb are
    // faulty, so the key is checked first.
    EXPECT_EQ(ctx.prompter.messages(), QStringList{PayerMessages::DuplicateKey});
    EXPECT_TRUE(markedFields(*dialog).empty());
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_EQ(list().size(), 1);
    EXPECT_EQ(list().entries().begin()->second.GetLegalName(), u"Existing"_s);
}

TEST_F(PayerEntryDialogTest, AnAbnThatIsNotElevenDigitsSaysSoBeforeTheSummary)
{
    const auto dialog = addDialog();
    // Ten digits, one short of an ABN, earns only the ABN marker and the usual summary message.
    typeValidPayer(*dialog, u"Orrindale"_s, u"5182475355"_s);
    PayerEntryFill::save(*dialog);
    EXPECT_EQ(markedFields(*dialog), std::set<F>{F::Abn});
    EXPECT_EQ(ctx.prompter.messages(), QStringList{PayerMessages::CorrectMarkedFields});

    ctx.prompter.forget();
    typeValidPayer(*dialog, u"Orrindale"_s, u"51824753557"_s); // check digit wrong
    PayerEntryFill::save(*dialog);
    EXPECT_EQ(markedFields(*dialog), std::set<F>{F::Abn});
    EXPECT_EQ(ctx.prompter.messages(), QStringList{PayerMessages::CorrectMarkedFields});
}

TEST_F(PayerEntryDialogTest, EditShowsTheRecordAndKeepsItsKey)
{
    CPayers record = payer(u"Alpha Bakery"_s);
    record.SetState(u"QLD"_s);
    writeLiveList(ctx.payerFolder(), {record});
    const QString key = keyOf(record);
    const auto dialog = editDialog(key);
    EXPECT_EQ(dialog->windowTitle(), u"Parvane - Payer List - Edit Payer"_s);
    EXPECT_EQ(dialog->findChild<QLabel*>(u"headingLabel"_s)->text(),
              u"Payer List - Edit an existing Payer"_s);
    EXPECT_EQ(shown(*dialog, F::Abn), u"51 824 753 556"_s);
    EXPECT_EQ(shown(*dialog, F::State), u"QLD"_s);
    EXPECT_EQ(shown(*dialog, F::Ref), u"R-Alp"_s);
    EXPECT_EQ(dialog->findChild<QDateEdit*>(u"firstReportDateEdit"_s)->date(),
              QDateTime::fromSecsSinceEpoch(1609459200).date());

    // Both parts of the key change here, yet the record must stay under the key it had.
    type(*dialog, F::Abn, u"53 004 085 616"_s);
    type(*dialog, F::Branch, u"004"_s);
    PayerEntryFill::save(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const PayerList saved = readLiveList(ctx.payerFolder());
    ASSERT_EQ(saved.size(), 1);
    ASSERT_TRUE(saved.contains(key)); // still under the key it was added with
    EXPECT_EQ(saved.find(key)->GetAbn(), OtherAbn);
    EXPECT_EQ(saved.find(key)->GetBranch(), u"004"_s);
    EXPECT_EQ(saved.find(key)->GetFirstReportDate(), 1609459200);
}

// The report shows the edited payer once the list holds it; a list that could not be saved (the
// disk is full) leaves the report as it was.
TEST_F(PayerEntryDialogTest, EditingTheReportsPayerUpdatesTheReportOnceSaved)
{
    for (const bool diskFull : {false, true}) {
        // The full-disk run is skipped where the platform cannot limit file size.
        if (diskFull && !TestPlatform::CanLimitFileSize)
            continue;
        const CPayers record = payer(u"Alpha Bakery"_s);
        writeLiveList(ctx.payerFolder(), {record});
        ctx.report().SetPayerKey(keyOf(record));
        ctx.report().SetPayerName(record.GetLegalName());
        ctx.report().SetPayerAbn(record.GetAbn());
        ctx.report().SetModified(false);
        const auto dialog = editDialog(keyOf(record));
        type(*dialog, F::Abn, u"53004085616"_s);
        {
            // Room for the lock, not for the list.
            const qint64 room = QFileInfo(PayerListFile::livePath(ctx.payerFolder())).size() - 1;
            // The optional lives only within these braces, so any limit it holds covers just this
            // Save and is gone before the checks.
            const std::optional<FileSizeLimit> full =
                diskFull ? std::make_optional<FileSizeLimit>(room) : std::nullopt;
            PayerEntryFill::save(*dialog);
        }
        if (diskFull) {
            EXPECT_EQ(ctx.prompter.lastMessage(), PayerMessages::SaveFailed);
        }
        // The report takes the new ABN only when the list was saved; its payer key never changes.
        EXPECT_EQ(ctx.report().GetPayerAbn(), diskFull ? record.GetAbn() : OtherAbn) << diskFull;
        EXPECT_EQ(ctx.report().GetPayerKey(), keyOf(record));
        EXPECT_EQ(ctx.report().IsModified(), !diskFull);
        // A failed save rejects the dialog; a successful one accepts it.
        EXPECT_EQ(dialog->result(), diskFull ? QDialog::Rejected : QDialog::Accepted);
    }
}

TEST_F(PayerEntryDialogTest, EditingAnotherPayerLeavesTheReportAlone)
{
    const CPayers mine = payer(u"Alpha Bakery"_s);
    const CPayers other = payer(u"Bravo"_s, OtherAbn);
    writeLiveList(ctx.payerFolder(), {mine, other});
    ctx.report().SetPayerKey(keyOf(mine));
    // The report belongs to the first payer, so editing the second must leave it untouched.
    ctx.report().SetPayerAbn(Abn);
    const auto dialog = editDialog(keyOf(other));
    type(*dialog, F::LegalName, u"Bravo Renamed"_s);
    PayerEntryFill::save(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(ctx.report().GetPayerAbn(), Abn);
    EXPECT_FALSE(ctx.report().IsModified());
}

TEST_F(PayerEntryDialogTest, EditingAPayerNoLongerInTheListSaysSo)
{
    // No payer with this key was written, so opening reports the failure and Save is disabled.
    const auto dialog = editDialog(u"99999999999001"_s);
    EXPECT_EQ(ctx.prompter.messages(), QStringList{PayerMessages::EditOpenFailed});
    EXPECT_FALSE(dialog->findChild<QPushButton*>(u"saveButton"_s)->isEnabled());
}

TEST_F(PayerEntryDialogTest, CancelLeavesTheListAsItWas)
{
    const auto dialog = addDialog();
    typeValidPayer(*dialog, u"Orrindale"_s);
    // Cancel closes without saving, even with a valid payer typed in.
    dialog->findChild<QPushButton*>(u"cancelButton"_s)->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(list().isEmpty());
}

} // namespace
