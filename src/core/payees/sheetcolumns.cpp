/*
 * Holds one fixed table that describes each column kind: its key, its label, the name of the payee
 * part used in conflict messages, the targets it fills, and its normalised heading synonyms. key,
 * label, fromName and claims read this table. matchHeading uses a hash built once from the keys,
 * labels and synonyms, and matchHeadings applies it to a whole heading row. problems and
 * unmatchedFields reason only in targets: two columns conflict when their kinds share a target,
 * and a payee field is unmatched while any of its targets is unfilled. splitName and
 * splitGivenNames turn one name cell into surname, first and second names.
 */
#include "core/payees/sheetcolumns.h"

#include "core/validation/fieldchecks.h"

#include <QHash>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace SheetColumns {

namespace {

// The payee fields a column can fill, for telling conflicts apart.
enum Target {
    // TSignedYear must stay last, because problems and unmatchedFields size their per-target
    // arrays as TSignedYear + 1; claims exposes these values as plain ints, e.g. TSurname is 4.
    TPayeeId,
    TPayroll,
    TTfn,
    TTitle,
    TSurname,
    TFirst,
    TSecond,
    TPrevSurname,
    TPrevFirst,
    TPrevSecond,
    TDobDay,
    TDobMonth,
    TDobYear,
    TAddress1,
    TAddress2,
    TSuburb,
    TState,
    TPostcode,
    TCountry,
    TEmail,
    TResidency,
    TBasis,
    TThreshold,
    THelp,
    TSignature,
    TSignedDay,
    TSignedMonth,
    TSignedYear,
};

// One row of the kind table; a kind with several targets, such as FullName or DateOfBirth,
// conflicts with every kind that fills any one of them.
struct KindInfo {
    Kind kind;
    const char16_t* key;
    const char16_t* label;
    // What the payee record calls the part it fills, for the conflict message.
    const char16_t* what;
    // The targets this kind fills, each one a slot that at most one column of a matching may
    // claim.
    std::initializer_list<Target> targets;
    // Further headings, already normalised, that mean this column.
    std::initializer_list<const char16_t*> synonyms;
};

// clang-format off
const std::array<KindInfo, KindCount>& table()
{
    // Entries must follow the order of Kind, because info indexes this array by the enum's value;
    // e.g. Kind::Tfn is 3, so the fourth entry must be the TFN one.
    static const std::array<KindInfo, KindCount> kinds = {{
        {Kind::Ignore, u"ignore", u"(not imported)", u"", {}, {}},
        {Kind::PayeeId, u"payee-id", u"Payee ID", u"payee ID", {TPayeeId},
         {u"payeeid", u"id", u"payeeno", u"payeenumber"}},
        {Kind::PayrollNumber, u"payroll-number", u"Payroll No", u"payroll number", {TPayroll},
         {u"payrollno", u"payrollnumber", u"employeeno", u"employeenumber", u"employeeid",
          u"empno", u"empid", u"staffno", u"staffnumber", u"staffid", u"employeepayrollno"}},
        {Kind::Tfn, u"tfn", u"TFN", u"tax file number", {TTfn},
         {u"tfn", u"taxfilenumber", u"taxfileno", u"tfnno", u"tfnnumber"}},
        {Kind::Title, u"title", u"Title", u"title", {TTitle}, {u"title", u"salutation",
         u"honorific"}},
        {Kind::Surname, u"surname", u"Surname", u"surname", {TSurname},
         {u"surname", u"familyname", u"lastname", u"sname", u"legalsurname"}},
        {Kind::FirstName, u"first-name", u"First Name", u"first given name", {TFirst},
         {u"firstname", u"givenname", u"firstgivenname", u"forename", u"first", u"fname"}},
        {Kind::SecondName, u"second-name", u"Second Name", u"second given name", {TSecond},
         {u"secondname", u"middlename", u"secondgivenname", u"2ndgivenname", u"secname",
          u"othergivennames", u"middlenames", u"othernames"}},
        {Kind::GivenNames, u"given-names", u"Given Names", u"given names", {TFirst, TSecond},
         {u"givennames", u"forenames", u"firstnames"}},
        {Kind::FullName, u"full-name", u"Full Name", u"name", {TSurname, TFirst, TSecond},
         {u"fullname", u"name", u"employeename", u"payeename", u"staffname"}},
        {Kind::PrevSurname, u"previous-surname", u"Previous Surname", u"previous surname",
         {TPrevSurname}, {u"previoussurname", u"prevsurname", u"psurname",
          u"previousfamilyname", u"previouslastname", u"formersurname", u"maidenname"}},
        {Kind::PrevFirstName, u"previous-first-name", u"Previous First Name",
         u"previous first given name", {TPrevFirst},
         {u"previousfirstname", u"prevfirstname", u"pfirstname", u"previousgivenname"}},
        {Kind::PrevSecondName, u"previous-second-name", u"Previous Second Name",
         u"previous second given name", {TPrevSecond},
         {u"previoussecondname", u"prevsecondname", u"psecname", u"previousmiddlename"}},
        {Kind::DateOfBirth, u"date-of-birth", u"Date of Birth", u"date of birth",
         {TDobDay, TDobMonth, TDobYear},
         {u"dateofbirth", u"dob", u"birthdate", u"birthday", u"born", u"dobddmmyyyy"}},
        {Kind::DobDay, u"birth-day", u"Birth Day", u"day of birth", {TDobDay},
         {u"dobday", u"dobdayno", u"birthdayno", u"dayofbirth"}},
        {Kind::DobMonth, u"birth-month", u"Birth Month", u"month of birth", {TDobMonth},
         {u"dobmonth", u"dobmonthno", u"monthofbirth"}},
        {Kind::DobYear, u"birth-year", u"Birth Year", u"year of birth", {TDobYear},
         {u"dobyear", u"dobyearno", u"yearofbirth"}},
        {Kind::Address1, u"address-1", u"Address Line 1", u"address line 1", {TAddress1},
         {u"addressline1", u"address1", u"addline1", u"address", u"streetaddress", u"street",
          u"homeaddress", u"residentialaddress"}},
        {Kind::Address2, u"address-2", u"Address Line 2", u"address line 2", {TAddress2},
         {u"addressline2", u"address2", u"addline2", u"streetaddress2"}},
        {Kind::Suburb, u"suburb", u"Suburb", u"suburb", {TSuburb},
         {u"suburb", u"suburbcity", u"suburbtown", u"town", u"city", u"locality",
          u"suburbtowncity"}},
        {Kind::State, u"state", u"State", u"state", {TState},
         {u"state", u"stateterritory", u"territory", u"st"}},
        {Kind::Postcode, u"postcode", u"Postcode", u"postcode", {TPostcode},
         {u"postcode", u"pcode", u"zip", u"zipcode", u"postalcode"}},
        {Kind::Country, u"country", u"Country", u"country", {TCountry}, {u"country"}},
        {Kind::Email, u"email", u"Email", u"e-mail address", {TEmail},
         {u"email", u"emailaddress", u"mail"}},
        {Kind::Residency, u"residency", u"Residency", u"residency", {TResidency},
         {u"residency", u"residencystatus", u"resident", u"taxresidency", u"iam",
          u"residentfortaxpurposes"}},
        {Kind::BasisOfPayment, u"basis", u"Basis of Payment", u"basis of payment", {TBasis},
         {u"basisofpayment", u"basis", u"employmenttype", u"employmentbasis",
          u"paymentbasis", u"employmentstatus"}},
        {Kind::TaxFreeThreshold, u"tax-free-threshold", u"Tax-free Threshold",
         u"tax-free threshold answer", {TThreshold},
         {u"taxfreethreshold", u"threshold", u"claimstaxfreethreshold", u"claimthreshold",
          u"taxfree", u"tft"}},
        {Kind::HelpDebt, u"help-debt", u"HELP Debt", u"HELP debt answer", {THelp},
         {u"helpdebt", u"help", u"studyloan", u"studentloan", u"hecs", u"hecsdebt",
          u"studyandtrainingloan"}},
        {Kind::SignaturePresent, u"signature", u"Signature Present", u"signature answer",
         {TSignature}, {u"signaturepresent", u"signed", u"signature", u"payeesigned"}},
        {Kind::DateSigned, u"date-signed", u"Date Signed", u"date signed",
         {TSignedDay, TSignedMonth, TSignedYear},
         {u"datesigned", u"signeddate", u"signaturedate", u"declarationdate",
          u"dateofdeclaration"}},
        {Kind::SignedDay, u"signed-day", u"Signed Day", u"day signed", {TSignedDay},
         {u"signedday", u"daysigned"}},
        {Kind::SignedMonth, u"signed-month", u"Signed Month", u"month signed", {TSignedMonth},
         {u"signedmonth", u"monthsigned"}},
        {Kind::SignedYear, u"signed-year", u"Signed Year", u"year signed", {TSignedYear},
         {u"signedyear", u"yearsigned"}},
    }};
    return kinds;
}
// clang-format on

const KindInfo& info(Kind kind)
{
    // Direct index with no search, valid only because the table's order matches Kind.
    return table()[std::size_t(kind)];
}

const QHash<QString, Kind>& headingIndex()
{
    // Built once, on first use, by a function-local static; later calls only read it.
    static const QHash<QString, Kind> index = [] {
        QHash<QString, Kind> byHeading;
        for (const KindInfo& entry : table()) {
            // Ignore is left out, so neither "ignore" nor "(not imported)" as a heading matches
            // anything here; fromName is what accepts those.
            if (entry.kind == Kind::Ignore)
                continue;
            // Keys and labels are normalised before insertion, e.g. "date-of-birth" becomes
            // "dateofbirth". When the same text is inserted again, QHash::insert keeps the last
            // kind given for it.
            byHeading.insert(normalised(QString::fromUtf16(entry.key)), entry.kind);
            byHeading.insert(normalised(QString::fromUtf16(entry.label)), entry.kind);
            // Synonyms go in as written, so they must already be in normalised form (lower case,
            // letters and digits only), or a heading can never reach them.
            for (const char16_t* synonym : entry.synonyms)
                byHeading.insert(QString::fromUtf16(synonym), entry.kind);
        }
        return byHeading;
    }();
    return index;
}

} // namespace

