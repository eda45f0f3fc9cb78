/*
 * Checks the bytes of a lodgement file against the record layout and the payee rules, and lists
 * what is wrong with each record by record number, field and columns. readFile loads the file
 * within a size limit; verify hands the bytes to a Verification, whose run takes the scanner's
 * records one at a time. For each record it checks the line breaks before it, decodes it into
 * m_text, checks its place in the header order, then its length, each field's filling and content,
 * and the checks that span fields. m_faultyFields carries the fields of the current record already
 * reported, so later checks skip them. checkEnd adds the problems of the file as a whole.
 */
#include "core/lodgement/lodgementverifier.h"

#include "core/io/filesystemerror.h"
#include "core/lodgement/lodgementfields.h"
#include "core/lodgement/lodgementlayout.h"
#include "core/lodgement/lodgementrecords.h"
#include "core/lodgement/lodgementscanner.h"
#include "core/validation/fieldchecks.h"
#include "core/validation/filereference.h"
#include "core/validation/payeerules.h"
#include "core/validation/tfncodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <bitset>

using namespace Qt::StringLiterals;

namespace LodgementVerifier {

namespace {

using LodgementLayout::Content;
using LodgementLayout::Field;
using LodgementLayout::Fill;
using LodgementLayout::RecordType;
using Scanned = LodgementScanner::Record;

constexpr int RecordLength = LodgementLayout::RecordLength;

using LodgementLayout::identifier;
// The header record types in the order they must come; checkOrder indexes this by a header's
// RecordType value, so those values must equal their positions here.
constexpr const auto& Headers = LodgementLayout::HeaderRecords;

// True for empty text as well as for text of spaces only.
bool isBlank(QStringView text)
{
    for (const QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

// The DATA field a payee rule speaks about, or 0 for a field the file does not carry.
int dataFieldOf(PayeeField field)
{
    using namespace LodgementRecords;
    switch (field) {
    case PayeeField::Tfn:
        return DataTfn;
    case PayeeField::Surname:
        return DataSurname;
    case PayeeField::FirstName:
        return DataFirstName;
    case PayeeField::SecondName:
        return DataSecondName;
    case PayeeField::PrevSurname:
        return DataPrevSurname;
    case PayeeField::PrevFirstName:
        return DataPrevFirstName;
    case PayeeField::PrevSecondName:
        return DataPrevSecondName;
    case PayeeField::DateOfBirth:
        return DataBirthDate;
    case PayeeField::Address1:
        return DataAddress1;
    case PayeeField::Address2:
        return DataAddress2;
    case PayeeField::Suburb:
        return DataSuburb;
    case PayeeField::Postcode:
        return DataPostcode;
    case PayeeField::State:
        return DataState;
    case PayeeField::Country:
        return DataCountry;
    case PayeeField::Email:
        return DataEmail;
    case PayeeField::BasisOfPayment:
        return DataBasis;
    case PayeeField::SignaturePresent:
        return DataSignature;
    case PayeeField::DateSigned:
        return DataSignedDate;
    case PayeeField::PayrollNumber:
        return DataPayrollNumber;
    case PayeeField::Residency:
        return DataResidency;
    case PayeeField::TaxFreeThreshold:
        return DataTaxFreeThreshold;
    case PayeeField::HelpDebt:
        return DataHelp;
    case PayeeField::Title:
    case PayeeField::NameChanged:
    case PayeeField::IgnoreWarnings:
        break;
    }
    return 0;
}

// Why a field's filling or content is wrong, or an empty text when it is right.
QString fieldFault(const Field& field, QStringView raw)
{
    // Checked first so that the front(), sliced() and first() calls below stay inside raw.
    if (raw.size() < field.width)
        return u"is cut short: %1 of its %2 characters are in the record"_s.arg(raw.size())
            .arg(field.width);
    // The trimmed value serves the content checks; the filling checks look at raw, spaces
    // included.
    const QString value = raw.toString().trimmed();
    switch (field.fill) {
    case Fill::Constant:
        if (raw != QStringView(field.constant))
            return u"must be %1"_s.arg(Quoted(field.constant));
        return {};
    case Fill::Spaces:
        if (!isBlank(raw))
            return u"must be blank: spaces only"_s;
        return {};
    case Fill::Alpha:
    case Fill::AlphaRight:
        if (!value.isEmpty() && raw.front() == u' ')
            return u"must start in its first column (left-justified, spaces after it)"_s;
        break;
    case Fill::AlphaLimited:
        if (!value.isEmpty() && raw.front() == u' ')
            return u"must start in its first column (left-justified, spaces after it)"_s;
        // Example: limit 3 and width 10 with "ABC    XY " fails, since the slice from column 4
        // holds "XY".
        if (!isBlank(raw.sliced(field.limit)))
            return u"may use only its first %1 of %2 characters; the rest must be spaces"_s
                .arg(field.limit)
                .arg(field.width);
        break;
    case Fill::Numeric:
    case Fill::NumericRight:
        if (field.content == Content::PayeeText)
            break; // the payee rules say what is wrong with a postcode or date signed
        if (!IsAllDigits(raw))
            return u"must be digits only, zero-filled on the left"_s;
        break;
    case Fill::Date8: {
        const QString text = LodgementFields::dateText(raw);
        // The date is passed as year, month and day from its DDMMYYYY columns; "31022024" gives
        // 2024, 2, 31 and is refused.
        if (text.isEmpty() || !IsValidCalendarDate(raw.sliced(4).toInt(), raw.sliced(2, 2).toInt(),
                                                   raw.first(2).toInt()))
            return u"must be a real date written DDMMYYYY"_s;
        return {};
    }
    case Fill::Exact:
        break;
    }

    switch (field.content) {
    case Content::None:
    case Content::PayeeText:
    case Content::RecordCount:
        return {};
    case Content::AbnOrWpn:
        if (raw == LodgementRecords::EmptyAbn)
            return u"is missing: eleven zeros stand for no ABN or WPN"_s;
        if (!IsAllDigits(raw))
            return u"must be the 11 digits of an ABN or WPN"_s;
        if (!CheckABNOrWPN(raw.toString()))
            return raw.startsWith(u"00") ? u"is not a valid WPN: its check digit does not match"_s
                                         : u"is not a valid ABN: its check digit does not match"_s;
        return {};
    case Content::Branch:
        return {};
    case Content::Text:
    case Content::Country:
        // CheckAddressChars gives the 1-based position of the first refused character, or 0 when
        // all are accepted, hence at − 1 for the quote.
        if (const int at = CheckAddressChars(value); at > 0)
            return u"contains %1, which the tax office does not accept in a name or address"_s.arg(
                Quoted(value.mid(at - 1, 1)));
        return {};
    case Content::State:
        if (!value.isEmpty() && !AustralianStates().contains(value))
            return u"must be one of %1, or blank"_s.arg(AustralianStates().join(u", "_s));
        return {};
    case Content::Postcode:
        if (!value.isEmpty() && (value.size() != 4 || !IsAllDigits(value)))
            return u"must be four digits, or blank"_s;
        return {};
    case Content::Email:
        if (!value.isEmpty() && !IsValidEmail(value))
            return u"is not an e-mail address"_s;
        return {};
    case Content::PayerEmail:
        if (value.isEmpty())
            return u"is missing: the tax office requires the payer's e-mail address"_s;
        if (!value.contains(u'@'))
            return u"has no \"@\": the tax office requires the payer's e-mail address"_s;
        if (!IsValidEmail(value))
            return u"is not an e-mail address"_s;
        return {};
    case Content::Telephone:
        for (const QChar c : value) {
            if (!(c.isDigit() || c == u' ' || c == u'(' || c == u')' || c == u'+' || c == u'-'))
                return u"may hold only digits, spaces and ( ) + -"_s;
        }
        return {};
    case Content::FileReference:
        if (!FileReference::isAcceptable(value))
            return u"may hold only letters, digits, spaces and ( ) & / ' \" - # @ < >"_s;
        return {};
    case Content::SoftwareName:
        if (value.isEmpty())
            return u"must name the software that wrote the file"_s;
        return {};
    case Content::Tfn:
        if (raw.size() != 9 || !IsAllDigits(raw))
            return u"must be nine digits: a TFN or one of the codes that stand for none"_s;
        // A substitute code is accepted as it stands; any other nine digits must pass the TFN
        // check digit.
        if (!TfnCodes::IsSubstitute(raw.toString()) && !IsValidTFN(raw.toString()))
            return u"is not a valid tax file number (its check digit does not match) nor one of "
                   u"the codes %1"_s.arg(TfnCodes::Substitutes().join(u", "_s));
        return {};
    case Content::ResidencyLetter:
        if (LodgementFields::residency(raw).isEmpty())
            return u"must be A (Australian resident), F (foreign resident) or H (working holiday "
                   u"maker)"_s;
        return {};
    case Content::BasisLetter:
        if (LodgementFields::basisOfPayment(raw).isEmpty())
            return u"must be F (full-time), P (part-time), C (casual), L (labour hire) or S "
                   u"(superannuation or annuity income stream)"_s;
        return {};
    case Content::ThresholdLetter:
        // A single space is the one answer accepted besides Y and N.
        if (raw != u" " && LodgementFields::answer(raw).isEmpty())
            return u"must be Y, N or a space"_s;
        return {};
    case Content::YesNoLetter:
        if (LodgementFields::answer(raw).isEmpty())
            return u"must be Y or N"_s;
        return {};
    }
    return {};
}

// Index of the first character at or above 0x80, or −1; on text decoded byte for byte it finds the
// first byte with its top bit set.
int nonAsciiAt(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() >= 0x80)
            return int(i);
    }
    return -1;
}

// Used once per file: run fills m_result and moves it out.
class Verification {
public:
    Verification(QByteArrayView bytes, QDate today) : m_scanner(bytes), m_today(today) {}

