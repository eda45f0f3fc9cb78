#pragma once

#include "core/model/ccards.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <map>
#include <utility>

// The open report: one payer, the supplier who lodges for it, the fortnight, and the payees.
// Besides its named fields it carries every working value the report file holds (integers,
// texts and times that earlier releases kept for their dialogs), unchanged, so that reading a
// file and writing it again gives the same bytes.
class Report {
public:
    static constexpr int IntCount = 172;
    static constexpr int TextACount = 40;
    static constexpr int DialogTextCount = 27;
    static constexpr int TextBCount = 41;
    static constexpr int TimeCount = 3;

    using IntBlock = std::array<qint32, IntCount>;
    using TextABlock = std::array<QString, TextACount>;
    using DialogTexts = std::array<QString, DialogTextCount>;
    using TextBBlock = std::array<QString, TextBCount>;
    using TimeBlock = std::array<qint64, TimeCount>;
    using PayeeMap = std::map<int, CCards>;

    // The supplier fields in the order of the report file (and of the supplier records).
    enum class SupplierField : int {
        Name,
        Abn,
        Street1,
        Street2,
        Suburb,
        State,
        Postcode,
        Country,
        Postal1,
        Postal2,
        PostalSuburb,
        PostalState,
        PostalPostcode,
        PostalCountry,
        ContactName,
        ContactPhone,
        Fax,
        Email,
        GatewayId
    };
    static constexpr int SupplierFieldCount = 19;

    Report() { reset(); }

    // A new, empty report: every text empty, every integer and time 0, no payees.
    void reset();

    // Header
    QString GetEndDate() const { return m_endDate; }
    // Also sets StartDate to thirteen days earlier, as the fortnight requires.
    void SetEndDate(const QString& endDate);
    QString GetStartDate() const { return m_startDate; }
    void SetStartDate(QString value) { m_startDate = std::move(value); }

    qint32 GetHighestPayeeId() const { return m_ints[27]; }
    void SetHighestPayeeId(qint32 value) { m_ints[27] = value; }
    qint32 GetPayeesChanged() const { return m_ints[98]; }
    void SetPayeesChanged(qint32 value) { m_ints[98] = value; }
    qint32 GetListedCount() const { return m_ints[100]; }
    void SetListedCount(qint32 value) { m_ints[100] = value; }
    qint32 GetReviewedCount() const { return m_ints[104]; }
    void SetReviewedCount(qint32 value) { m_ints[104] = value; }
    qint32 GetCheckedCount() const { return m_ints[105]; }
    void SetCheckedCount(qint32 value) { m_ints[105] = value; }
    qint32 GetPayerStatus() const { return m_ints[107]; }
    void SetPayerStatus(qint32 value) { m_ints[107] = value; }

    QString GetPayerKey() const { return m_textA[9]; }
    void SetPayerKey(QString value) { m_textA[9] = std::move(value); }
    QString GetFileReference() const { return m_textA[14]; }
    void SetFileReference(QString value) { m_textA[14] = std::move(value); }
    QString GetPayeeCountText() const { return m_textA[31]; }
    void SetPayeeCountText(QString value) { m_textA[31] = std::move(value); }
    // The last summary is kept as UTF-8 once the lodgement step has made it: for a report of
    // many thousands of payees it runs to many megabytes, half the size of the same text held
    // as UTF-16. The report file still stores it as text (position LastSummaryPosition).
    static constexpr int LastSummaryPosition = 32;
    QString GetLastSummary() const;
    void SetLastSummary(QString value);
    QByteArray GetLastSummaryUtf8() const;
    void SetLastSummaryUtf8(QByteArray utf8);
    bool KeepsLastSummaryAsUtf8() const { return m_lastSummaryIsUtf8; }

    // Supplier details
    QString GetSupplierName() const { return m_textB[0]; }
    void SetSupplierName(QString value) { m_textB[0] = std::move(value); }
    QString GetSupplierAbn() const { return m_textB[1]; }
    void SetSupplierAbn(QString value) { m_textB[1] = std::move(value); }
    QString GetSupplierStreet1() const { return m_textB[2]; }
    void SetSupplierStreet1(QString value) { m_textB[2] = std::move(value); }
    QString GetSupplierStreet2() const { return m_textB[3]; }
    void SetSupplierStreet2(QString value) { m_textB[3] = std::move(value); }
    QString GetSupplierSuburb() const { return m_textB[4]; }
    void SetSupplierSuburb(QString value) { m_textB[4] = std::move(value); }
    QString GetSupplierState() const { return m_textB[5]; }
    void SetSupplierState(QString value) { m_textB[5] = std::move(value); }
    QString GetSupplierPostcode() const { return m_textB[6]; }
    void SetSupplierPostcode(QString value) { m_textB[6] = std::move(value); }
    QString GetSupplierCountry() const { return m_textB[7]; }
    void SetSupplierCountry(QString value) { m_textB[7] = std::move(value); }
    QString GetSupplierPostal1() const { return m_textB[8]; }
    void SetSupplierPostal1(QString value) { m_textB[8] = std::move(value); }
    QString GetSupplierPostal2() const { return m_textB[9]; }
    void SetSupplierPostal2(QString value) { m_textB[9] = std::move(value); }
    QString GetSupplierPostalSuburb() const { return m_textB[10]; }
    void SetSupplierPostalSuburb(QString value) { m_textB[10] = std::move(value); }
    QString GetSupplierPostalState() const { return m_textB[11]; }
    void SetSupplierPostalState(QString value) { m_textB[11] = std::move(value); }
    QString GetSupplierPostalPostcode() const { return m_textB[12]; }
    void SetSupplierPostalPostcode(QString value) { m_textB[12] = std::move(value); }
    QString GetSupplierPostalCountry() const { return m_textB[13]; }
    void SetSupplierPostalCountry(QString value) { m_textB[13] = std::move(value); }
    QString GetSupplierContactName() const { return m_textB[14]; }
    void SetSupplierContactName(QString value) { m_textB[14] = std::move(value); }
    QString GetSupplierContactPhone() const { return m_textB[15]; }
    void SetSupplierContactPhone(QString value) { m_textB[15] = std::move(value); }
    QString GetSupplierFax() const { return m_textB[16]; }
    void SetSupplierFax(QString value) { m_textB[16] = std::move(value); }
    QString GetSupplierEmail() const { return m_textB[17]; }
    void SetSupplierEmail(QString value) { m_textB[17] = std::move(value); }
    QString GetSupplierGatewayId() const { return m_textB[18]; }
    void SetSupplierGatewayId(QString value) { m_textB[18] = std::move(value); }
    QString GetSupplier(SupplierField field) const { return m_textB[std::size_t(field)]; }
    void SetSupplier(SupplierField field, QString value)
    {
        m_textB[std::size_t(field)] = std::move(value);
    }

