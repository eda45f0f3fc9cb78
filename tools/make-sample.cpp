// Writes the bundled sample: a fortnight report of a small nursery (sample.tfnr) and the payer
// list that holds its payer (LiveTFNPayerList.mpl). Every value passes the program's field
// checks; the tool refuses to write anything that does not.
//
//     make-sample OUTPUT_FOLDER

#include "core/io/archivewriter.h"
#include "core/io/atomicfile.h"
#include "core/model/reportfile.h"
#include "core/validation/checkall.h"
#include "core/validation/fieldchecks.h"
#include "core/validation/supplierrules.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTimeZone>
#include <array>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Each payee row holds UTF-16 literals that text() turns into QStrings; an empty literal stands
// for an empty field. The two DDMMYYYY dates are checked by isDate and then cut at fixed offsets,
// so "14031992" becomes day "14", month "03" and year "1992". A row must therefore hold exactly
// eight digits there, or the checks in payeeRecord stop the tool.
struct PayeeData {
    int id;
    const char16_t* tfn;
    const char16_t* title;
    const char16_t* surname;
    const char16_t* firstName;
    const char16_t* secondName;
    const char16_t* prevSurname;
    const char16_t* prevFirstName;
    const char16_t* dob; // DDMMYYYY
    const char16_t* address1;
    const char16_t* address2;
    const char16_t* suburb;
    const char16_t* state;
    const char16_t* postcode;
    const char16_t* email;
    const char16_t* basis;
    const char16_t* residency;
    const char16_t* taxFreeThreshold;
    const char16_t* helpDebt;
    const char16_t* signedOn; // DDMMYYYY
    const char16_t* payrollNumber;
};

// These residency texts go to SetResidency unchanged and are shared by several rows below.
constexpr const char16_t* Resident = u"An Australian resident for tax purposes";
constexpr const char16_t* Foreign = u"A foreign resident for tax purposes";
constexpr const char16_t* HolidayMaker = u"A working holiday maker";

// IDs 4 and 6 belonged to payees removed from this report, as happens in real ones.
const std::array<PayeeData, 7> Payees = {{
    {1,
     u"964124329",
     u"Ms",
     u"Mitchell",
     u"Sarah",
     u"Jane",
     u"",
     u"",
     u"14031992",
     u"27 Banksia Crescent",
     u"",
     u"Parramatta",
     u"NSW",
     u"2150",
     u"sarah.mitchell@example.com.au",
     u"Full-time employment",
     Resident,
     u"1",
     u"1",
     u"11112024",
     u"BHN-0041"},
    {2,
     u"562679966",
     u"Mr",
     u"O'Connor",
     u"Liam",
     u"Patrick",
     u"",
     u"",
     u"02091985",
     u"Unit 4",
     u"118 Brunswick Street",
     u"Fitzroy",
     u"VIC",
     u"3065",
     u"liam.oconnor@example.net",
     u"Part-time employment",
     Resident,
     u"1",
     u"0",
     u"12112024",
     u"BHN-0042"},
    {3,           u"647588440",
     u"Mrs",      u"Sharma",
     u"Priya",    u"",
     u"Patel",    u"Priya",
     u"23061990", u"9 Jacaranda Drive",
     u"",         u"Toowong",
     u"QLD",      u"4066",
     u"",         u"Casual employment",
     Resident,    u"0",
     u"0",        u"12112024",
     u"BHN-0043"},
    {5,
     u"672062506",
     u"Mr",
     u"Becker",
     u"Lukas",
     u"",
     u"",
     u"",
     u"17051999",
     u"12 Smith Street",
     u"",
     u"Darwin",
     u"NT",
     u"0800",
     u"lukas.becker@example.de",
     u"Casual employment",
     HolidayMaker,
     u"0",
     u"0",
     u"13112024",
     u"BHN-0045"},
    {7,
     u"913736585",
     u"Miss",
     u"Thompson",
     u"Grace",
     u"Emily",
     u"",
     u"",
     u"08011978",
     u"3 Salamanca Place",
     u"",
     u"Battery Point",
     u"TAS",
     u"7004",
     u"grace.t@example.com.au",
     u"Labour Hire",
     Resident,
     u"1",
     u"0",
     u"14112024",
     u"BHN-0047"},
    {8,           u"245446059",
     u"Mr",       u"Kim",
     u"Daniel",   u"",
     u"",         u"",
     u"19041965", u"150 St Georges Terrace",
     u"",         u"Perth",
     u"WA",       u"6000",
     u"",         u"Superannuation or annuity income stream",
     Foreign,     u"0",
     u"0",        u"15112024",
     u"BHN-0048"},
    {9,
     u"797586252",
     u"Ms",
     u"Rahman",
     u"Aisha",
     u"",
     u"",
     u"",
     u"30111988",
     u"22 Northbourne Avenue",
     u"",
     u"Braddon",
     u"ACT",
     u"2612",
     u"aisha.rahman@example.org",
     u"Full-time employment",
     Resident,
     u"1",
     u"1",
     u"18112024",
     u"BHN-0049"},
}};

