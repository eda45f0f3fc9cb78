#pragma once

#include "core/lodgement/recordbuilder.h"
#include "core/model/ccards.h"
#include "core/model/report.h"

#include <QChar>
#include <QString>
#include <optional>

// The records of the TFNDEC lodgement file (format version FTFNDV04.0), each 996 characters
// when its data is well formed. Each function adds one record's fields, in the tax office's
// order, to a fresh RecordBuilder; the field numbers below are the builder's field numbers.
namespace LodgementRecords {

inline constexpr qsizetype RecordLength = 996;
// Header records, the trailing FILE-TOTAL record: every file has six besides the payees.
inline constexpr int FixedRecordCount = 6;
inline const QString SoftwareName = QStringLiteral("COMMERCIAL Orrindale Parvane");
// What an ABN/WPN field holds when the report has no ABN.
inline const QString EmptyAbn = QStringLiteral("00000000000");

// IDENTREGISTER1
enum Register1Field { R1Abn = 3, R1EndDate = 5, R1GatewayId = 10 };
// IDENTREGISTER2
enum Register2Field { R2Name = 3, R2ContactName, R2ContactPhone, R2Fax, R2FileReference };
// IDENTREGISTER3
enum Register3Field {
    R3Street1 = 3,
    R3Street2,
    R3Suburb,
    R3State,
    R3Postcode,
    R3Country,
    R3Postal1,
    R3Postal2,
    R3PostalSuburb,
    R3PostalState,
    R3PostalPostcode,
    R3PostalCountry,
    R3Email
};
// IDENTITY
enum IdentityField {
    IdStartDate = 3,
    IdEndDate,
    IdAbn,
    IdBranch,
    IdName,
    IdTradingName,
    IdAddress1,
    IdAddress2,
    IdSuburb,
    IdState,
    IdPostcode,
    IdCountry,
    IdContactName,
    IdContactPhone,
    IdEmail
};
// DATA
enum DataField {
    DataTfn = 3,
    DataSurname,
    DataFirstName,
    DataSecondName,
    DataPrevSurname,
    DataPrevFirstName,
    DataPrevSecondName,
    DataBirthDate,
    DataAddress1,
    DataAddress2,
    DataSuburb,
    DataState,
    DataPostcode,
    DataCountry,
    DataPayrollNumber,
    DataResidency,
    DataBasis,
    DataTaxFreeThreshold,
    DataHelp,
    DataEmail,
    DataSignature,
    DataSignedDate
};

void identRegister1(RecordBuilder& record, const Report& report);
void identRegister2(RecordBuilder& record, const Report& report);
void identRegister3(RecordBuilder& record, const Report& report);
void identity(RecordBuilder& record, const Report& report);
void software(RecordBuilder& record);
// False, with the record left incomplete, when the payee's residency is none of the three the
// tax office knows: the whole lodgement must then stop.
bool data(RecordBuilder& record, const CCards& payee);
void fileTotal(RecordBuilder& record, int payeeCount);

// "A", "F" or "H" for the three residency texts of the declaration, nothing for any other.
std::optional<QChar> residencyLetter(QStringView residency);
// "F", "P", "C", "L" or "S"; "C" for anything unrecognised.
QChar basisLetter(QStringView basisOfPayment);

} // namespace LodgementRecords