    // The report's copy of its payer's record
    QString GetPayerName() const { return m_textB[20]; }
    void SetPayerName(QString value) { m_textB[20] = std::move(value); }
    QString GetPayerAbn() const { return m_textB[21]; }
    void SetPayerAbn(QString value) { m_textB[21] = std::move(value); }
    QString GetPayerTradingName() const { return m_textB[22]; }
    void SetPayerTradingName(QString value) { m_textB[22] = std::move(value); }
    QString GetPayerBranch() const { return m_textB[23]; }
    void SetPayerBranch(QString value) { m_textB[23] = std::move(value); }
    QString GetPayerAddress1() const { return m_textB[24]; }
    void SetPayerAddress1(QString value) { m_textB[24] = std::move(value); }
    QString GetPayerAddress2() const { return m_textB[25]; }
    void SetPayerAddress2(QString value) { m_textB[25] = std::move(value); }
    QString GetPayerSuburb() const { return m_textB[26]; }
    void SetPayerSuburb(QString value) { m_textB[26] = std::move(value); }
    QString GetPayerState() const { return m_textB[27]; }
    void SetPayerState(QString value) { m_textB[27] = std::move(value); }
    QString GetPayerPostcode() const { return m_textB[28]; }
    void SetPayerPostcode(QString value) { m_textB[28] = std::move(value); }
    QString GetPayerCountry() const { return m_textB[29]; }
    void SetPayerCountry(QString value) { m_textB[29] = std::move(value); }
    QString GetPayerContactName() const { return m_textB[30]; }
    void SetPayerContactName(QString value) { m_textB[30] = std::move(value); }
    QString GetPayerContactPhone() const { return m_textB[31]; }
    void SetPayerContactPhone(QString value) { m_textB[31] = std::move(value); }
    QString GetPayerEmail() const { return m_textB[32]; }
    void SetPayerEmail(QString value) { m_textB[32] = std::move(value); }
    QString GetPayerReservedText() const { return m_textB[39]; }
    void SetPayerReservedText(QString value) { m_textB[39] = std::move(value); }
    QString GetPayerRef() const { return m_textB[40]; }
    void SetPayerRef(QString value) { m_textB[40] = std::move(value); }
    qint64 GetPayerFirstReportDate() const { return m_times[1]; }
    void SetPayerFirstReportDate(qint64 secondsSinceEpoch) { m_times[1] = secondsSinceEpoch; }

    // Payees, always in ascending ID order
    const PayeeMap& Payees() const { return m_payees; }
    const CCards* FindPayee(int payeeId) const;
    CCards* FindPayee(int payeeId);
    // Stores the record under its own ID, replacing any payee with that ID.
    void PutPayee(CCards payee);
    void RemovePayee(int payeeId) { m_payees.erase(payeeId); }
    void ClearPayees() { m_payees.clear(); }
    int PayeeCount() const { return int(m_payees.size()); }

    // The document's modified mark: asks to save before the report is replaced.
    bool IsModified() const { return m_modified; }
    void MarkModified() { m_modified = true; }
    void SetModified(bool modified) { m_modified = modified; }

    // Working values, carried whole for the report file and the dialogs that own them.
    IntBlock& ints() { return m_ints; }
    const IntBlock& ints() const { return m_ints; }
    // The last summary's position is empty here while it is kept as UTF-8: use GetLastSummary().
    TextABlock& textA() { return m_textA; }
    const TextABlock& textA() const { return m_textA; }
    // The default supplier details of the supplier dialog.
    DialogTexts& supplierDefaults() { return m_supplierDefaults; }
    const DialogTexts& supplierDefaults() const { return m_supplierDefaults; }
    // The snapshot of the payer fields taken when the payer details dialog opens.
    DialogTexts& payerSnapshot() { return m_payerSnapshot; }
    const DialogTexts& payerSnapshot() const { return m_payerSnapshot; }
    TextBBlock& textB() { return m_textB; }
    const TextBBlock& textB() const { return m_textB; }
    TimeBlock& times() { return m_times; }
    const TimeBlock& times() const { return m_times; }
    PayeeMap& payees() { return m_payees; }

    bool operator==(const Report& other) const;

private:
    IntBlock m_ints{};
    TextABlock m_textA;
    QByteArray m_lastSummaryUtf8;
    bool m_lastSummaryIsUtf8 = false;
    DialogTexts m_payerSnapshot;
    DialogTexts m_supplierDefaults;
    TextBBlock m_textB;
    TimeBlock m_times{};
    QString m_endDate;
    QString m_startDate;
    PayeeMap m_payees;
    bool m_modified = false;
};
