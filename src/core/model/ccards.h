#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>

// One payee's TFN declaration as the report holds it. Every field but the ID is text; yes/no
// answers are "1"/"0". The fields are kept in the order the report file stores them, so the
// file, the import and the export can walk them by position.
//
// A report can hold a great many payees, so a record keeps all its texts in one buffer (one
// allocation, shared between copies until one of them changes): the end of each text first,
// then the texts one after the other. text() hands out a view into that buffer, valid until
// the record changes or goes; Get...() hands out a copy.
class CCards {
public:
    enum class Field : int {
        Tfn,
        Surname,
        FirstName,
        SecondName,
        PrevSurname,
        PrevFirstName,
        PrevSecondName,
        DobDay,
        DobMonth,
        DobYear,
        Address1,
        Address2,
        Suburb,
        State,
        Postcode,
        Country,
        Email,
        Spare1,
        LegacyAnswer1,
        Residency,
        BasisOfPayment,
        TaxFreeThreshold,
        LegacyAnswer2,
        LegacyAnswer3,
        HelpDebt,
        FinancialSupplement,
        SignaturePresent,
        SignedDay,
        SignedMonth,
        SignedYear,
        PayrollNumber,
        Title,
        NameChanged,
        Checked,
        WarningCount,
        WarningsIgnored
    };
    static constexpr int TextCount = 36;
    using Texts = std::array<QStringView, TextCount>;

    CCards() = default;
    explicit CCards(int payeeId) : m_payeeId(payeeId) {}

    // A record with every text at once: one buffer built once, for readers and imports.
    static CCards fromTexts(int payeeId, const Texts& texts);
    // The same for readers that know each text's length before its characters: fill(position,
    // out) writes the lengths[position] characters of that text at out.
    template <typename Fill>
    static CCards build(int payeeId, const std::array<qsizetype, TextCount>& lengths, Fill fill);

    int GetPayeeId() const { return m_payeeId; }
    void SetPayeeId(int id) { m_payeeId = id; }

    QStringView text(Field field) const { return text(int(field)); }
    QStringView text(int position) const;
    Texts texts() const;
    // Each change builds the buffer again: to set many texts, use fromTexts().
    void setText(Field field, QStringView value) { setText(int(field), value); }
    void setText(int position, QStringView value);

