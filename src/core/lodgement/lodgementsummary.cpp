/*
 * Builds the summary text from fields of built records, read back by field number from each
 * RecordBuilder, so its values are the same characters that are lodged. Two constant tables drive
 * it: HeaderLines pairs each supplier and payer label with a record and field, and PayeeLines does
 * the same for a DATA record. The body grows by appends, and complete() puts the heading in front.
 * The headings each part adds assume this order: supplier and payer first, then payees, then the
 * count.
 */
#include "core/lodgement/lodgementsummary.h"

#include "core/lodgement/lodgementrecords.h"

#include <algorithm>
#include <array>

namespace {

using namespace LodgementRecords;

// These values index the records array in addSupplierAndPayer, so their order must match it, from
// Register1 at 0 to Identity at 3.
enum class Source { Register1, Register2, Register3, Identity };

struct HeaderLine {
    QStringView label;
    Source source;
    int field;
    // Set only for the supplier name, supplier e-mail, and payer business and trading names; every
    // other value keeps its padding.
    bool trimmed; // trailing spaces removed
};

// Supplier lines, then payer lines. The first payer label opens the payer part.
constexpr std::array<HeaderLine, 36> HeaderLines = {{
    {u"\r\nSupplier ABN = \t", Source::Register1, R1Abn, false},
    {u"\r\nReport end date = \t", Source::Register1, R1EndDate, false},
    {u"\r\nATO Corporate Gateway ID = \t", Source::Register1, R1GatewayId, false},
    {u"\r\nSupplier name = \t", Source::Register2, R2Name, true},
    {u"\r\nSupplier contact name = \t", Source::Register2, R2ContactName, false},
    {u"\r\nSupplier contact telephone = \t", Source::Register2, R2ContactPhone, false},
    {u"\r\nSupplier facsimile = \t", Source::Register2, R2Fax, false},
    {u"\r\nSupplier file reference = \t", Source::Register2, R2FileReference, false},
    {u"\r\nStreet address line 1 = \t", Source::Register3, R3Street1, false},
    {u"\r\nStreet address line 2 = \t", Source::Register3, R3Street2, false},
    {u"\r\nSuburb, town or city = \t", Source::Register3, R3Suburb, false},
    {u"\r\nState or territory = \t", Source::Register3, R3State, false},
    {u"\r\nPostcode = \t", Source::Register3, R3Postcode, false},
    {u"\r\nCountry = \t", Source::Register3, R3Country, false},
    {u"\r\nPostal address line 1 = \t", Source::Register3, R3Postal1, false},
    {u"\r\nPostal address line 2 = \t", Source::Register3, R3Postal2, false},
    {u"\r\nSuburb, town or city = \t", Source::Register3, R3PostalSuburb, false},
    {u"\r\nState or territory = \t", Source::Register3, R3PostalState, false},
    {u"\r\nPostcode = \t", Source::Register3, R3PostalPostcode, false},
    {u"\r\nCountry = \t", Source::Register3, R3PostalCountry, false},
    {u"\r\nSupplier E-mail = \t", Source::Register3, R3Email, true},
    {u"\r\n\r\nPayer Details.\r\n\r\nReport start date = \t", Source::Identity, IdStartDate, false},
    {u"\r\nReport end date = \t", Source::Identity, IdEndDate, false},
    {u"\r\nPayer ABN or WPN = \t", Source::Identity, IdAbn, false},
    {u"\r\nBranch Number = \t", Source::Identity, IdBranch, false},
    {u"\r\nPayer business name = \t", Source::Identity, IdName, true},
    {u"\r\nPayer trading name = \t", Source::Identity, IdTradingName, true},
    {u"\r\nPayer address line 1 = \t", Source::Identity, IdAddress1, false},
    {u"\r\nPayer address line 2 = \t", Source::Identity, IdAddress2, false},
    {u"\r\nSuburb, town or city = \t", Source::Identity, IdSuburb, false},
    {u"\r\nState or territory = \t", Source::Identity, IdState, false},
    {u"\r\nPostcode = \t", Source::Identity, IdPostcode, false},
    {u"\r\nCountry = \t", Source::Identity, IdCountry, false},
    {u"\r\nContact name = \t", Source::Identity, IdContactName, false},
    {u"\r\nContact telephone = \t", Source::Identity, IdContactPhone, false},
    {u"\r\nContact email = \t", Source::Identity, IdEmail, false},
}};

struct PayeeLine {
    QStringView label;
    int field;
};

// The order differs from the record's: Email comes after Country and before the payroll number,
// while the record lodges it after HELP.
constexpr std::array<PayeeLine, 22> PayeeLines = {{
    {u"\r\nPayee TFN = \t", DataTfn},
    {u"\r\nPayee surname = \t", DataSurname},
    {u"\r\nPayee first name = \t", DataFirstName},
    {u"\r\nPayee second name = \t", DataSecondName},
    {u"\r\nPayee previous surname = \t", DataPrevSurname},
    {u"\r\nPayee previous first name = \t", DataPrevFirstName},
    {u"\r\nPayee previous second name = \t", DataPrevSecondName},
    {u"\r\nPayee date of birth = \t", DataBirthDate},
    {u"\r\nPayee address line 1 = \t", DataAddress1},
    {u"\r\nPayee address line 2 = \t", DataAddress2},
    {u"\r\nSuburb, town or city = \t", DataSuburb},
    {u"\r\nState or territory = \t", DataState},
    {u"\r\nPostcode = \t", DataPostcode},
    {u"\r\nCountry = \t", DataCountry},
    {u"\r\nEmail = \t", DataEmail},
    {u"\r\nPayee payroll number = \t", DataPayrollNumber},
    {u"\r\nResidency status = \t", DataResidency},
    {u"\r\nBasis of payment  = \t", DataBasis},
    {u"\r\nTax free threshold claimed = \t", DataTaxFreeThreshold},
    {u"\r\nHELP indicator = \t", DataHelp},
    {u"\r\nPayee Signature Present = \t", DataSignature},
    {u"\r\nDate declaration signed = \t", DataSignedDate},
}};

// Removes only spaces, not tabs; an all-space value gives an empty view.
QStringView trimTrailingSpaces(QStringView value)
{
    qsizetype end = value.size();
    while (end > 0 && value[end - 1] == u' ')
        --end;
    return value.first(end);
}

} // namespace

