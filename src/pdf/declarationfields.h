#pragma once

#include <QString>
#include <array>

// The form fields of the TFN declaration template that a completed declaration is read from,
// in the order they are read. The names are the contract between the template, the filler
// and the reader: forms completed by payees keep them whatever tool they used.
namespace DeclarationFields {

enum class Field : int {
    Tfn,
    Mr,
    Mrs,
    Miss,
    Ms,
    OtherTitle,
    Surname,
    FirstName,
    GivenNames,
    PrevSurname,
    PrevFirstName,
    PrevGivenNames,
    DobDay,
    DobMonth,
    DobYear,
    Address1,
    Address2,
    Suburb,
    State,
    Postcode,
    Country,
    FullTime,
    PartTime,
    LabourHire,
    Super,
    Casual,
    Resident,
    ForeignResident,
    WorkingHolidayMaker,
    ThresholdNo,
    ThresholdYes,
    HelpNo,
    HelpYes,
    SignedDay,
    SignedMonth,
    SignedYear,
    Hardcopy,
    Email,
};
inline constexpr int Count = 38;

// Field names of the declaration template, indexed by Field.
inline constexpr std::array<const char16_t*, Count> Names = {
    u"TFN1",
    u"Mr",
    u"Mrs",
    u"Miss",
    u"Ms",
    u"Other1",
    u"Surname",
    u"FirstName",
    u"GivenNames",
    u"PSurname",
    u"PFirstName",
    u"pGivenNames",
    u"DOB1",
    u"DOB2",
    u"DOB3",
    u"AddLine1",
    u"AddLine2",
    u"AddSuburb",
    u"State",
    u"PCode1",
    u"Country",
    u"Fulltime",
    u"Parttime",
    u"Labourhire",
    u"Super",
    u"Casual",
    u"Resident",
    u"ForeignResident",
    u"WorkingHolidayMaker",
    u"TFTNo",
    u"TFTYes",
    u"HELPNo",
    u"HELPYes",
    u"SignedDay",
    u"SignedMonth",
    u"SignedYear",
    u"Hardcopy",
    u"email",
};

inline QString name(Field field)
{
    return QString::fromUtf16(Names[std::size_t(field)]);
}

// Fields the filler writes that the reader does not read back.
inline const QString PayerName = QStringLiteral("Payer");
inline const QString PayerLongName = QStringLiteral("PayerLong");
inline const QString PayerAbn = QStringLiteral("ABN");

// The text an "x" field takes. (The Hardcopy choice answers "Yes" or "No", as the dialog's
// buttons do: DeclarationAnswers::Yes and No.)
inline const QString Mark = QStringLiteral("x");

} // namespace DeclarationFields
