/*
 * Turns the bytes of a lodgement record back into report values. Records are decoded one character
 * per byte so that field columns line up with bytes. Fields are then cut out by their 1-based
 * start and width, and text fields lose their padding spaces. Letter codes are mapped back to the
 * declaration answers. payee() applies all of this to a DATA record and builds a CCards record
 * through a draft.
 */
#include "core/lodgement/lodgementfields.h"

#include "core/lodgement/lodgementrecords.h"
#include "core/model/payeeanswers.h"

#include <QStringDecoder>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace LodgementFields {

namespace {

using LodgementLayout::Fill;
using LodgementLayout::RecordType;

// Only these fills are trimmed of trailing spaces by value(); every other field keeps its
// characters as written.
bool isText(Fill fill)
{
    return fill == Fill::Alpha || fill == Fill::AlphaLimited || fill == Fill::AlphaRight;
}

QString dataValue(QStringView record, int number)
{
    return value(record, RecordType::Data, number);
}

} // namespace

void decodeBytes(QByteArrayView bytes, QString& into, bool* hasNonAscii)
{
    // The buffer is reused record after record: no allocation once it is big enough.
    into.resize(bytes.size());
    // Writes straight into the QString's storage; each byte becomes the character of the same
    // code, so column n is byte n.
    char16_t* out = reinterpret_cast<char16_t*>(into.data());
    char16_t seen = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out[i] = char16_t(static_cast<unsigned char>(bytes[i]));
        // OR-ing every character lets one test after the loop tell whether any byte had its high
        // bit set.
        seen |= out[i];
    }
    if (hasNonAscii != nullptr)
        *hasNonAscii = seen >= 0x80;
}

void decode(QByteArrayView bytes, QString& into, bool* hasNonAscii)
{
    bool nonAscii = false;
    decodeBytes(bytes, into, &nonAscii);
    if (hasNonAscii != nullptr)
        *hasNonAscii = nonAscii;
    // Pure ASCII decodes the same either way, so the one-per-byte result stands.
    if (!nonAscii)
        return;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Bytes that are not valid UTF-8 fall back to Latin-1, one character a byte, as decodeBytes
    // gives.
    into = utf8.decode(bytes);
    if (utf8.hasError())
        into = QString::fromLatin1(bytes);
}

QStringView raw(QStringView record, const LodgementLayout::Field& field)
{
    // Field positions are 1-based: first 5 and width 3 on a 6-character record give start 4 and a
    // slice of min(3, 2) = 2 characters.
    const qsizetype start = field.first - 1;
    if (start >= record.size())
        return {};
    return record.sliced(start, qMin<qsizetype>(field.width, record.size() - start));
}

QString value(QStringView record, const LodgementLayout::Field& field)
{
    QStringView text = raw(record, field);
    if (isText(field.fill)) {
        while (!text.isEmpty() && text.back() == u' ')
            text.chop(1);
    }
    return text.toString();
}

QString value(QStringView record, RecordType type, int number)
{
    return value(record, LodgementLayout::field(type, number));
}

QString dateText(QStringView digits)
{
    // Needs exactly eight ASCII digits; QChar::isDigit also accepts digits of other scripts, so
    // the code-point check rejects those.
    if (digits.size() != 8)
        return {};
    for (const QChar c : digits) {
        if (!c.isDigit() || c.unicode() > 0x7f)
            return {};
    }
    QString text;
    text.reserve(10);
    // For example, "12345678" becomes "12/34/5678".
    text.append(digits.first(2)).append(u'/').append(digits.sliced(2, 2)).append(u'/');
    return text.append(digits.sliced(4));
}

QString residency(QStringView letter)
{
    if (letter == u"A")
        return PayeeAnswers::AustralianResident;
    if (letter == u"F")
        return PayeeAnswers::ForeignResident;
    if (letter == u"H")
        return PayeeAnswers::WorkingHolidayMaker;
    return {};
}

QString basisOfPayment(QStringView letter)
{
    if (letter == u"F")
        return PayeeAnswers::FullTime;
    if (letter == u"P")
        return PayeeAnswers::PartTime;
    if (letter == u"C")
        return PayeeAnswers::Casual;
    if (letter == u"L")
        return PayeeAnswers::LabourHire;
    if (letter == u"S")
        return PayeeAnswers::Superannuation;
    return {};
}

QString answer(QStringView letter)
{
    if (letter == u"Y")
        return PayeeAnswers::Yes;
    if (letter == u"N")
        return PayeeAnswers::No;
    return {};
}

CCards payee(QStringView record, int payeeId)
{
    using namespace LodgementRecords;
    using F = CCards::Field;
    // The fields the record carries as the payee holds them.
    static constexpr std::array<std::pair<F, DataField>, 15> AsWritten = {{
        {F::Tfn, DataTfn},
        {F::Surname, DataSurname},
        {F::FirstName, DataFirstName},
        {F::SecondName, DataSecondName},
        {F::PrevSurname, DataPrevSurname},
        {F::PrevFirstName, DataPrevFirstName},
        {F::PrevSecondName, DataPrevSecondName},
        {F::Address1, DataAddress1},
        {F::Address2, DataAddress2},
        {F::Suburb, DataSuburb},
        {F::State, DataState},
        {F::Postcode, DataPostcode},
        {F::Country, DataCountry},
        {F::PayrollNumber, DataPayrollNumber},
        {F::Email, DataEmail},
    }};
    // Every text first, then the record in one go.
    CCards::Draft draft;
    for (const auto& [field, data] : AsWritten)
        draft.set(field, dataValue(record, data));
    // The birth date is split as DDMMYYYY into day, month and year without checking its digits; a
    // short record gives shorter or empty parts.
    const QString birth = dataValue(record, DataBirthDate);
    draft.set(F::DobDay, birth.left(2));
    draft.set(F::DobMonth, birth.mid(2, 2));
    draft.set(F::DobYear, birth.mid(4));
    draft.set(F::Residency, residency(dataValue(record, DataResidency)));
    // A letter the writer never puts maps to an empty text, which leaves that answer blank.
    draft.set(F::BasisOfPayment, basisOfPayment(dataValue(record, DataBasis)));
    draft.set(F::TaxFreeThreshold, answer(dataValue(record, DataTaxFreeThreshold)));
    draft.set(F::HelpDebt, answer(dataValue(record, DataHelp)));
    draft.set(F::SignaturePresent, answer(dataValue(record, DataSignature)));
    // "00000000" is what an undated declaration is written as.
    const QString signedDate = dataValue(record, DataSignedDate);
    if (signedDate != u"00000000") {
        draft.set(F::SignedDay, signedDate.left(2));
        draft.set(F::SignedMonth, signedDate.mid(2, 2));
        draft.set(F::SignedYear, signedDate.mid(4));
    }
    // These three are set whatever the record holds.
    draft.set(F::Checked, u"No"_s);
    draft.set(F::WarningCount, u"0"_s);
    draft.set(F::WarningsIgnored, u"No"_s);
    return draft.record(payeeId);
}

} // namespace LodgementFields