void LodgementSummary::addLine(QStringView label, QStringView value)
{
    // Each label starts with its own line break, so lines are joined with no separator.
    m_body.append(label);
    m_body.append(value);
}

void LodgementSummary::addSupplierAndPayer(const RecordBuilder& register1,
                                           const RecordBuilder& register2,
                                           const RecordBuilder& register3,
                                           const RecordBuilder& identity)
{
    const std::array<const RecordBuilder*, 4> records = {&register1, &register2, &register3,
                                                         &identity};
    m_body.append(u"Supplier Details.\r\n");
    for (const HeaderLine& line : HeaderLines) {
        // The value is a view into the builder, and appending it gives m_body its own copy.
        const QStringView value = records[std::size_t(line.source)]->field(line.field);
        addLine(line.label, line.trimmed ? trimTrailingSpaces(value) : value);
    }
    // Ends the payer part with the heading for the payee blocks that addPayee adds.
    m_body.append(u"\r\n\r\nPayee Details.");
}

void LodgementSummary::addPayee(int number, const RecordBuilder& data)
{
    // A block for every payee of a large report: measured first and written in one go.
    std::array<QStringView, PayeeLines.size()> values;
    // The 22 labels and values are measured first, so the body grows once per payee instead of 44
    // times.
    qsizetype length = 0;
    for (std::size_t i = 0; i < PayeeLines.size(); ++i) {
        values[i] = data.field(PayeeLines[i].field);
        length += PayeeLines[i].label.size() + values[i].size();
    }
    m_body.append(u"\r\n\r\nPayee No. ");
    m_body.append(QString::number(number));
    // The payee number goes in through append; only the label and value part is written through
    // the pointer below.
    const qsizetype at = m_body.size();
    m_body.resize(at + length);
    // QChar is 16 bits, so the QString's buffer is written as char16_t. The pointer is taken after
    // resize, because resize may move the buffer.
    char16_t* out = reinterpret_cast<char16_t*>(m_body.data()) + at;
    for (std::size_t i = 0; i < PayeeLines.size(); ++i) {
        // Each copy returns the position after it, so out ends exactly at at + length and fills
        // the space resize made.
        out = std::copy_n(PayeeLines[i].label.utf16(), PayeeLines[i].label.size(), out);
        out = std::copy_n(values[i].utf16(), values[i].size(), out);
    }
    // Each block ends with one line break, and the next block's "Payee No." heading adds two more
    // before it.
    m_body.append(u"\r\n");
}

void LodgementSummary::addPayeeCount(int payeeCount)
{
    // Added after the payee blocks; payeeCount is the caller's number, not a count of the blocks
    // added.
    m_body.append(u"\r\nNumber of Payees = \t");
    m_body.append(QString::number(payeeCount));
}

QString LodgementSummary::complete(QString body, const QString& lodgementPath,
                                   const QString& generatedAt)
{
    // The heading needs the file name and the generation time, so it is put in front of the body
    // rather than appended. LodgementStream sends it first, with an empty body.
    const QString heading = QStringLiteral("Summary of TFNDEC Report.\r\n\r\nFile Name = ") +
                            lodgementPath + QStringLiteral("\r\n\r\nFile Generated = ") +
                            generatedAt + QStringLiteral("\r\n\r\n");
    // body is taken by value, so the caller's own string is not changed.
    body.prepend(heading);
    return body;
}
