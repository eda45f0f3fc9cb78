/*
 * Builds each record of the lodgement file by handing a RecordBuilder its fields in order, one
 * builder call per numbered field. The literal "996" is field 1 and the record identifier is field
 * 2, so the first data field is 3, which matches the header's field enums. The header records read
 * the Report's supplier and payer getters, and DATA reads one payee's texts through CCards::Field.
 * The declaration's answer texts are turned into the single letters the file carries, and each
 * record's widths and closing spaces add up to 996 characters.
 */
#include "core/lodgement/lodgementrecords.h"

#include "core/lodgement/tfnfield.h"
#include "core/model/payeeanswers.h"

namespace LodgementRecords {

namespace {

// An empty ABN is lodged as EmptyAbn's eleven zeros instead of an empty field.
QStringView abnOrZeros(const QString& abn)
{
    return abn.isEmpty() ? QStringView(EmptyAbn) : QStringView(abn);
}

// Only the Yes text gives "Y"; every other answer, an empty one included, is lodged as "N".
QStringView yesNo(QStringView answer)
{
    return answer == PayeeAnswers::Yes ? u"Y" : u"N";
}

// Unlike yesNo, an answer that is neither Yes nor No is lodged as a single space rather than "N".
QStringView taxFreeThreshold(QStringView answer)
{
    if (answer == PayeeAnswers::Yes)
        return u"Y";
    if (answer == PayeeAnswers::No)
        return u"N";
    return u" ";
}

} // namespace

// There is no fallback letter: the empty optional lets data() stop the record instead of lodging a
// residency the payee did not give.
std::optional<QChar> residencyLetter(QStringView residency)
{
    if (residency == PayeeAnswers::AustralianResident)
        return QChar(u'A');
    if (residency == PayeeAnswers::ForeignResident)
        return QChar(u'F');
    if (residency == PayeeAnswers::WorkingHolidayMaker)
        return QChar(u'H');
    return std::nullopt;
}

// Unlike residency, an unknown or empty basis is lodged as "C", the same letter as
// PayeeAnswers::Casual.
QChar basisLetter(QStringView basisOfPayment)
{
    if (basisOfPayment == PayeeAnswers::FullTime)
        return u'F';
    if (basisOfPayment == PayeeAnswers::PartTime)
        return u'P';
    if (basisOfPayment == PayeeAnswers::Casual)
        return u'C';
    if (basisOfPayment == PayeeAnswers::LabourHire)
        return u'L';
    if (basisOfPayment == PayeeAnswers::Superannuation)
        return u'S';
    return u'C';
}

void identRegister1(RecordBuilder& record, const Report& report)
{
    // Fields 1 and 2, the length mark and identifier every record starts with, are what
    // LodgementScanner looks for when it splits a file.
    record.constant(u"996");
    record.constant(u"IDENTREGISTER1");
    record.exact(abnOrZeros(report.GetSupplierAbn()));
    record.constant(u"P");
    record.date8(report.GetEndDate());
    // Fields 6 to 9 are constants, so the gateway ID below is field 10, R1GatewayId.
    record.constant(u"T");
    record.constant(u"D");
    record.constant(u"P");
    record.constant(u"FTFNDV04.0");
    record.alpha(report.GetSupplierGatewayId(), 10);
    // Pads the record to 996 characters: 3 + 14 + 11 + 1 + 8 + 3 + 10 + 10 = 60 come before it.
    record.spaces(936);
}

void identRegister2(RecordBuilder& record, const Report& report)
{
    record.constant(u"996");
    record.constant(u"IDENTREGISTER2");
    record.alpha(report.GetSupplierName(), 200);
    record.alpha(report.GetSupplierContactName(), 38);
    record.alpha(report.GetSupplierContactPhone(), 15, 12);
    record.alpha(report.GetSupplierFax(), 15, 12);
    record.alpha(report.GetFileReference(), 16);
    // 3 + 14 + 200 + 38 + 15 + 15 + 16 = 301 characters come before the padding, and 301 + 695 =
    // 996.
    record.spaces(695);
}

void identRegister3(RecordBuilder& record, const Report& report)
{
    record.constant(u"996");
    record.constant(u"IDENTREGISTER3");
    record.alpha(report.GetSupplierStreet1(), 38);
    record.alpha(report.GetSupplierStreet2(), 38);
    record.alpha(report.GetSupplierSuburb(), 27);
    record.alpha(report.GetSupplierState(), 3);
    record.alpha(report.GetSupplierPostcode(), 4);
    record.alpha(report.GetSupplierCountry(), 20);
    record.alpha(report.GetSupplierPostal1(), 38);
    record.alpha(report.GetSupplierPostal2(), 38);
    record.alpha(report.GetSupplierPostalSuburb(), 27);
    record.alpha(report.GetSupplierPostalState(), 3);
    record.alpha(report.GetSupplierPostalPostcode(), 4);
    record.alpha(report.GetSupplierPostalCountry(), 20);
    record.alpha(report.GetSupplierEmail(), 76);
    // The fields before this come to 353 characters, and 353 + 643 = 996.
    record.spaces(643);
}

void identity(RecordBuilder& record, const Report& report)
{
    record.constant(u"996");
    record.constant(u"IDENTITY");
    // The start date comes before the end date, each eight characters, as fields 3 and 4
    // (IdStartDate, IdEndDate).
    record.date8(report.GetStartDate());
    record.date8(report.GetEndDate());
    record.exact(abnOrZeros(report.GetPayerAbn()));
    // The branch number is right-aligned as a numeric field of three characters.
    record.numericRight(report.GetPayerBranch(), 3);
    record.alpha(report.GetPayerName(), 200);
    record.alpha(report.GetPayerTradingName(), 200);
    record.alpha(report.GetPayerAddress1(), 38);
    record.alpha(report.GetPayerAddress2(), 38);
    record.alpha(report.GetPayerSuburb(), 27);
    record.alpha(report.GetPayerState(), 3);
    record.alpha(report.GetPayerPostcode(), 4);
    record.alpha(report.GetPayerCountry(), 20);
    record.alpha(report.GetPayerContactName(), 38);
    record.alpha(report.GetPayerContactPhone(), 15, 12);
    record.alpha(report.GetPayerEmail(), 76);
    // The fields before this come to 700 characters, and 700 + 296 = 996.
    record.spaces(296);
}

void software(RecordBuilder& record)
{
    record.constant(u"996");
    record.constant(u"SOFTWARE");
    record.alpha(SoftwareName, 80);
    // 3 + 8 + 80 = 91 characters come before the padding, and 91 + 905 = 996.
    record.spaces(905);
}

bool data(RecordBuilder& record, const CCards& payee)
{
    using F = CCards::Field;
    // Both letters are worked out before any field is added, but only the residency can stop the
    // record.
    const std::optional<QChar> residency = residencyLetter(payee.text(F::Residency));
    const QChar basis = basisLetter(payee.text(F::BasisOfPayment));

    record.constant(u"996");
    record.constant(u"DATA");
    record.exact(TfnField::lodged(payee.text(F::Tfn)));
    record.alpha(payee.text(F::Surname), 30);
    record.alpha(payee.text(F::FirstName), 15);
    record.alpha(payee.text(F::SecondName), 15);
    record.alpha(payee.text(F::PrevSurname), 30);
    record.alpha(payee.text(F::PrevFirstName), 15);
    record.alpha(payee.text(F::PrevSecondName), 15);
    // Day, month and year go into one field, DataBirthDate (field 10), exactly as the payee holds
    // them.
    record.exact(payee.text(F::DobDay), payee.text(F::DobMonth), payee.text(F::DobYear));
    record.alpha(payee.text(F::Address1), 38);
    record.alpha(payee.text(F::Address2), 38);
    record.alpha(payee.text(F::Suburb), 27);
    record.alpha(payee.text(F::State), 3);
    record.numeric(payee.text(F::Postcode), 4);
    record.alpha(payee.text(F::Country), 20);
    record.alphaRight(payee.text(F::PayrollNumber), 21);
    // Returning here leaves fields 1 to 17 in the builder and no residency field or anything after
    // it.
    if (!residency)
        return false;
    record.exact(QStringView(&*residency, 1));
    // Fields 18 to 21 are one character each: residency, basis, tax-free threshold and HELP.
    record.exact(QStringView(&basis, 1));
    record.exact(taxFreeThreshold(payee.text(F::TaxFreeThreshold)));
    record.exact(yesNo(payee.text(F::HelpDebt)));
    record.alpha(payee.text(F::Email), 76);
    record.exact(yesNo(payee.text(F::SignaturePresent)));
    // The signed day, month and year form one numeric field of eight characters, DataSignedDate
    // (field 24).
    record.numeric(payee.text(F::SignedDay), payee.text(F::SignedMonth), payee.text(F::SignedYear),
                   8);
    record.spaces(612);
    return true;
}

void fileTotal(RecordBuilder& record, int payeeCount)
{
    record.constant(u"996");
    record.constant(u"FILE-TOTAL");
    // The count is of records, not payees: the payees plus the six fixed records, so 3 payees give
    // 9. Widening to qint64 keeps the sum from overflowing int for a payee count near its limit.
    record.numeric(QString::number(qint64(payeeCount) + FixedRecordCount), 8);
    // 3 + 10 + 8 = 21 characters come before the padding, and 21 + 975 = 996.
    record.spaces(975);
}

} // namespace LodgementRecords
