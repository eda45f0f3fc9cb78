/*
 * Rebuilds a Report from the bytes of a lodgement file. The scanner splits the bytes into records.
 * Each record is decoded into m_text and checked for a known identifier, a length of 996
 * characters and its place: five header records in order, then DATA records, with FILE-TOTAL last.
 * Each record is then passed to the step that copies its fields into the report. A structural
 * fault refuses the whole file with a detail naming the record. Anything that cannot be carried
 * over is noted in leftOut instead, and the report is still returned.
 */
#include "core/lodgement/lodgementreader.h"

#include "core/lodgement/lodgementfields.h"
#include "core/lodgement/lodgementlayout.h"
#include "core/lodgement/lodgementrecords.h"
#include "core/lodgement/lodgementscanner.h"
#include "core/lodgement/lodgementverifier.h"

using namespace Qt::StringLiterals;

namespace LodgementReader {

namespace {

using LodgementLayout::RecordType;
using namespace LodgementRecords;

Failure refusal(const QString& detail)
{
    // Every refusal carries the same message. Only the detail says what was wrong.
    return Failure{NotALodgementFileMessage, detail};
}

QString identifier(RecordType type)
{
    return QString::fromUtf16(LodgementLayout::record(type).identifier);
}

// Holds the decoded text of the record being handled and the result being built. Each step reads
// only from the record decoded just before it. run moves the result out, so each instance serves
// one read.
class Rebuild {
public:
    Result<ReadReport> run(QByteArrayView bytes);

private:
    QString value(RecordType type, int number) const
    {
        // Field `number` of the current record, numbered from 1 as in LodgementRecords.
        return LodgementFields::value(m_text, type, number);
    }
    QString dateOf(RecordType type, int number, const QString& what);
    void register1();
    void register2();
    void register3();
    void identity();
    void software();
    void payee(int number);

