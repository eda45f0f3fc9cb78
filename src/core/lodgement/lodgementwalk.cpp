#include "core/lodgement/lodgementwalk.h"

#include "core/lodgement/lodgementmessages.h"
#include "core/lodgement/lodgementrecords.h"
#include "core/progress.h"

#include <array>

namespace LodgementWalk {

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

Status run(const Report& report, LodgementSummary* summary, const RecordSink& onRecord,
           const PayeeStep& afterPayee)
{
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
        onRecord(header);
    if (summary)
        summary->addSupplierAndPayer(register1, register2, register3, identity);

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
        onRecord(record);
        if (summary)
            summary->addPayee(++number, data);
        if (afterPayee && !afterPayee())
            return Progress::cancelled();
    }

    const int payeeCount = report.PayeeCount();
    RecordBuilder total(record);
    LodgementRecords::fileTotal(total, payeeCount);
    onRecord(record);
    if (summary)
        summary->addPayeeCount(payeeCount);
    return {};
}

} // namespace LodgementWalk