    QString GetTfn() const { return get(Field::Tfn); }
    void SetTfn(QStringView value) { setText(Field::Tfn, value); }
    QString GetSurname() const { return get(Field::Surname); }
    void SetSurname(QStringView value) { setText(Field::Surname, value); }
    QString GetFirstName() const { return get(Field::FirstName); }
    void SetFirstName(QStringView value) { setText(Field::FirstName, value); }
    QString GetSecondName() const { return get(Field::SecondName); }
    void SetSecondName(QStringView value) { setText(Field::SecondName, value); }
    QString GetPrevSurname() const { return get(Field::PrevSurname); }
    void SetPrevSurname(QStringView value) { setText(Field::PrevSurname, value); }
    QString GetPrevFirstName() const { return get(Field::PrevFirstName); }
    void SetPrevFirstName(QStringView value) { setText(Field::PrevFirstName, value); }
    QString GetPrevSecondName() const { return get(Field::PrevSecondName); }
    void SetPrevSecondName(QStringView value) { setText(Field::PrevSecondName, value); }
    QString GetDobDay() const { return get(Field::DobDay); }
    void SetDobDay(QStringView value) { setText(Field::DobDay, value); }
    QString GetDobMonth() const { return get(Field::DobMonth); }
    void SetDobMonth(QStringView value) { setText(Field::DobMonth, value); }
    QString GetDobYear() const { return get(Field::DobYear); }
    void SetDobYear(QStringView value) { setText(Field::DobYear, value); }
    QString GetAddress1() const { return get(Field::Address1); }
    void SetAddress1(QStringView value) { setText(Field::Address1, value); }
    QString GetAddress2() const { return get(Field::Address2); }
    void SetAddress2(QStringView value) { setText(Field::Address2, value); }
    QString GetSuburb() const { return get(Field::Suburb); }
    void SetSuburb(QStringView value) { setText(Field::Suburb, value); }
    QString GetState() const { return get(Field::State); }
    void SetState(QStringView value) { setText(Field::State, value); }
    QString GetPostcode() const { return get(Field::Postcode); }
    void SetPostcode(QStringView value) { setText(Field::Postcode, value); }
    QString GetCountry() const { return get(Field::Country); }
    void SetCountry(QStringView value) { setText(Field::Country, value); }
    QString GetEmail() const { return get(Field::Email); }
    void SetEmail(QStringView value) { setText(Field::Email, value); }
    QString GetLegacyAnswer1() const { return get(Field::LegacyAnswer1); }
    void SetLegacyAnswer1(QStringView value) { setText(Field::LegacyAnswer1, value); }
    QString GetResidency() const { return get(Field::Residency); }
    void SetResidency(QStringView value) { setText(Field::Residency, value); }
    QString GetBasisOfPayment() const { return get(Field::BasisOfPayment); }
    void SetBasisOfPayment(QStringView value) { setText(Field::BasisOfPayment, value); }
    QString GetTaxFreeThreshold() const { return get(Field::TaxFreeThreshold); }
    void SetTaxFreeThreshold(QStringView value) { setText(Field::TaxFreeThreshold, value); }
    QString GetLegacyAnswer2() const { return get(Field::LegacyAnswer2); }
    void SetLegacyAnswer2(QStringView value) { setText(Field::LegacyAnswer2, value); }
    QString GetLegacyAnswer3() const { return get(Field::LegacyAnswer3); }
    void SetLegacyAnswer3(QStringView value) { setText(Field::LegacyAnswer3, value); }
    QString GetHelpDebt() const { return get(Field::HelpDebt); }
    void SetHelpDebt(QStringView value) { setText(Field::HelpDebt, value); }
    QString GetFinancialSupplement() const { return get(Field::FinancialSupplement); }
    void SetFinancialSupplement(QStringView value) { setText(Field::FinancialSupplement, value); }
    QString GetSignaturePresent() const { return get(Field::SignaturePresent); }
    void SetSignaturePresent(QStringView value) { setText(Field::SignaturePresent, value); }
    QString GetSignedDay() const { return get(Field::SignedDay); }
    void SetSignedDay(QStringView value) { setText(Field::SignedDay, value); }
    QString GetSignedMonth() const { return get(Field::SignedMonth); }
    void SetSignedMonth(QStringView value) { setText(Field::SignedMonth, value); }
    QString GetSignedYear() const { return get(Field::SignedYear); }
    void SetSignedYear(QStringView value) { setText(Field::SignedYear, value); }
    QString GetPayrollNumber() const { return get(Field::PayrollNumber); }
    void SetPayrollNumber(QStringView value) { setText(Field::PayrollNumber, value); }
    QString GetTitle() const { return get(Field::Title); }
    void SetTitle(QStringView value) { setText(Field::Title, value); }
    QString GetNameChanged() const { return get(Field::NameChanged); }
    void SetNameChanged(QStringView value) { setText(Field::NameChanged, value); }
    QString GetChecked() const { return get(Field::Checked); }
    void SetChecked(QStringView value) { setText(Field::Checked, value); }
    QString GetWarningCount() const { return get(Field::WarningCount); }
    void SetWarningCount(QStringView value) { setText(Field::WarningCount, value); }
    QString GetWarningsIgnored() const { return get(Field::WarningsIgnored); }
    void SetWarningsIgnored(QStringView value) { setText(Field::WarningsIgnored, value); }

    bool operator==(const CCards&) const = default;

private:
    QString get(Field field) const { return text(field).toString(); }
    static qsizetype totalLength(const std::array<qsizetype, TextCount>& lengths);
    // The buffer for texts of these lengths, with the ends filled in and room for the texts.
    static QString layout(const std::array<qsizetype, TextCount>& lengths, char16_t*& textsAt);

    // The ends take one code unit each while the texts come to at most NarrowTotal units, two
    // (low half first) beyond; the size of the buffer tells which. Empty when every text is.
    static constexpr qsizetype NarrowTotal = 0xFFFF;

    int m_payeeId = 0;
    QString m_buffer;
};

inline QStringView CCards::text(int position) const
{
    const qsizetype size = m_buffer.size();
    if (size == 0)
        return {};
    const auto* units = reinterpret_cast<const char16_t*>(m_buffer.constData());
    const std::size_t at = std::size_t(position);
    if (size <= TextCount + NarrowTotal) {
        const qsizetype start = position == 0 ? 0 : units[at - 1];
        return QStringView(units + TextCount + start, units[at] - start);
    }
    const auto endOf = [units](std::size_t i) {
        return qsizetype(units[2 * i]) | qsizetype(units[2 * i + 1]) << 16;
    };
    const qsizetype start = position == 0 ? 0 : endOf(at - 1);
    return QStringView(units + 2 * TextCount + start, endOf(at) - start);
}

template <typename Fill>
CCards CCards::build(int payeeId, const std::array<qsizetype, TextCount>& lengths, Fill fill)
{
    CCards payee(payeeId);
    char16_t* out = nullptr;
    payee.m_buffer = layout(lengths, out);
    if (out == nullptr)
        return payee;
    for (int i = 0; i < TextCount; ++i) {
        const qsizetype length = lengths[std::size_t(i)];
        if (length > 0)
            fill(i, out);
        out += length;
    }
    return payee;
}