QString key(Kind kind)
{
    return QString::fromUtf16(info(kind).key);
}

QString label(Kind kind)
{
    return QString::fromUtf16(info(kind).label);
}

// Table order with Ignore dropped; this is the order headingsAndFieldsText lists the keys in.
const std::vector<Kind>& fieldKinds()
{
    static const std::vector<Kind> kinds = [] {
        std::vector<Kind> all;
        for (const KindInfo& entry : table()) {
            if (entry.kind != Kind::Ignore)
                all.push_back(entry.kind);
        }
        return all;
    }();
    return kinds;
}

const std::vector<Kind>& payeeFields()
{
    // Lists each name part and each whole date, but not GivenNames, FullName or the separate day,
    // month and year kinds; unmatchedFields reports only the labels of these.
    static const std::vector<Kind> fields = {
        Kind::PayeeId,        Kind::PayrollNumber,    Kind::Tfn,
        Kind::Title,          Kind::Surname,          Kind::FirstName,
        Kind::SecondName,     Kind::PrevSurname,      Kind::PrevFirstName,
        Kind::PrevSecondName, Kind::DateOfBirth,      Kind::Address1,
        Kind::Address2,       Kind::Suburb,           Kind::State,
        Kind::Postcode,       Kind::Country,          Kind::Email,
        Kind::Residency,      Kind::BasisOfPayment,   Kind::TaxFreeThreshold,
        Kind::HelpDebt,       Kind::SignaturePresent, Kind::DateSigned};
    return fields;
}

