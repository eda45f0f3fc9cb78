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
// allocation, shared between copies until one of them changes): where each text starts and
// where the last one ends, then the texts one after the other. text() hands out a view into that
// buffer, valid until the record changes or goes; Get...() hands out a copy.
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
    static CCards fromTexts(int payeeId, const std::array<QString, TextCount>& texts);
    // Texts set one at a time, then made into a record in one go.
    class Draft;
    // The same for readers that know each text's length before its characters: fill(position,
    // out) writes the lengths[position] characters of that text at out.
    template <typename Fill>
    static CCards build(int payeeId, const std::array<qsizetype, TextCount>& lengths, Fill fill);

    int GetPayeeId() const { return m_payeeId; }
    void SetPayeeId(int id) { m_payeeId = id; }

    QStringView text(Field field) const { return text(int(field)); }
    QStringView text(int position) const;
    Texts texts() const;
    // A change moves the texts after the one set, in place when the buffer is this record's
    // alone and has the room; to set many texts at once, use fromTexts().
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
    // Where each text starts among the texts, and where the last one ends.
    using Bounds = std::array<qsizetype, TextCount + 1>;
    static Bounds boundsOf(const std::array<qsizetype, TextCount>& lengths);
    // A buffer for texts within these bounds, the bounds written, the texts still to come.
    static QString layout(const Bounds& bounds, char16_t*& textsAt);
    // Writes the bounds at the start of a buffer; gives where the texts go.
    static char16_t* writeBounds(char16_t* units, const Bounds& bounds);
    Bounds bounds() const;
    QStringView wideText(int position) const;

    // The bounds take one code unit each while the texts come to at most NarrowTotal units,
    // two (low half first) beyond; the size of the buffer tells which. Empty when every text
    // is.
    static constexpr qsizetype NarrowTotal = 0xFFFF;
    static constexpr qsizetype BoundCount = TextCount + 1;
    static constexpr qsizetype boundUnits(qsizetype total)
    {
        return total <= NarrowTotal ? BoundCount : 2 * BoundCount;
    }
    qsizetype textsStart() const
    {
        return m_buffer.size() <= BoundCount + NarrowTotal ? BoundCount : 2 * BoundCount;
    }
    const char16_t* units() const
    {
        return reinterpret_cast<const char16_t*>(m_buffer.constData());
    }

    int m_payeeId = 0;
    QString m_buffer;
};

// A payee gathered field by field (a spreadsheet row, a DATA record) before it becomes a record:
// setting texts on a record one by one would build its buffer again for each.
class CCards::Draft {
public:
    void set(Field field, QString value) { m_texts[std::size_t(field)] = std::move(value); }
    const QString& get(Field field) const { return m_texts[std::size_t(field)]; }
    CCards record(int payeeId) const { return fromTexts(payeeId, m_texts); }

private:
    std::array<QString, TextCount> m_texts;
};

// Every rule of Check All reads texts through here, many times a payee: kept to a few
// instructions for the usual narrow buffer.
inline QStringView CCards::text(int position) const
{
    const qsizetype size = m_buffer.size();
    if (size == 0)
        return {};
    if (size > BoundCount + NarrowTotal)
        return wideText(position);
    const char16_t* at = units() + std::size_t(position);
    return QStringView(units() + BoundCount + at[0], at[1] - at[0]);
}

template <typename Fill>
CCards CCards::build(int payeeId, const std::array<qsizetype, TextCount>& lengths, Fill fill)
{
    CCards payee(payeeId);
    char16_t* out = nullptr;
    payee.m_buffer = layout(boundsOf(lengths), out);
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
