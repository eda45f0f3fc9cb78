#pragma once

#include "core/model/ccards.h"

#include <QString>
#include <QStringList>

// The values the Payee Details dialog holds, one member per control, as the user left them
// (untrimmed). The dialog fills one of these and hands it to the payee rules; it never applies
// a rule itself.
enum class TitleChoice { None, Mr, Mrs, Miss, Ms, Other };
enum class YesNo { None, Yes, No };

struct PayeeEntry {
    QString tfn; // the "TFN:" combo text: a typed number or one of TfnCodes::ComboItems()
    TitleChoice titleChoice = TitleChoice::None;
    QString otherTitle; // the text box beside "Other"
    QString surname;
    QString firstName;
    QString secondName;
    QString prevSurname;
    QString prevFirstName;
    QString prevSecondName;
    YesNo nameChanged = YesNo::None;
    QString dobDay;
    QString dobMonth;
    QString dobYear;
    QString address1;
    QString address2;
    QString suburb;
    QString postcode;
    QString state;
    QString country;
    QString email;
    QString payrollNumber;
    QString basisOfPayment;
    QString residency;
    YesNo taxFreeThreshold = YesNo::None;
    YesNo helpDebt = YesNo::None;
    bool signaturePresent = false;
    QString signedDay;
    QString signedMonth;
    QString signedYear;
    bool ignoreWarnings = false;

    bool operator==(const PayeeEntry&) const = default;
};

// The captions of the four title radio buttons before "Other": "Mr", "Mrs", "Miss", "Ms".
const QStringList& TitleCaptions();

// The title the entry gives: the caption of the ticked radio button, otherwise (for "Other",
// or when no button is ticked) the text beside "Other".
QString EntryTitle(const PayeeEntry& entry);

// What the dialog shows when it opens an existing payee: a title other than the four captions
// (an empty one included) ticks "Other" with that text; "1"/"0" answers tick Yes/No and any
// other value ticks neither; "Ignore Warnings" is ticked when the payee was saved so.
PayeeEntry PayeeEntryFromRecord(const CCards& payee);

// The entry as a payee record, before any rule: the title resolved, the answers as "1"/"0"
// (empty when neither is ticked), "Ignore Warnings" as WarningsIgnored "Yes"/"No". Texts are
// left as entered; the rules clean them.
CCards EntryAsRecord(const PayeeEntry& entry, int payeeId = 0);

// The entry as the payee rules read it, before any is applied: every text trimmed and
// collapsed, State and Country upper-cased, the TFN box's text as it stands. The pre-filled
// declaration shows the payee so.
CCards CleanedEntry(const PayeeEntry& entry, int payeeId = 0);

// The record a successful Save stores: the cleaned entry with the TFN as its code, the
// postcode, e-mail and date parts without spaces (empty date parts as "00", "00", "0000"), the
// legacy answers empty, Checked "Yes", WarningCount and WarningsIgnored as given.
CCards BuildPayeeRecord(const PayeeEntry& entry, int payeeId, int warningCount);