// Accepts a key or a label only, never a synonym: "Date of Birth" gives DateOfBirth, while "dob"
// gives nothing here even though matchHeading accepts it. The Ignore entry is scanned too, so
// "ignore" and "(not imported)" both give Ignore.
std::optional<Kind> fromName(const QString& name)
{
    const QString wanted = normalised(name);
    for (const KindInfo& entry : table()) {
        if (normalised(QString::fromUtf16(entry.key)) == wanted ||
            normalised(QString::fromUtf16(entry.label)) == wanted)
            return entry.kind;
    }
    // Further words for Ignore that no table entry carries, such as "skip" and "none".
    if (wanted == u"notimported" || wanted == u"skip" || wanted == u"none")
        return Kind::Ignore;
    return std::nullopt;
}

// E.g. FullName gives {4, 5, 6}, the surname, first and second name targets.
std::vector<int> claims(Kind kind)
{
    std::vector<int> targets;
    for (const Target target : info(kind).targets)
        targets.push_back(int(target));
    return targets;
}

// Drops every character that is neither a letter nor a digit, and lower-cases the rest, so "E-mail
// Address" gives "emailaddress" and an empty heading gives "".
QString normalised(const QString& heading)
{
    QString plain;
    plain.reserve(heading.size());
    for (const QChar c : heading) {
        if (c.isLetterOrNumber())
            plain.append(c.toLower());
    }
    return plain;
}

