#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <utility>

// One payer of the permanent payer list: seventeen texts and the first report date, kept in
// the order the payer list file stores them. The three reserved texts are not used by this
// release; whatever a file holds in them is carried through unchanged.
class CPayers {
public:
    enum class Field : int {
        Ref,
        LegalName,
        TradingName,
        Abn, // ABN or WPN, 11 digits without blanks ("00" + nine digits for a WPN)
        Reserved5,
        Reserved6,
        Reserved7,
        Branch,
        Address1,
        Address2,
        Suburb,
        State,
        Postcode,
        Country,
        ContactName,
        ContactPhone,
        Email
    };
    static constexpr int TextCount = 17;

    const QString& text(Field field) const { return m_texts[std::size_t(field)]; }
    void setText(Field field, QString value) { m_texts[std::size_t(field)] = std::move(value); }
    const QString& text(int position) const { return m_texts[std::size_t(position)]; }
    void setText(int position, QString value) { m_texts[std::size_t(position)] = std::move(value); }

    QString GetRef() const { return text(Field::Ref); }
    void SetRef(QString value) { setText(Field::Ref, std::move(value)); }
    QString GetLegalName() const { return text(Field::LegalName); }
    void SetLegalName(QString value) { setText(Field::LegalName, std::move(value)); }
    QString GetTradingName() const { return text(Field::TradingName); }
    void SetTradingName(QString value) { setText(Field::TradingName, std::move(value)); }
    QString GetAbn() const { return text(Field::Abn); }
    void SetAbn(QString value) { setText(Field::Abn, std::move(value)); }
    QString GetBranch() const { return text(Field::Branch); }
    void SetBranch(QString value) { setText(Field::Branch, std::move(value)); }
    QString GetAddress1() const { return text(Field::Address1); }
    void SetAddress1(QString value) { setText(Field::Address1, std::move(value)); }
    QString GetAddress2() const { return text(Field::Address2); }
    void SetAddress2(QString value) { setText(Field::Address2, std::move(value)); }
    QString GetSuburb() const { return text(Field::Suburb); }
    void SetSuburb(QString value) { setText(Field::Suburb, std::move(value)); }
    QString GetState() const { return text(Field::State); }
    void SetState(QString value) { setText(Field::State, std::move(value)); }
    QString GetPostcode() const { return text(Field::Postcode); }
    void SetPostcode(QString value) { setText(Field::Postcode, std::move(value)); }
    QString GetCountry() const { return text(Field::Country); }
    void SetCountry(QString value) { setText(Field::Country, std::move(value)); }
    QString GetContactName() const { return text(Field::ContactName); }
    void SetContactName(QString value) { setText(Field::ContactName, std::move(value)); }
    QString GetContactPhone() const { return text(Field::ContactPhone); }
    void SetContactPhone(QString value) { setText(Field::ContactPhone, std::move(value)); }
    QString GetEmail() const { return text(Field::Email); }
    void SetEmail(QString value) { setText(Field::Email, std::move(value)); }

    // Seconds since 1970-01-01 00:00:00 UTC, as the date picker gave it; 0 = not set.
    qint64 GetFirstReportDate() const { return m_firstReportDate; }
    void SetFirstReportDate(qint64 secondsSinceEpoch) { m_firstReportDate = secondsSinceEpoch; }

    bool operator==(const CPayers& other) const = default;

private:
    std::array<QString, TextCount> m_texts;
    qint64 m_firstReportDate = 0;
};