    LodgementVerification run();

private:
    void add(LodgementProblem problem);
    void add(const Scanned& record, const QString& field, int first, int last, QString value,
             QString rule, bool warning = false);
    void addField(const Scanned& record, const Field& field, QStringView value, QString rule,
                  bool warning = false);
    void checkBreaks(std::size_t index);
    void checkOrder(const Scanned& record);
    // False when the record's fields cannot be placed.
    bool checkLength(const Scanned& record, bool hasNonAscii);
    void checkFields(const Scanned& record);
    void checkPayee(const Scanned& record);
    void checkEnd();

    QString typeName(const Scanned& record) const
    {
        return record.type ? identifier(*record.type) : u"unknown"_s;
    }

    LodgementScanner m_scanner;
    QDate m_today;
    LodgementVerification m_result;
    // Reused for every record; its columns match the file's bytes only for a record of the exact
    // length.
    QString m_text; // the record being checked, as characters
    // Bit i stands for field i + 1 of the current record, set once that field has a problem; it is
    // cleared at the start of each record's field checks.
    std::bitset<32> m_faultyFields;
    std::size_t m_expected = 0; // index into Headers; Headers.size() once DATA may follow
    bool m_totalSeen = false;
    // Null until an IDENTREGISTER1 record has been checked; the IDENTITY end date is compared with
    // it.
    QString m_registerEndDate;
    QString m_identityDates;
    // Counts the DATA records whose fields were checked, from 1.
    int m_payeeNumber = 0;
};

// Every error is counted even when no longer listed; warnings are listed but not counted as
// errors. Once the list is full, each further problem only raises unlisted.
void Verification::add(LodgementProblem problem)
{
    if (!problem.warning)
        ++m_result.errorCount;
    if (qsizetype(m_result.problems.size()) >= MaxListedProblems) {
        ++m_result.unlisted;
        return;
    }
    m_result.problems.push_back(std::move(problem));
}

void Verification::add(const Scanned& record, const QString& field, int first, int last,
                       QString value, QString rule, bool warning)
{
    add({record.number, typeName(record), field, first, last, std::move(value), std::move(rule),
         warning});
}

void Verification::addField(const Scanned& record, const Field& field, QStringView value,
                            QString rule, bool warning)
{
    add(record, QString::fromUtf16(field.name), field.first, field.last(), value.toString(),
        std::move(rule), warning);
}

// Line-break bytes before the first record belong to it, at columns 1 to n; any later ones are
// laid on the previous record, just after its end. Example: after a 996-byte record, two break
// bytes are columns 997–998. The column is capped at twice the record length to keep it within
// int.
void Verification::checkBreaks(std::size_t index)
{
    const auto& records = m_scanner.records();
    const Scanned& record = records[index];
    if (record.breakBefore == 0)
        return;
    if (index == 0) {
        add(record, u"Record separator"_s, 1, int(record.breakBefore), {},
            u"the file starts with %1 line-break bytes; the first record must start at its "
            u"first byte"_s.arg(record.breakBefore));
        return;
    }
    const Scanned& previous = records[index - 1];
    const int first = int(qMin<qsizetype>(previous.length, RecordLength * 2)) + 1;
    add(previous, u"Record separator"_s, first, first + int(record.breakBefore) - 1, {},
        u"a line break follows this record; records must follow one another with no separator"_s);
}

void Verification::checkOrder(const Scanned& record)
{
    // An unrecognised record is named by its first 17 characters and gets no further checks in
    // run.
    if (!record.type) {
        add(record, u"Record identifier"_s, 1, 17, m_text.left(17).trimmed(),
            u"the record does not start with \"996\" and one of the identifiers IDENTREGISTER1, "
            u"IDENTREGISTER2, IDENTREGISTER3, IDENTITY, SOFTWARE, DATA, FILE-TOTAL"_s);
        return;
    }
    const RecordType type = *record.type;
    const Field& id = LodgementLayout::field(type, 2);
    const auto outOfPlace = [&](const QString& rule) {
        add(record, QString::fromUtf16(id.name), 1, id.last(), identifier(type), rule);
    };
    // Once FILE-TOTAL has been seen, every later record is out of place whatever its type.
    if (m_totalSeen) {
        outOfPlace(u"a record follows FILE-TOTAL, which must be the last record"_s);
        return;
    }
    if (type == RecordType::FileTotal) {
        m_totalSeen = true;
        // If DATA has already come, m_expected equals the header count and nothing is listed here.
        for (std::size_t i = m_expected; i < Headers.size(); ++i)
            outOfPlace(u"the %1 record is missing before this one"_s.arg(identifier(Headers[i])));
        return;
    }
    if (type == RecordType::Data) {
        for (std::size_t i = m_expected; i < Headers.size(); ++i)
            outOfPlace(u"the %1 record is missing before this one"_s.arg(identifier(Headers[i])));
        // Missing headers are reported on the first DATA record only, since m_expected now says
        // all headers are past.
        m_expected = Headers.size();
        return;
    }
    const std::size_t at = std::size_t(type);
    // A header at or before the last one seen is either a repeat or one coming after DATA, told
    // apart by whether DATA has begun.
    if (at < m_expected) {
        outOfPlace(m_expected == Headers.size()
                       ? u"a header record among the DATA records: it belongs before them"_s
                       : u"a second %1 record, or one out of order"_s.arg(identifier(type)));
        return;
    }
    // Example: expecting position 1 and finding position 3 reports positions 1 and 2 missing and
    // expects 4 next.
    for (std::size_t i = m_expected; i < at; ++i)
        outOfPlace(u"the %1 record is missing before this one"_s.arg(identifier(Headers[i])));
    m_expected = at + 1;
}

bool Verification::checkLength(const Scanned& record, bool hasNonAscii)
{
    // Clamped so that a huge record still fits the int columns of a problem.
    const int length = int(qMin<qsizetype>(record.length, INT_MAX));
    if (record.length == RecordLength)
        return true;
    // A record longer in bytes but exactly one record long once decoded as UTF-8: its fields can
    // still be placed by character. Each field holding such text is named with the bytes it added,
    // e.g. one "é" takes two bytes, so grown is 1.
    if (hasNonAscii && m_text.size() == RecordLength && record.type) {
        // Text that grew in UTF-8: name each field that did.
        for (const Field& field : LodgementLayout::record(*record.type).fields) {
            const QStringView raw = LodgementFields::raw(m_text, field);
            if (nonAsciiAt(raw) < 0)
                continue;
            const qsizetype grown = raw.toUtf8().size() - raw.size();
            addField(record, field, LodgementFields::value(m_text, field),
                     u"holds text outside ASCII, which takes %1 more %2 in the file: the "
                     u"record is %3 bytes long instead of 996"_s.arg(grown)
                         .arg(grown == 1 ? u"byte"_s : u"bytes"_s)
                         .arg(length));
        }
        return true;
    }
    // Any other wrong length leaves the columns unknown, so the record's fields are not checked.
    if (record.length < RecordLength) {
        add(record, u"Record"_s, 1, length, {},
            u"the record is cut short: %1 bytes instead of 996"_s.arg(length));
    } else {
        add(record, u"Record"_s, 1, length, {},
            u"the record is %1 bytes long instead of 996"_s.arg(length));
    }
    return false;
}

void Verification::checkFields(const Scanned& record)
{
    m_faultyFields.reset();
    const auto& fields = LodgementLayout::record(*record.type).fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        const QStringView raw = LodgementFields::raw(m_text, field);
        QString fault;
        // In a record of the exact length any byte at or above 0x80 is a fault; in a grown record
        // the field was named by checkLength, so it is only marked faulty here.
        if (const int at = nonAsciiAt(raw); at >= 0) {
            // Already named when the record grew; a 996-byte record still may not carry it.
            if (record.length == RecordLength)
                fault = u"holds the byte 0x%1, outside ASCII, which the tax office does not "
                        u"accept"_s.arg(uint(raw[at].unicode()), 2, 16, QChar(u'0'));
            else
                m_faultyFields.set(i);
        } else {
            fault = fieldFault(field, raw);
        }
        if (!fault.isEmpty()) {
            m_faultyFields.set(i);
            // Text fields are shown trimmed; others are shown raw so that their padding can be
            // seen.
            const bool text = field.fill == Fill::Alpha || field.fill == Fill::AlphaLimited ||
                              field.fill == Fill::AlphaRight;
            addField(record, field, text ? LodgementFields::value(m_text, field) : raw,
                     std::move(fault));
        }
    }
    if (*record.type == RecordType::IdentRegister1) {
        m_registerEndDate =
            LodgementFields::value(m_text, RecordType::IdentRegister1, LodgementRecords::R1EndDate);
    } else if (*record.type == RecordType::Identity) {
        using namespace LodgementRecords;
        const QString start = LodgementFields::value(m_text, RecordType::Identity, IdStartDate);
        const QString end = LodgementFields::value(m_text, RecordType::Identity, IdEndDate);
        const Field& endField = LodgementLayout::field(RecordType::Identity, IdEndDate);
        // Skipped when no IDENTREGISTER1 has been checked yet or when the end date already had a
        // fault of its own.
        if (!m_registerEndDate.isNull() && end != m_registerEndDate &&
            !m_faultyFields.test(IdEndDate - 1)) {
            addField(record, endField, end,
                     u"differs from the report end date in IDENTREGISTER1 (%1)"_s.arg(
                         m_registerEndDate));
        }
        // fromString gives an invalid date on malformed text, so start and end are compared only
        // when both parse.
        const QDate startDate = QDate::fromString(start, u"ddMMyyyy"_s);
        const QDate endDate = QDate::fromString(end, u"ddMMyyyy"_s);
        if (startDate.isValid() && endDate.isValid() && startDate > endDate) {
            addField(record, LodgementLayout::field(RecordType::Identity, IdStartDate), start,
                     u"the report start date is later than its end date"_s);
        }
    } else if (*record.type == RecordType::FileTotal) {
        // Field 3 holds the record count, so its bit is 2; the count is compared with every record
        // the scanner found, FILE-TOTAL and unrecognised records included.
        const Field& count = LodgementLayout::field(RecordType::FileTotal, 3);
        const QStringView raw = LodgementFields::raw(m_text, count);
        const int found = int(m_scanner.records().size());
        if (!m_faultyFields.test(2) && raw.toInt() != found) {
            addField(record, count, raw,
                     u"says %1 records, but the file has %2"_s.arg(raw.toInt()).arg(found));
        }
    } else if (*record.type == RecordType::Data) {
        checkPayee(record);
    }
}

void Verification::checkPayee(const Scanned& record)
{
    // The payee is read from the decoded record and numbered for the messages.
    const CCards payee = LodgementFields::payee(m_text, ++m_payeeNumber);
    const PayeeRules::PreparedPayee prepared(payee, m_today);
    for (const PayeeRules::Rule& rule : PayeeRules::Table()) {
        if (!rule.inLodgementFile)
            continue;
        const int number = dataFieldOf(rule.field);
        Q_ASSERT(number > 0); // a rule judged from the file is about a field the file has
        // Fields with a layout fault are not judged again by the rules.
        if (m_faultyFields.test(std::size_t(number - 1)))
            continue;
        if (!PayeeRules::Fails(rule, prepared, PayeeRules::Side::CheckAll))
            continue;
        // Marking the field means a later rule about the same field is skipped, so each field gets
        // at most one rule's reason.
        m_faultyFields.set(std::size_t(number - 1));
        // A warning goes through add without raising errorCount.
        const bool warning = rule.checkAll == PayeeRules::Severity::Warning;
        QString reason = PayeeRules::Reason(rule, prepared);
        if (warning)
            reason += u" (a warning: accepted when the payee was saved with warnings ignored)"_s;
        const Field& field = LodgementLayout::field(RecordType::Data, number);
        addField(record, field, LodgementFields::value(m_text, field), std::move(reason), warning);
    }
}

void Verification::checkEnd()
{
    const auto& records = m_scanner.records();
    // An empty file is reported as a problem of record 1, the IDENTREGISTER1 that should have come
    // first.
    if (records.empty()) {
        add({1,
             u"IDENTREGISTER1"_s,
             u"Record"_s,
             1,
             RecordLength,
             {},
             u"the file is empty: it has no records"_s});
        return;
    }
    const Scanned& last = records.back();
    if (m_scanner.trailingBreak() > 0) {
        // Columns are placed as in checkBreaks: just past the last record.
        const int first = int(qMin<qsizetype>(last.length, RecordLength * 2)) + 1;
        add(last, u"Record separator"_s, first, first + int(m_scanner.trailingBreak()) - 1, {},
            u"the file ends with a line break after its last record; nothing may follow it"_s);
    }
    if (!m_totalSeen) {
        // Laid on the record number that would follow the last one.
        add({int(records.size()) + 1,
             identifier(RecordType::FileTotal),
             u"Record"_s,
             1,
             RecordLength,
             {},
             u"the file ends without its FILE-TOTAL record"_s});
    }
}

LodgementVerification Verification::run()
{
    const auto& records = m_scanner.records();
    m_result.records = int(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Scanned& record = records[i];
        // Breaks are checked before the unknown-type skip below, so they are reported for every
        // record.
        checkBreaks(i);
        bool hasNonAscii = false;
        const QByteArrayView bytes = m_scanner.bytesOf(record);
        // A record of the right length is read byte for byte, so that its columns are bytes;
        // any other is tried as UTF-8 text, to find the field that grew.
        if (record.length == RecordLength)
            LodgementFields::decodeBytes(bytes, m_text, &hasNonAscii);
        else
            LodgementFields::decode(bytes, m_text, &hasNonAscii);
        checkOrder(record);
        if (!record.type)
            continue;
        // Taken after the break and order checks, so the sort below covers only this record's
        // length and field problems, whose record numbers are all the same.
        const std::size_t firstOfRecord = m_result.problems.size();
        if (checkLength(record, hasNonAscii))
            checkFields(record);
        // A record's problems in column order, whichever check found them.
        std::stable_sort(
            m_result.problems.begin() + qsizetype(firstOfRecord), m_result.problems.end(),
            [](const auto& a, const auto& b) { return a.record == b.record && a.first < b.first; });
    }
    checkEnd();
    // The result is moved out, so run is not to be called again on the same object.
    return std::move(m_result);
}

} // namespace