std::optional<Kind> matchHeading(const QString& heading)
{
    // "D.O.B." normalises to "dob", which is a synonym of DateOfBirth. A heading made only of
    // punctuation normalises to "", which no entry holds.
    const auto found = headingIndex().constFind(normalised(heading));
    if (found == headingIndex().constEnd())
        return std::nullopt;
    return *found;
}

std::vector<std::optional<Kind>> matchHeadings(const QStringList& headings)
{
    std::vector<std::optional<Kind>> kinds;
    for (const QString& heading : headings)
        kinds.push_back(CleanText(heading).isEmpty() ? std::optional(Kind::Ignore)
                                                     : matchHeading(heading));
    return kinds;
}

QStringList problems(const QStringList& headings, const Matching& matching)
{
    QStringList found;
    // For each target, the first column that claimed it, or -1 while none has.
    std::array<int, TSignedYear + 1> claimedBy;
    claimedBy.fill(-1);
    bool anything = false;
    for (std::size_t column = 0; column < matching.size(); ++column) {
        const Kind kind = matching[column];
        anything = anything || kind != Kind::Ignore;
        // Ignore has no targets, so it never conflicts. The first target already taken ends this
        // column's check, so a column yields at most one message. The first claimant keeps the
        // slot, so a third column on the same target is also reported against it.
        for (const Target target : info(kind).targets) {
            const int earlier = claimedBy[std::size_t(target)];
            if (earlier < 0) {
                claimedBy[std::size_t(target)] = int(column);
                continue;
            }
            // The matching may have more columns than there are headings; a missing heading is
            // shown as empty text.
            const auto heading = [&](std::size_t i) {
                return qsizetype(i) < headings.size() ? CleanText(headings[qsizetype(i)])
                                                      : QString();
            };
            // The part named is the one the second column fills, so a "Full name" beside a
            // "Surname" says "surname".
            const KindInfo* part = nullptr;
            // Finds the single-target kind for the clashing target, e.g. TSurname gives the
            // Surname entry, whose part name is "surname".
            for (const KindInfo& entry : table()) {
                if (entry.targets.size() == 1 && *entry.targets.begin() == target)
                    part = &entry;
            }
            found.append(ConflictMessage.arg(heading(std::size_t(earlier)), heading(column),
                                             QString::fromUtf16(part ? part->what : u"")));
            break;
        }
    }
    // No column matched to anything, including an empty matching, leaves nothing to import.
    if (!anything)
        found.append(NothingMatchedMessage);
    return found;
}

QStringList unmatchedFields(const Matching& matching)
{
    // One flag per target, set by every column's kind.
    std::array<bool, TSignedYear + 1> filled{};
    for (const Kind kind : matching) {
        for (const Target target : info(kind).targets)
            filled[std::size_t(target)] = true;
    }
    QStringList missing;
    // A field is listed as soon as any one of its targets is unfilled: Birth Day and Birth Month
    // columns without a Birth Year column still list "Date of Birth", while one Given Names column
    // covers both First Name and Second Name.
    for (const Kind kind : payeeFields()) {
        const auto& targets = info(kind).targets;
        if (std::any_of(targets.begin(), targets.end(),
                        [&](Target target) { return !filled[std::size_t(target)]; }))
            missing.append(label(kind));
    }
    return missing;
}

// Never fills the surname. "John" gives first "John" and an empty second name; "John Paul Lee"
// gives "John" and "Paul Lee"; an empty text gives three empty parts.
SplitName splitGivenNames(const QString& givenNames)
{
    const QString clean = CleanText(givenNames);
    const qsizetype space = clean.indexOf(u' ');
    if (space < 0)
        return {QString(), clean, QString()};
    return {QString(), clean.left(space), clean.mid(space + 1)};
}

// The first comma wins: "Citizen, John Paul" gives "Citizen", "John", "Paul", and any later commas
// stay within the given names. Without a comma, the last space separates: "John Paul Citizen"
// gives surname "Citizen" with "John" and "Paul". A single word becomes the surname alone.
SplitName splitName(const QString& fullName)
{
    const QString clean = CleanText(fullName);
    const qsizetype comma = clean.indexOf(u',');
    if (comma >= 0) {
        SplitName split = splitGivenNames(clean.mid(comma + 1));
        split.surname = CleanText(clean.left(comma));
        return split;
    }
    const qsizetype space = clean.lastIndexOf(u' ');
    if (space < 0)
        return {clean, QString(), QString()};
    SplitName split = splitGivenNames(clean.left(space));
    split.surname = clean.mid(space + 1);
    return split;
}

} // namespace SheetColumns
