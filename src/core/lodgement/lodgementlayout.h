#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <span>

// The byte layout of every record of the TFNDEC lodgement file, as one table. The writer builds
// its records field by field in the same order (LodgementRecords); a test holds the two
// together, so the field numbers of LodgementRecords index this table too (field n is entry
// n - 1). The verifier and the reader read records through it.
namespace LodgementLayout {

enum class RecordType {
    IdentRegister1,
    IdentRegister2,
    IdentRegister3,
    Identity,
    Software,
    Data,
    FileTotal
};
inline constexpr int RecordTypeCount = 7;

// The records every file starts with, in this order; the DATA records and FILE-TOTAL follow.
inline constexpr std::array<RecordType, 5> HeaderRecords = {
    RecordType::IdentRegister1, RecordType::IdentRegister2, RecordType::IdentRegister3,
    RecordType::Identity, RecordType::Software};

// How a field is filled, as the tax office describes it.
enum class Fill {
    Constant,     // C: written as shown
    Spaces,       // C: blank
    Alpha,        // A(n): left-justified, space-filled
    AlphaLimited, // A(n/k): at most k characters, then spaces
    AlphaRight,   // AR(n): the last n characters, left-justified, space-filled
    Numeric,      // N(n): right-justified, zero-filled
    NumericRight, // NR(n): as N(n), the last n characters
    Date8,        // D8: a date DDMMYYYY
    Exact         // X: written as derived, no filling
};

// What the field holds, for the checks beyond its filling.
enum class Content {
    None,
    AbnOrWpn,      // 11 digits passing the ABN or WPN check digit
    Branch,        // 3 digits
    Text,          // names and addresses of the supplier and payer: the address characters
    State,         // blank or one of the states
    Postcode,      // blank or 4 digits
    Country,       // blank or the address characters
    Email,         // blank or an e-mail address
    PayerEmail,    // an e-mail address that must be there
    Telephone,     // digits and spaces
    FileReference, // blank or the file reference characters
    SoftwareName,  // not blank
    Tfn,           // 9 digits passing the check digit, or a substitute code
    PayeeText,     // checked by the payee rules
    ResidencyLetter,
    BasisLetter,
    ThresholdLetter, // "Y", "N" or a space (no answer)
    YesNoLetter,
    RecordCount
};

struct Field {
    const char16_t* name; // in the clerk's words: "Surname", "Payer ABN/WPN"
    int first;            // byte column within the record, from 1
    int width;
    Fill fill;
    Content content = Content::None;
    const char16_t* constant = nullptr; // Fill::Constant only
    int limit = 0;                      // Fill::AlphaLimited: characters used of the width
    int last() const { return first + width - 1; }
};

struct Record {
    RecordType type;
    const char16_t* identifier; // "IDENTREGISTER1", "DATA" …
    std::span<const Field> fields;
};

inline constexpr int RecordLength = 996;
// The three characters every record starts with.
inline constexpr QStringView LengthMark = u"996";

const Record& record(RecordType type);
// The record's identifier as text: "IDENTREGISTER1", "DATA" …
QString identifier(RecordType type);
// Field `number` (from 1, the writer's numbering) of a record type.
const Field& field(RecordType type, int number);

// The record type whose identifier follows "996" at the start of `bytes`, if any.
std::optional<RecordType> typeAt(QByteArrayView bytes);
std::optional<RecordType> typeAt(QStringView text);

} // namespace LodgementLayout
