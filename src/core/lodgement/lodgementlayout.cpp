/*
 * Describes the fixed field layout of each record type as constexpr tables built with three small
 * helpers. A compile-time check proves that every table covers columns 1 to 996 without gap or
 * overlap. Records indexes the tables by RecordType, so record() and field() are plain array
 * lookups. typeAt recognises a record, whether given as bytes or as text, by comparing its first
 * units with "996" followed by each known identifier.
 */
#include "core/lodgement/lodgementlayout.h"

#include <array>

namespace LodgementLayout {

namespace {

using C = Content;
using F = Fill;

// A field written as its given text. It has no content check.
constexpr Field constant(const char16_t* name, int first, int width, const char16_t* text)
{
    return {name, first, width, F::Constant, C::None, text};
}

// Every filler carries the same name, "Filler", and is written as spaces.
constexpr Field blank(int first, int width)
{
    return {u"Filler", first, width, F::Spaces};
}

// An A(n/k) field. For telephone, width 15 and limit 12 give at most 12 characters followed by at
// least 3 spaces.
constexpr Field limited(const char16_t* name, int first, int width, int limit, Content content)
{
    return {name, first, width, F::AlphaLimited, content, nullptr, limit};
}

// Each field starts where the previous one ends: 1+3=4, 4+14=18, 18+11=29. The closing filler runs
// from 61 to 61+936-1=996. The end date and gateway ID keep Content::None, so only their filling
// applies.
constexpr std::array<Field, 11> Register1 = {{
    constant(u"Record length", 1, 3, u"996"),
    constant(u"Record identifier", 4, 14, u"IDENTREGISTER1"),
    {u"Supplier ABN/WPN", 18, 11, F::Exact, C::AbnOrWpn},
    constant(u"Run type", 29, 1, u"P"),
    {u"Report end date", 30, 8, F::Date8},
    constant(u"Data type", 38, 1, u"T"),
    constant(u"Type of report", 39, 1, u"D"),
    constant(u"Medium", 40, 1, u"P"),
    constant(u"Format version", 41, 10, u"FTFNDV04.0"),
    {u"Gateway user ID", 51, 10, F::Alpha},
    blank(61, 936),
}};

// Telephone and fax use only 12 of their 15 columns. The filler runs from 302 to 996.
constexpr std::array<Field, 8> Register2 = {{
    constant(u"Record length", 1, 3, u"996"),
    constant(u"Record identifier", 4, 14, u"IDENTREGISTER2"),
    {u"Supplier name", 18, 200, F::Alpha, C::Text},
    {u"Supplier contact name", 218, 38, F::Alpha, C::Text},
    limited(u"Supplier contact telephone", 256, 15, 12, C::Telephone),
    limited(u"Supplier fax", 271, 15, 12, C::Telephone),
    {u"File reference", 286, 16, F::Alpha, C::FileReference},
    blank(302, 695),
}};

// The street and postal addresses have the same widths: 38, 38, 27, 3, 4 and 20. The postal block
// therefore starts at 128+20=148.
constexpr std::array<Field, 16> Register3 = {{
    constant(u"Record length", 1, 3, u"996"),
    constant(u"Record identifier", 4, 14, u"IDENTREGISTER3"),
    {u"Supplier street address line 1", 18, 38, F::Alpha, C::Text},
    {u"Supplier street address line 2", 56, 38, F::Alpha, C::Text},
    {u"Supplier street suburb", 94, 27, F::Alpha, C::Text},
    {u"Supplier street state", 121, 3, F::Alpha, C::State},
    {u"Supplier street postcode", 124, 4, F::Alpha, C::Postcode},
    {u"Supplier street country", 128, 20, F::Alpha, C::Country},
    {u"Supplier postal address line 1", 148, 38, F::Alpha, C::Text},
    {u"Supplier postal address line 2", 186, 38, F::Alpha, C::Text},
    {u"Supplier postal suburb", 224, 27, F::Alpha, C::Text},
    {u"Supplier postal state", 251, 3, F::Alpha, C::State},
    {u"Supplier postal postcode", 254, 4, F::Alpha, C::Postcode},
    {u"Supplier postal country", 258, 20, F::Alpha, C::Country},
    {u"Supplier e-mail", 278, 76, F::Alpha, C::Email},
    blank(354, 643),
}};

// The payer e-mail is PayerEmail, which must be present, while the supplier e-mail is Email, which
// may be blank.
constexpr std::array<Field, 18> Identity = {{
    constant(u"Record length", 1, 3, u"996"),
    constant(u"Record identifier", 4, 8, u"IDENTITY"),
    {u"Report start date", 12, 8, F::Date8},
    {u"Report end date", 20, 8, F::Date8},
    {u"Payer ABN/WPN", 28, 11, F::Exact, C::AbnOrWpn},
    {u"Payer branch", 39, 3, F::NumericRight, C::Branch},
    {u"Payer name", 42, 200, F::Alpha, C::Text},
    {u"Payer trading name", 242, 200, F::Alpha, C::Text},
    {u"Payer address line 1", 442, 38, F::Alpha, C::Text},
    {u"Payer address line 2", 480, 38, F::Alpha, C::Text},
    {u"Payer suburb", 518, 27, F::Alpha, C::Text},
    {u"Payer state", 545, 3, F::Alpha, C::State},
    {u"Payer postcode", 548, 4, F::Alpha, C::Postcode},
    {u"Payer country", 552, 20, F::Alpha, C::Country},
    {u"Payer contact name", 572, 38, F::Alpha, C::Text},
    limited(u"Payer contact telephone", 610, 15, 12, C::Telephone),
    {u"Payer e-mail", 625, 76, F::Alpha, C::PayerEmail},
    blank(701, 296),
}};

constexpr std::array<Field, 4> Software = {{
    constant(u"Record length", 1, 3, u"996"),
    constant(u"Record identifier", 4, 8, u"SOFTWARE"),
    {u"Software product", 12, 80, F::Alpha, C::SoftwareName},
    blank(92, 905),
}};

// All text fields are PayeeText and are left to the payee rules. The one-column codes sit at
// columns 296 to 299 and 376, and the TFN and date of birth are Exact, so nothing pads them.
constexpr std::array<Field, 25> Data = {{
    constant(u"Record length", 1, 3, u"996"),
    constant(u"Record identifier", 4, 4, u"DATA"),
    {u"TFN", 8, 9, F::Exact, C::Tfn},
    {u"Surname", 17, 30, F::Alpha, C::PayeeText},
    {u"First Given Name", 47, 15, F::Alpha, C::PayeeText},
    {u"2nd Given Name", 62, 15, F::Alpha, C::PayeeText},
    {u"Previous Surname", 77, 30, F::Alpha, C::PayeeText},
    {u"Previous First Given Name", 107, 15, F::Alpha, C::PayeeText},
    {u"Previous 2nd Given Name", 122, 15, F::Alpha, C::PayeeText},
    {u"Date of Birth", 137, 8, F::Exact, C::PayeeText},
    {u"Address Line 1", 145, 38, F::Alpha, C::PayeeText},
    {u"Address Line 2", 183, 38, F::Alpha, C::PayeeText},
    {u"Suburb", 221, 27, F::Alpha, C::PayeeText},
    {u"State", 248, 3, F::Alpha, C::PayeeText},
    {u"Postcode", 251, 4, F::Numeric, C::PayeeText},
    {u"Country", 255, 20, F::Alpha, C::PayeeText},
    {u"Employee/Payroll No", 275, 21, F::AlphaRight, C::PayeeText},
    {u"Residency", 296, 1, F::Exact, C::ResidencyLetter},
    {u"Basis of Payment", 297, 1, F::Exact, C::BasisLetter},
    {u"Tax-free threshold", 298, 1, F::Exact, C::ThresholdLetter},
    {u"HELP debt", 299, 1, F::Exact, C::YesNoLetter},
    {u"Email", 300, 76, F::Alpha, C::PayeeText},
    {u"Payee Signature Present", 376, 1, F::Exact, C::YesNoLetter},
    {u"Date Signed", 377, 8, F::Numeric, C::PayeeText},
    blank(385, 612),
}};

// N(8) fills from the right with zeros, so 13 records are written as "00000013".
constexpr std::array<Field, 4> FileTotal = {{
    constant(u"Record length", 1, 3, u"996"),
    constant(u"Record identifier", 4, 10, u"FILE-TOTAL"),
    {u"Number of records", 14, 8, F::Numeric, C::RecordCount},
    blank(22, 975),
}};

// Every record's fields follow one another without gap or overlap and fill 996 columns.
template <std::size_t N> constexpr bool contiguous(const std::array<Field, N>& fields)
{
    // For Software: next goes 1→4→12→92→997, which is RecordLength+1. A width of zero or less is
    // refused, so an empty entry cannot slip through.
    int next = 1;
    for (const Field& field : fields) {
        if (field.first != next || field.width <= 0)
            return false;
        next += field.width;
    }
    return next == RecordLength + 1;
}
// Any edit that leaves a gap, an overlap or a wrong total width stops the build.
static_assert(contiguous(Register1) && contiguous(Register2) && contiguous(Register3) &&
              contiguous(Identity) && contiguous(Software) && contiguous(Data) &&
              contiguous(FileTotal));

// record() indexes this array by the enum's value, so the entries must stay in RecordType order.
// No identifier here is a prefix of another, so the order in which findType tries them cannot
// change which type matches.
const std::array<Record, RecordTypeCount> Records = {{
    {RecordType::IdentRegister1, u"IDENTREGISTER1", Register1},
    {RecordType::IdentRegister2, u"IDENTREGISTER2", Register2},
    {RecordType::IdentRegister3, u"IDENTREGISTER3", Register3},
    {RecordType::Identity, u"IDENTITY", Identity},
    {RecordType::Software, u"SOFTWARE", Software},
    {RecordType::Data, u"DATA", Data},
    {RecordType::FileTotal, u"FILE-TOTAL", FileTotal},
}};

// The byte goes through unsigned char, so bytes of 0x80 and above become 128–255 and never match
// the ASCII mark or identifiers.
char16_t unitAt(QByteArrayView bytes, qsizetype i)
{
    return char16_t(static_cast<unsigned char>(bytes[i]));
}

char16_t unitAt(QStringView text, qsizetype i)
{
    // Compares UTF-16 code units, so text and bytes are matched unit for unit against the same
    // identifiers.
    return text[i].unicode();
}

// Whether `text` (bytes or characters) starts with "996" and the identifier.
template <typename View> bool startsWith(View text, const char16_t* identifier)
{
    const QStringView id(identifier);
    // The length test comes first so the loops below never index past the end. "DATA" needs at
    // least the 7 units of "996DATA".
    if (text.size() < LengthMark.size() + id.size())
        return false;
    for (qsizetype i = 0; i < LengthMark.size(); ++i) {
        if (unitAt(text, i) != LengthMark[i].unicode())
            return false;
    }
    for (qsizetype i = 0; i < id.size(); ++i) {
        if (unitAt(text, LengthMark.size() + i) != id[i].unicode())
            return false;
    }
    return true;
}

template <typename View> std::optional<RecordType> findType(View text)
{
    for (const Record& record : Records) {
        if (startsWith(text, record.identifier))
            return record.type;
    }
    // Returned, for example, for a record that starts with "995" or with an identifier not in the
    // table.
    return std::nullopt;
}

} // namespace

const Record& record(RecordType type)
{
    // The enum's value is the position in Records.
    return Records[std::size_t(type)];
}

const Field& field(RecordType type, int number)
{
    // The number counts from 1, as the writer numbers fields, and must lie within the record's
    // field count. For example, Data field 3 is entry 2, the TFN.
    return record(type).fields[std::size_t(number - 1)];
}

std::optional<RecordType> typeAt(QByteArrayView bytes)
{
    // Both overloads share findType and differ only in how a unit is read.
    return findType(bytes);
}

std::optional<RecordType> typeAt(QStringView text)
{
    return findType(text);
}

} // namespace LodgementLayout