// The payer, in the order of the payer record.
struct PayerData {
    QString ref = u"BHN"_s;
    QString legalName = u"Banksia Hill Nurseries Pty Ltd"_s;
    QString tradingName = u"Banksia Hill Garden Centre"_s;
    QString abn = u"39410843405"_s;
    QString branch = u"001"_s;
    QString address1 = u"PO Box 412"_s;
    QString address2;
    QString suburb = u"Castle Hill"_s;
    QString state = u"NSW"_s;
    QString postcode = u"2154"_s;
    QString country;
    QString contactName = u"Margaret Chen"_s;
    QString contactPhone = u"02 9634 7710"_s;
    QString email = u"payroll@banksiahill.com.au"_s;
    // Chosen in the add payer dialog in Sydney: 5 July 2024, midnight local time.
    qint64 firstReportDate =
        QDateTime(QDate(2024, 7, 5), QTime(0, 0), QTimeZone(10 * 3600)).toSecsSinceEpoch();
    // The key joins ABN and branch, so an 11-digit ABN with branch "001" gives a 14-character key.
    // The report and the payer list both take it from here, which keeps the two files pointing at
    // the same payer.
    QString key() const { return abn + branch; }
};

// Reads up to the terminating null, so an empty literal gives an empty QString.
QString text(const char16_t* value)
{
    return QString::fromUtf16(value);
}

// Exits at once with status 1; main's usage error uses 2, so the two failures can be told apart.
// Any file already written stays in place.
void fail(const QString& problem)
{
    std::fprintf(stderr, "make-sample: %s\n", qPrintable(problem));
    std::exit(1);
}

void require(bool ok, const QString& what)
{
    if (!ok)
        fail(what + u" does not pass the program's checks"_s);
}

// The length test runs first so the slices never reach past the end. "30111988" is passed as year
// 1988, month 11, day 30.
bool isDate(const QString& ddmmyyyy)
{
    return ddmmyyyy.size() == 8 &&
           IsValidCalendarDate(TextToInt(ddmmyyyy.mid(4)), TextToInt(ddmmyyyy.mid(2, 2)),
                               TextToInt(ddmmyyyy.first(2)));
}

