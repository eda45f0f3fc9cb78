#pragma once

#include "core/result.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What a column of a payee spreadsheet holds, and how its heading is matched to it. A column
// holds one payee field, or several at once: a whole date ("09/07/1987") fills a date's day,
// month and year; a whole name ("Citizen, John") or the given names ("John Paul") are split by
// the rule given with SheetColumns::splitName.
namespace SheetColumns {

enum class Kind {
    Ignore,
    PayeeId,
    PayrollNumber,
    Tfn,
    Title,
    Surname,
    FirstName,
    SecondName,
    GivenNames,
    FullName,
    PrevSurname,
    PrevFirstName,
    PrevSecondName,
    DateOfBirth,
    DobDay,
    DobMonth,
    DobYear,
    Address1,
    Address2,
    Suburb,
    State,
    Postcode,
    Country,
    Email,
    Residency,
    BasisOfPayment,
    TaxFreeThreshold,
    HelpDebt,
    SignaturePresent,
    DateSigned,
    SignedDay,
    SignedMonth,
    SignedYear,
};
inline constexpr int KindCount = int(Kind::SignedYear) + 1;

// The name the command line and the remembered matchings use ("surname", "date-of-birth").
QString key(Kind kind);
// The name the program shows ("Surname", "Date of Birth"); also the CSV export's headings.
QString label(Kind kind);
// Every kind but Ignore, in the order the matching dialog lists them.
const std::vector<Kind>& fieldKinds();
// The payee's fields as the user thinks of them: each name part on its own, each date whole.
// The fields the matching dialog names as still unmatched, and the CSV export's columns.
const std::vector<Kind>& payeeFields();
// A kind from its key or its label, case and spacing ignored.
std::optional<Kind> fromName(const QString& name);

// The payee fields a kind fills, as indexes of a small set: two kinds conflict when they share
// one (a "Full name" column and a "Surname" column both fill the surname).
std::vector<int> claims(Kind kind);

// A heading as it is compared: lower case, letters and digits only ("Post-code" → "postcode").
QString normalised(const QString& heading);
// The kind whose name or usual synonyms the heading is; nothing when none is.
std::optional<Kind> matchHeading(const QString& heading);

// One column kind per heading (Ignore for a column without a heading).
using Matching = std::vector<Kind>;

// Matches every heading; a heading that matches nothing is nothing in the result.
std::vector<std::optional<Kind>> matchHeadings(const QStringList& headings);

inline const QString UnmatchedMessage =
    QStringLiteral("No payee field matches the heading \"%1\".");
inline const QString ConflictMessage =
    QStringLiteral("The columns \"%1\" and \"%2\" both give the payee's %3.");
inline const QString NothingMatchedMessage =
    QStringLiteral("None of the columns is matched to a payee field, so there is nothing to "
                   "import.");

// What stops a matching from being imported: two columns filling one field, or no column
// matched at all. Each problem is one message.
QStringList problems(const QStringList& headings, const Matching& matching);
// The fields no column fills, by label, for the dialog to show.
QStringList unmatchedFields(const Matching& matching);

// A whole name split into surname and given names: "Surname, Given names" when there is a
// comma, otherwise "Given names Surname" (the last word is the surname).
struct SplitName {
    QString surname;
    QString firstName;
    QString secondName;
};
SplitName splitName(const QString& fullName);
// Given names split at the first space: "John Paul Lee" → "John", "Paul Lee".
SplitName splitGivenNames(const QString& givenNames);

} // namespace SheetColumns
