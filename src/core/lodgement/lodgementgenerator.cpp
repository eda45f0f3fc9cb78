#include "lodgement/lodgementgenerator.h"

#include "lodgement/lodgementmessages.h"
#include "lodgement/lodgementrecords.h"
#include "lodgement/lodgementsummary.h"

#include <QByteArray>
#include <array>

namespace LodgementGenerator {

namespace {

// Appends a record as UTF-8. Lodged text is ASCII in practice, which is copied byte for byte;
// anything else goes through the full conversion.
void appendUtf8(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* bytes = out.data() + start;
    char16_t seen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        seen |= unit;
        bytes[i] = char(unit);
    }
    if (seen < 0x80)
        return;
    out.truncate(start);
    out.append(text.toUtf8());
}

} // namespace

QString formatGenerationTime(const QDateTime& time)
{
    return time.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

Status checkReport(const Report& report)
{
    if (report.GetPayerStatus() == 2) {
        return Failure{
            LodgementMessages::PayerNotInList,
            QStringLiteral("payer %1 is not in the payer list").arg(report.GetPayerKey())};
    }
    const QString email = report.GetPayerEmail();
    if (email.isEmpty() || !email.contains(u'@')) {
        return Failure{LodgementMessages::PayerEmailMissing,
                       QStringLiteral("payer e-mail \"%1\"").arg(email)};
    }
    return {};
}

Result<LodgementFile> generate(const Report& report, const QDateTime& generatedAt)
{
    if (const Status refusal = checkReport(report); !refusal)
        return refusal.failure();

    const int payeeCount = report.PayeeCount();
    const qsizetype recordCount = qsizetype(payeeCount) + LodgementRecords::FixedRecordCount;
    QByteArray bytes;
    bytes.reserve(recordCount * LodgementRecords::RecordLength);
    qsizetype characters = 0;
    LodgementSummary summary(payeeCount);

    const auto append = [&](const QString& text) {
        appendUtf8(bytes, text);
        characters += text.size();
    };

    // The header records stay at hand for the summary, which quotes their fields.
    std::array<QString, 5> headers;
    RecordBuilder register1(headers[0]);
    RecordBuilder register2(headers[1]);
    RecordBuilder register3(headers[2]);
    RecordBuilder identity(headers[3]);
    RecordBuilder software(headers[4]);
    LodgementRecords::identRegister1(register1, report);
    LodgementRecords::identRegister2(register2, report);
    LodgementRecords::identRegister3(register3, report);
    LodgementRecords::identity(identity, report);
    LodgementRecords::software(software);
    for (const QString& header : headers)
        append(header);
    summary.addSupplierAndPayer(register1, register2, register3, identity);

    // Every payee record is built in the same buffer.
    QString record;
    record.reserve(LodgementRecords::RecordLength);
    int number = 0;
    for (const auto& [id, payee] : report.Payees()) {
        RecordBuilder data(record);
        if (!LodgementRecords::data(data, payee)) {
            return Failure{LodgementMessages::PayeeResidencyUnknown,
                           QStringLiteral("payee %1 has the residency \"%2\"")
                               .arg(id)
                               .arg(payee.GetResidency())};
        }
        append(record);
        summary.addPayee(++number, data);
    }

    RecordBuilder total(record);
    LodgementRecords::fileTotal(total, payeeCount);
    append(record);
    summary.addPayeeCount(payeeCount);

    return LodgementFile(std::move(bytes), characters, payeeCount,
                         formatGenerationTime(generatedAt), summary.takeBody());
}

} // namespace LodgementGenerator