// Every field check runs before the record is built, and the first failing one ends the tool with
// a label such as "payee 5 TFN". Title, basis, residency, tax-free threshold and HELP debt are not
// checked here.
CCards payeeRecord(const PayeeData& data)
{
    const QString where = u"payee %1"_s.arg(data.id);
    require(IsValidTFN(text(data.tfn)), where + u" TFN"_s);
    // The optional names are empty for most rows, so CheckNameChars must give 0 for an empty
    // string as well; any other result is a failure.
    for (const char16_t* name :
         {data.surname, data.firstName, data.secondName, data.prevSurname, data.prevFirstName})
        require(CheckNameChars(text(name)) == 0, where + u" name"_s);
    // The payroll number is held to the address character rule.
    for (const char16_t* address : {data.address1, data.address2, data.suburb, data.payrollNumber})
        require(CheckAddressChars(text(address)) == 0, where + u" address"_s);
    require(IsValidState(text(data.state)) && IsValidPostcode(text(data.postcode)),
            where + u" state and postcode"_s);
    // E-mail is optional for payees: an empty one skips IsValidEmail, as for ids 3 and 8.
    require(text(data.email).isEmpty() || IsValidEmail(text(data.email)), where + u" e-mail"_s);
    require(isDate(text(data.dob)) && isDate(text(data.signedOn)), where + u" dates"_s);

    // The id comes from the table, not from the position, so ids 4 and 6 stay unused.
    CCards payee(data.id);
    payee.SetTfn(text(data.tfn));
    payee.SetTitle(text(data.title));
    payee.SetSurname(text(data.surname));
    payee.SetFirstName(text(data.firstName));
    payee.SetSecondName(text(data.secondName));
    payee.SetPrevSurname(text(data.prevSurname));
    payee.SetPrevFirstName(text(data.prevFirstName));
    // The flag follows the previous surname: only id 3 has one, so only it gets "1".
    payee.SetNameChanged(text(data.prevSurname).isEmpty() ? u"0"_s : u"1"_s);
    const QString dob = text(data.dob);
    payee.SetDobDay(dob.first(2));
    payee.SetDobMonth(dob.mid(2, 2));
    payee.SetDobYear(dob.mid(4));
    payee.SetAddress1(text(data.address1));
    payee.SetAddress2(text(data.address2));
    payee.SetSuburb(text(data.suburb));
    payee.SetState(text(data.state));
    payee.SetPostcode(text(data.postcode));
    payee.SetEmail(text(data.email));
    payee.SetBasisOfPayment(text(data.basis));
    payee.SetResidency(text(data.residency));
    payee.SetTaxFreeThreshold(text(data.taxFreeThreshold));
    payee.SetHelpDebt(text(data.helpDebt));
    // The record is written as signed and as already checked, with no warnings, which fits the
    // checked and reviewed counts sampleReport sets to the full payee count.
    payee.SetSignaturePresent(u"1"_s);
    const QString signedOn = text(data.signedOn);
    payee.SetSignedDay(signedOn.first(2));
    payee.SetSignedMonth(signedOn.mid(2, 2));
    payee.SetSignedYear(signedOn.mid(4));
    payee.SetPayrollNumber(text(data.payrollNumber));
    payee.SetChecked(u"Yes"_s);
    payee.SetWarningCount(u"0"_s);
    payee.SetWarningsIgnored(u"No"_s);
    return payee;
}