LodgementVerification verify(QByteArrayView bytes, QDate today)
{
    return Verification(bytes, today).run();
}

Result<QByteArray> readFile(const QString& path)
{
    // A path that exists but is not a regular file is refused before it is opened.
    const QFileInfo info(path);
    // A device or a pipe is no lodgement file, and reading one might never end.
    if (info.exists() && !info.isFile()) {
        return Failure{
            u"The lodgement file cannot be read."_s,
            u"%1: %2"_s.arg(QDir::toNativeSeparators(path), FileSystemError::NotRegularFile),
            FailureKind::FileError};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Failure{u"The lodgement file cannot be opened."_s,
                       u"%1: %2"_s.arg(QDir::toNativeSeparators(path), file.errorString()),
                       info.exists() ? FailureKind::FileError : FailureKind::NotFound};
    }
    // The size is checked before reading, so a very large file is never read into memory.
    if (file.size() > MaxFileSize) {
        return Failure{u"The file is far too large to be a lodgement file."_s,
                       u"%1 bytes"_s.arg(file.size()), FailureKind::FileError};
    }
    QByteArray bytes = file.readAll();
    // The bytes actually read are checked again against the limit, along with any read error.
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxFileSize) {
        return Failure{u"The lodgement file cannot be read."_s,
                       u"%1: %2"_s.arg(QDir::toNativeSeparators(path), file.errorString()),
                       FailureKind::FileError};
    }
    return bytes;
}

// Only a read failure becomes a Failure; faults in the file's content come back inside the
// verification.
Result<LodgementVerification> verifyFile(const QString& path, QDate today)
{
    auto bytes = readFile(path);
    if (!bytes)
        return bytes.failure();
    return verify(*bytes, today);
}

} // namespace LodgementVerifier
