#include "core/lodgement/lodgementwalk.h"

#include "core/lodgement/lodgementmessages.h"
#include "core/lodgement/lodgementrecords.h"
#include "core/progress.h"

#include <array>
#include <cstring>

namespace LodgementWalk {

void appendUtf8(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    const qsizetype length = text.size();
    out.resize(start + length);
    char* bytes = out.data() + start;
    const char16_t* units = text.utf16();
    char16_t seen = 0;
    // A block at a time through arrays of its own, which the compiler turns into vector
    // instructions: the copy of the summary and the records is a good part of the lodgement's
    // time.
    constexpr qsizetype Block = 16;
    qsizetype i = 0;
    for (; i + Block <= length; i += Block) {
        std::array<char16_t, Block> wide;
        std::array<unsigned char, Block> narrow;
        std::memcpy(wide.data(), units + i, sizeof wide);
        for (std::size_t k = 0; k < wide.size(); ++k) {
            seen |= wide[k];
            narrow[k] = static_cast<unsigned char>(wide[k]);
        }
        std::memcpy(bytes + i, narrow.data(), narrow.size());
    }
    for (; i < length; ++i) {
        seen |= units[i];
        bytes[i] = char(units[i]);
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