    QString m_text;
    ReadReport m_read;
};

QString Rebuild::dateOf(RecordType type, int number, const QString& what)
{
    const QString digits = value(type, number);
    const QString text = LodgementFields::dateText(digits);
    // When dateText gives nothing, the raw digits are noted and the report is left without that
    // date, rather than being given a wrong one.
    if (text.isEmpty())
        m_read.leftOut << u"The %1 \"%2\" is not a date; the report has none."_s.arg(what, digits);
    return text;
}

void Rebuild::register1()
{
    constexpr RecordType R = RecordType::IdentRegister1;
    // Eleven zeros are what an empty ABN is written as.
    const QString abn = value(R, R1Abn);
    m_read.report.SetSupplierAbn(abn == u"00000000000" ? QString() : abn);
    // IDENTITY later compares its end date with this one. The header order check guarantees that
    // this record is read first.
    m_read.report.SetEndDate(dateOf(R, R1EndDate, u"report end date"_s));
    m_read.report.SetSupplierGatewayId(value(R, R1GatewayId));
}

void Rebuild::register2()
{
    constexpr RecordType R = RecordType::IdentRegister2;
    Report& report = m_read.report;
    // Supplier fields are copied as LodgementFields::value returns them, with no further checks.
    report.SetSupplierName(value(R, R2Name));
    report.SetSupplierContactName(value(R, R2ContactName));
    report.SetSupplierContactPhone(value(R, R2ContactPhone));
    report.SetSupplierFax(value(R, R2Fax));
    report.SetFileReference(value(R, R2FileReference));
}

void Rebuild::register3()
{
    constexpr RecordType R = RecordType::IdentRegister3;
    Report& report = m_read.report;
    report.SetSupplierStreet1(value(R, R3Street1));
    report.SetSupplierStreet2(value(R, R3Street2));
    report.SetSupplierSuburb(value(R, R3Suburb));
    report.SetSupplierState(value(R, R3State));
    report.SetSupplierPostcode(value(R, R3Postcode));
    report.SetSupplierCountry(value(R, R3Country));
    report.SetSupplierPostal1(value(R, R3Postal1));
    report.SetSupplierPostal2(value(R, R3Postal2));
    report.SetSupplierPostalSuburb(value(R, R3PostalSuburb));
    report.SetSupplierPostalState(value(R, R3PostalState));
    report.SetSupplierPostalPostcode(value(R, R3PostalPostcode));
    report.SetSupplierPostalCountry(value(R, R3PostalCountry));
    report.SetSupplierEmail(value(R, R3Email));
}

void Rebuild::identity()
{
    constexpr RecordType R = RecordType::Identity;
    Report& report = m_read.report;
    const QString end = LodgementFields::dateText(value(R, IdEndDate));
    // The IDENTITY date is compared after conversion, but the note shows its raw digits next to
    // the date the report keeps.
    if (end != report.GetEndDate()) {
        m_read.leftOut << u"The report end date in IDENTITY (%1) differs from the one in "
                          u"IDENTREGISTER1; the report keeps %2."_s.arg(value(R, IdEndDate),
                                                                        report.GetEndDate());
    }
    // After the end date, which sets a start date of its own.
    report.SetStartDate(dateOf(R, IdStartDate, u"report start date"_s));
    const QString abn = value(R, IdAbn);
    // An ABN written as eleven zeros means none here too.
    report.SetPayerAbn(abn == u"00000000000" ? QString() : abn);
    const QString branch = value(R, IdBranch);
    report.SetPayerBranch(branch);
    report.SetPayerName(value(R, IdName));
    report.SetPayerTradingName(value(R, IdTradingName));
    report.SetPayerAddress1(value(R, IdAddress1));
    report.SetPayerAddress2(value(R, IdAddress2));
    report.SetPayerSuburb(value(R, IdSuburb));
    report.SetPayerState(value(R, IdState));
    report.SetPayerPostcode(value(R, IdPostcode));
    report.SetPayerCountry(value(R, IdCountry));
    report.SetPayerContactName(value(R, IdContactName));
    report.SetPayerContactPhone(value(R, IdContactPhone));
    report.SetPayerEmail(value(R, IdEmail));
    // The payer list knows a payer by its ABN/WPN and branch.
    if (report.GetPayerAbn().size() == 11 && branch.size() == 3)
        report.SetPayerKey(report.GetPayerAbn() + branch);
    else
        m_read.leftOut << u"The payer's ABN/WPN and branch do not make a payer list key; the "
                          u"report names no payer from the list."_s;
}

void Rebuild::software()
{
    // Field 3 of SOFTWARE is the software product. A different name is only noted, not refused.
    const QString name = value(RecordType::Software, 3);
    if (name != SoftwareName) {
        m_read.leftOut << u"The file was written by \"%1\"; lodging the report again names this "
                          u"program instead."_s.arg(name);
    }
}

void Rebuild::payee(int number)
{
    // An empty code field after LodgementFields::payee means the letter was not recognised. unread
    // reports the raw letter from the record and the field's name from the layout table.
    CCards payee = LodgementFields::payee(m_text, number);
    const auto unread = [&](int field, const QString& kept) {
        const QString letter =
            LodgementFields::raw(m_text, LodgementLayout::field(RecordType::Data, field))
                .toString();
        m_read.leftOut << u"Payee %1: the %2 code \"%3\" means nothing to the program; %4"_s.arg(
            QString::number(number),
            QString::fromUtf16(LodgementLayout::field(RecordType::Data, field).name), letter, kept);
    };
    if (payee.GetResidency().isEmpty())
        unread(DataResidency, u"the residency is left empty."_s);
    if (payee.GetBasisOfPayment().isEmpty())
        unread(DataBasis, u"the basis of payment is left empty (lodged as C)."_s);
    const QString threshold =
        LodgementFields::raw(m_text, LodgementLayout::field(RecordType::Data, DataTaxFreeThreshold))
            .toString();
    // A space is the threshold's "no answer", so an empty threshold read from a space is not
    // reported.
    if (payee.GetTaxFreeThreshold().isEmpty() && threshold != u" ")
        unread(DataTaxFreeThreshold, u"the answer is left empty."_s);
    if (payee.GetHelpDebt().isEmpty())
        unread(DataHelp, u"the answer is left empty (lodged as N)."_s);
    if (payee.GetSignaturePresent().isEmpty())
        unread(DataSignature, u"the answer is left empty (lodged as N)."_s);
    // The payee is moved into the report once its notes are made.
    m_read.report.PutPayee(std::move(payee));
}

Result<ReadReport> Rebuild::run(QByteArrayView bytes)
{
    static constexpr std::array<RecordType, 5> Headers = {
        RecordType::IdentRegister1, RecordType::IdentRegister2, RecordType::IdentRegister3,
        RecordType::Identity, RecordType::Software};
    const LodgementScanner scanner(bytes);
    // The scanner gives each record its number, from 1, its byte length and its type if the
    // identifier is known.
    const auto& records = scanner.records();
    int payees = 0;
    bool totalSeen = false;
    qsizetype countOfTotal = -1;
    for (const LodgementScanner::Record& record : records) {
        // A record of 996 bytes is read byte for byte, its columns being bytes; a longer one may
        // be this program's UTF-8 text, 996 characters long.
        if (record.length == LodgementLayout::RecordLength)
            LodgementFields::decodeBytes(scanner.bytesOf(record), m_text);
        else
            LodgementFields::decode(scanner.bytesOf(record), m_text);
        const QString where = u"record %1"_s.arg(record.number);
        // An unknown identifier is refused before the length, so a record with an unreadable start
        // is named for that.
        if (!record.type)
            return refusal(where + u" has no known record identifier"_s);
        // The length is checked on the decoded text. A 1,100-byte UTF-8 record of 996 characters
        // passes.
        if (m_text.size() != LodgementLayout::RecordLength) {
            return refusal(where + u" is %1 characters long instead of 996"_s.arg(m_text.size()));
        }
        const RecordType type = *record.type;
        const std::size_t index = std::size_t(record.number - 1);
        // Any record after FILE-TOTAL is refused, so FILE-TOTAL can only be the last record.
        if (totalSeen)
            return refusal(where + u" follows FILE-TOTAL"_s);
        // Positions 1 to 5 must hold the headers in order, and later positions only DATA or
        // FILE-TOTAL. A sixth record of IDENTITY gives "record 6 is IDENTITY among the DATA
        // records".
        if (index < Headers.size()) {
            if (type != Headers[index]) {
                return refusal(where + u" is %1 where %2 belongs"_s.arg(
                                           identifier(type), identifier(Headers[index])));
            }
        } else if (type != RecordType::Data && type != RecordType::FileTotal) {
            return refusal(where + u" is %1 among the DATA records"_s.arg(identifier(type)));
        }
        switch (type) {
        case RecordType::IdentRegister1:
            register1();
            break;
        case RecordType::IdentRegister2:
            register2();
            break;
        case RecordType::IdentRegister3:
            register3();
            break;
        case RecordType::Identity:
            identity();
            break;
        case RecordType::Software:
            software();
            break;
        case RecordType::Data:
            // Payees are numbered 1, 2, … in file order.
            payee(++payees);
            break;
        case RecordType::FileTotal:
            totalSeen = true;
            // The FILE-TOTAL count is read from field 3. Text that is not a number gives 0 and so
            // a count mismatch note.
            countOfTotal = value(type, 3).toLongLong();
            break;
        }
    }
    // This is checked after the loop. With fewer than five records no position error was found,
    // but the header set is incomplete. An empty file gives "only 0 records".
    if (records.size() < Headers.size())
        return refusal(
            u"the file has only %1 records; the header records alone are 5"_s.arg(records.size()));
    if (!totalSeen)
        m_read.leftOut << u"The file ends without its FILE-TOTAL record."_s;
    else if (countOfTotal != qsizetype(records.size()))
        m_read.leftOut << u"FILE-TOTAL says %1 records, but the file has %2."_s.arg(countOfTotal)
                              .arg(records.size());

    // The payees are numbered 1 to payees, so the highest ID is their count.
    m_read.report.SetHighestPayeeId(payees);
    m_read.report.SetPayeeCountText(QString::number(payees));
    m_read.leftOut
        << u"The payer's reference (Ref:) and first report date are not in a lodgement file."_s
        << u"Payee IDs are not in a lodgement file: the payees are numbered 1 to %1 in file "
           u"order."_s.arg(payees)
        << u"Payee titles and name-changed answers are not in a lodgement file: they are left "
           u"empty."_s
        << u"Every payee is marked not yet checked: run Check All before lodging."_s;
    return std::move(m_read);
}

} // namespace

Result<ReadReport> read(QByteArrayView bytes)
{
    // A fresh Rebuild for each call, since run moves its result out.
    return Rebuild().run(bytes);
}

Result<ReadReport> readFile(const QString& path)
{
    auto bytes = LodgementVerifier::readFile(path);
    // A failure to read the file is passed on unchanged.
    if (!bytes)
        return bytes.failure();
    return read(*bytes);
}

} // namespace LodgementReader