// Copies the payer into the report, adds fixed period and supplier details, checks ABNs and
// e-mails, adds every payee, sets the counts, and then runs the supplier rules and Check All,
// stopping the tool if any of them fails.
Report sampleReport(const PayerData& payer)
{
    Report report;
    report.SetPayerKey(payer.key());
    report.SetPayerName(payer.legalName);
    report.SetPayerTradingName(payer.tradingName);
    report.SetPayerAbn(payer.abn);
    report.SetPayerBranch(payer.branch);
    report.SetPayerAddress1(payer.address1);
    report.SetPayerAddress2(payer.address2);
    report.SetPayerSuburb(payer.suburb);
    report.SetPayerState(payer.state);
    report.SetPayerPostcode(payer.postcode);
    report.SetPayerCountry(payer.country);
    report.SetPayerContactName(payer.contactName);
    report.SetPayerContactPhone(payer.contactPhone);
    report.SetPayerEmail(payer.email);
    report.SetPayerRef(payer.ref);
    report.SetPayerFirstReportDate(payer.firstReportDate);

    // A fortnight of the payer's cycle: 20 weeks after the first report date.
    report.SetEndDate(u"22/11/2024"_s);
    report.SetFileReference(u"BHN FN 2024-24"_s);

    report.SetSupplierName(u"Harbourside Payroll Services"_s);
    report.SetSupplierAbn(u"75086754553"_s);
    report.SetSupplierStreet1(u"Level 2 45 Macquarie Street"_s);
    report.SetSupplierSuburb(u"Sydney"_s);
    report.SetSupplierState(u"NSW"_s);
    report.SetSupplierPostcode(u"2000"_s);
    report.SetSupplierPostal1(u"PO Box 1187"_s);
    report.SetSupplierPostalSuburb(u"Sydney"_s);
    report.SetSupplierPostalState(u"NSW"_s);
    report.SetSupplierPostalPostcode(u"2001"_s);
    report.SetSupplierContactName(u"David Rossi"_s);
    report.SetSupplierContactPhone(u"02 9251 3300"_s);
    report.SetSupplierFax(u"02 9251 3301"_s);
    report.SetSupplierEmail(u"lodgements@harboursidepayroll.com.au"_s);

    // Unlike a payee's e-mail, both the payer's and the supplier's must be present and valid.
    require(IsValidABN(payer.abn), u"payer ABN"_s);
    require(IsValidABN(report.GetSupplierAbn()), u"supplier ABN"_s);
    require(IsValidEmail(payer.email) && IsValidEmail(report.GetSupplierEmail()), u"e-mail"_s);

    // The highest id is 9 while the report holds 7 payees, because of the gaps at 4 and 6; taking
    // the maximum instead of the count keeps the stored highest id at 9.
    int highest = 0;
    for (const PayeeData& data : Payees) {
        report.PutPayee(payeeRecord(data));
        highest = qMax(highest, data.id);
    }
    report.SetHighestPayeeId(highest);
    // The count is read back from the report after every PutPayee, and the same number fills all
    // four count fields.
    const int count = report.PayeeCount();
    report.SetListedCount(count);
    report.SetCheckedCount(count);
    report.SetReviewedCount(count);
    report.SetPayeeCountText(QString::number(count));

    // The sample must pass the program's own checks, not just look right.
    const auto supplier = SupplierRules::check(
        SupplierRules::clean(SupplierRules::fromReport(report)), SupplierRules::AbnRule::AbnOrWpn);
    require(supplier.passed(), u"supplier details"_s);
    // Check All runs on a copy, so the report returned and written is the one built above.
    Report checked = report;
    // The check time is 9 am local time on 25 November 2024, three days after the end date. Every
    // payee must pass with no errors, and the checked count must equal the payee count.
    const QDateTime fortnightClosed(QDate(2024, 11, 25), QTime(9, 0));
    const CheckAllResult payees = CheckAllPayees(checked, fortnightClosed);
    require(payees.errorCount == 0 && payees.checkedCount == count, u"payees (Check All)"_s);
    return report;
}

// The layout is positional: a leading 1, the key, seventeen strings in the payer record's order,
// and then the first report date as a 64-bit number. The three empty strings after the ABN hold
// places for which the payer has no values; removing or reordering any entry moves every later
// field.
QByteArray payerListFile(const PayerData& payer)
{
    ArchiveWriter out;
    out.writeUInt32(1);
    out.writeString(payer.key());
    for (const QString& field :
         {payer.ref, payer.legalName, payer.tradingName, payer.abn, QString(), QString(), QString(),
          payer.branch, payer.address1, payer.address2, payer.suburb, payer.state, payer.postcode,
          payer.country, payer.contactName, payer.contactPhone, payer.email})
        out.writeString(field);
    out.writeInt64(payer.firstReportDate);
    return out.takeBytes();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // AtomicFile::write either succeeds or returns a detail, and that detail goes into the failure
    // message together with the path.
    const AtomicFile::WriteOutcome outcome = AtomicFile::write(path, bytes);
    if (!outcome.ok())
        fail(u"cannot write %1: %2"_s.arg(path, outcome.detail));
    std::printf("wrote %s\n", qPrintable(QDir::toNativeSeparators(path)));
}

} // namespace

// Exit codes: 0 when both files are written, 2 for a wrong argument count, 1 for a missing folder,
// a failed check or a failed write. The folder is never created.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "Usage: make-sample OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(args[1]);
    if (!folder.exists())
        fail(u"no folder %1"_s.arg(args[1]));
    // One payer value feeds both the report and the payer list, so their keys and first report
    // dates match. The report is written first and the payer list second.
    const PayerData payer;
    writeFile(folder.filePath(u"sample.tfnr"_s), ReportFile::write(sampleReport(payer)));
    writeFile(folder.filePath(u"LiveTFNPayerList.mpl"_s), payerListFile(payer));
    return 0;
}
