#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <utility>

// One payee's TFN declaration as the report holds it. Every field but the ID is text; yes/no
// answers are "1"/"0". The fields are kept in the order the report file stores them, so the
// file, the import and the export can walk them by position.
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

    CCards() = default;
    explicit CCards(int payeeId) : m_payeeId(payeeId) {}

    int GetPayeeId() const { return m_payeeId; }
    void SetPayeeId(int id) { m_payeeId = id; }

    const QString& text(Field field) const { return m_texts[std::size_t(field)]; }
    void setText(Field field, QString value) { m_texts[std::size_t(field)] = std::move(value); }
    const QString& text(int position) const { return m_texts[std::size_t(position)]; }
    void setText(int position, QString value) { m_texts[std::size_t(position)] = std::move(value); }

    QString GetTfn() const { return m_texts[std::size_t(Field::Tfn)]; }
    void SetTfn(QString value) { m_texts[std::size_t(Field::Tfn)] = std::move(value); }
    QString GetSurname() const { return m_texts[std::size_t(Field::Surname)]; }
    void SetSurname(QString value) { m_texts[std::size_t(Field::Surname)] = std::move(value); }
    QString GetFirstName() const { return m_texts[std::size_t(Field::FirstName)]; }
    void SetFirstName(QString value) { m_texts[std::size_t(Field::FirstName)] = std::move(value); }
    QString GetSecondName() const { return m_texts[std::size_t(Field::SecondName)]; }
    void SetSecondName(QString value)
    {
        m_texts[std::size_t(Field::SecondName)] = std::move(value);
    }
    QString GetPrevSurname() const { return m_texts[std::size_t(Field::PrevSurname)]; }
    void SetPrevSurname(QString value)
    {
        m_texts[std::size_t(Field::PrevSurname)] = std::move(value);
    }
    QString GetPrevFirstName() const { return m_texts[std::size_t(Field::PrevFirstName)]; }
    void SetPrevFirstName(QString value)
    {
        m_texts[std::size_t(Field::PrevFirstName)] = std::move(value);
    }
    QString GetPrevSecondName() const { return m_texts[std::size_t(Field::PrevSecondName)]; }
    void SetPrevSecondName(QString value)
    {
        m_texts[std::size_t(Field::PrevSecondName)] = std::move(value);
    }
    QString GetDobDay() const { return m_texts[std::size_t(Field::DobDay)]; }
    void SetDobDay(QString value) { m_texts[std::size_t(Field::DobDay)] = std::move(value); }
    QString GetDobMonth() const { return m_texts[std::size_t(Field::DobMonth)]; }
    void SetDobMonth(QString value) { m_texts[std::size_t(Field::DobMonth)] = std::move(value); }
    QString GetDobYear() const { return m_texts[std::size_t(Field::DobYear)]; }
    void SetDobYear(QString value) { m_texts[std::size_t(Field::DobYear)] = std::move(value); }
    QString GetAddress1() const { return m_texts[std::size_t(Field::Address1)]; }
    void SetAddress1(QString value) { m_texts[std::size_t(Field::Address1)] = std::move(value); }
    QString GetAddress2() const { return m_texts[std::size_t(Field::Address2)]; }
    void SetAddress2(QString value) { m_texts[std::size_t(Field::Address2)] = std::move(value); }
    QString GetSuburb() const { return m_texts[std::size_t(Field::Suburb)]; }
    void SetSuburb(QString value) { m_texts[std::size_t(Field::Suburb)] = std::move(value); }
    QString GetState() const { return m_texts[std::size_t(Field::State)]; }
    void SetState(QString value) { m_texts[std::size_t(Field::State)] = std::move(value); }
    QString GetPostcode() const { return m_texts[std::size_t(Field::Postcode)]; }
    void SetPostcode(QString value) { m_texts[std::size_t(Field::Postcode)] = std::move(value); }
    QString GetCountry() const { return m_texts[std::size_t(Field::Country)]; }
    void SetCountry(QString value) { m_texts[std::size_t(Field::Country)] = std::move(value); }
    QString GetEmail() const { return m_texts[std::size_t(Field::Email)]; }
    void SetEmail(QString value) { m_texts[std::size_t(Field::Email)] = std::move(value); }
    QString GetLegacyAnswer1() const { return m_texts[std::size_t(Field::LegacyAnswer1)]; }
    void SetLegacyAnswer1(QString value)
    {
        m_texts[std::size_t(Field::LegacyAnswer1)] = std::move(value);
    }
    QString GetResidency() const { return m_texts[std::size_t(Field::Residency)]; }
    void SetResidency(QString value) { m_texts[std::size_t(Field::Residency)] = std::move(value); }
    QString GetBasisOfPayment() const { return m_texts[std::size_t(Field::BasisOfPayment)]; }
    void SetBasisOfPayment(QString value)
    {
        m_texts[std::size_t(Field::BasisOfPayment)] = std::move(value);
    }
    QString GetTaxFreeThreshold() const { return m_texts[std::size_t(Field::TaxFreeThreshold)]; }
    void SetTaxFreeThreshold(QString value)
    {
        m_texts[std::size_t(Field::TaxFreeThreshold)] = std::move(value);
    }
    QString GetLegacyAnswer2() const { return m_texts[std::size_t(Field::LegacyAnswer2)]; }
    void SetLegacyAnswer2(QString value)
    {
        m_texts[std::size_t(Field::LegacyAnswer2)] = std::move(value);
    }
    QString GetLegacyAnswer3() const { return m_texts[std::size_t(Field::LegacyAnswer3)]; }
    void SetLegacyAnswer3(QString value)
    {
        m_texts[std::size_t(Field::LegacyAnswer3)] = std::move(value);
    }
    QString GetHelpDebt() const { return m_texts[std::size_t(Field::HelpDebt)]; }
    void SetHelpDebt(QString value) { m_texts[std::size_t(Field::HelpDebt)] = std::move(value); }
    QString GetFinancialSupplement() const
    {
        return m_texts[std::size_t(Field::FinancialSupplement)];
    }
    void SetFinancialSupplement(QString value)
    {
        m_texts[std::size_t(Field::FinancialSupplement)] = std::move(value);
    }
    QString GetSignaturePresent() const { return m_texts[std::size_t(Field::SignaturePresent)]; }
    void SetSignaturePresent(QString value)
    {
        m_texts[std::size_t(Field::SignaturePresent)] = std::move(value);
    }
    QString GetSignedDay() const { return m_texts[std::size_t(Field::SignedDay)]; }
    void SetSignedDay(QString value) { m_texts[std::size_t(Field::SignedDay)] = std::move(value); }
    QString GetSignedMonth() const { return m_texts[std::size_t(Field::SignedMonth)]; }
    void SetSignedMonth(QString value)
    {
        m_texts[std::size_t(Field::SignedMonth)] = std::move(value);
    }
    QString GetSignedYear() const { return m_texts[std::size_t(Field::SignedYear)]; }
    void SetSignedYear(QString value)
    {
        m_texts[std::size_t(Field::SignedYear)] = std::move(value);
    }
    QString GetPayrollNumber() const { return m_texts[std::size_t(Field::PayrollNumber)]; }
    void SetPayrollNumber(QString value)
    {
        m_texts[std::size_t(Field::PayrollNumber)] = std::move(value);
    }
    QString GetTitle() const { return m_texts[std::size_t(Field::Title)]; }
    void SetTitle(QString value) { m_texts[std::size_t(Field::Title)] = std::move(value); }
    QString GetNameChanged() const { return m_texts[std::size_t(Field::NameChanged)]; }
    void SetNameChanged(QString value)
    {
        m_texts[std::size_t(Field::NameChanged)] = std::move(value);
    }
    QString GetChecked() const { return m_texts[std::size_t(Field::Checked)]; }
    void SetChecked(QString value) { m_texts[std::size_t(Field::Checked)] = std::move(value); }
    QString GetWarningCount() const { return m_texts[std::size_t(Field::WarningCount)]; }
    void SetWarningCount(QString value)
    {
        m_texts[std::size_t(Field::WarningCount)] = std::move(value);
    }
    QString GetWarningsIgnored() const { return m_texts[std::size_t(Field::WarningsIgnored)]; }
    void SetWarningsIgnored(QString value)
    {
        m_texts[std::size_t(Field::WarningsIgnored)] = std::move(value);
    }

    bool operator==(const CCards&) const = default;

private:
    int m_payeeId = 0;
    std::array<QString, TextCount> m_texts;
};
