/*
 * Converts a payer list to and from its file bytes. write lays out a record count, then each
 * record's key, texts and first report date. read walks the same layout, handing each complete
 * record to a sink and stopping at the first one it cannot finish. readInto is read with a sink
 * that fills a PayerList. The field order in write and readRecord must stay the same, or files
 * will no longer read back.
 */
#include "core/payers/payerlistfile.h"

#include "core/io/archivereader.h"
#include "core/io/archivewriter.h"
#include "core/payers/payermessages.h"

#include <QDir>

namespace PayerListFile {

namespace {

// Reads the key, then the texts by index, then the date, which is the order write uses. A field
// that fails returns false and leaves key and record partly filled, so the caller must not pass
// them on.
bool readRecord(ArchiveReader& in, QString& key, CPayers& record)
{
    auto keyText = in.readString();
    if (!keyText)
        return false;
    key = std::move(*keyText);
    for (int i = 0; i < CPayers::TextCount; ++i) {
        auto text = in.readString();
        if (!text)
            return false;
        record.setText(i, std::move(*text));
    }
    const auto date = in.readInt64();
    if (!date)
        return false;
    record.SetFirstReportDate(*date);
    return true;
}

} // namespace

QString livePath(const QString& folder)
{
    return QDir(folder).filePath(LiveFileName);
}

QByteArray write(const PayerList& list)
{
    ArchiveWriter out;
    // A payer with typical field lengths takes about 400 bytes.
    out.reserve(4 + qsizetype(list.size()) * 400);
    out.writeUInt32(quint32(list.size()));
    for (const auto& [key, payer] : list.entries()) {
        out.writeString(key);
        for (int i = 0; i < CPayers::TextCount; ++i)
            out.writeString(payer.text(i));
        out.writeInt64(payer.GetFirstReportDate());
    }
    return out.takeBytes();
}

Status read(QByteArrayView bytes, const RecordSink& sink)
{
    ArchiveReader in(bytes);
    const auto count = in.readUInt32();
    if (!count)
        return Failure{PayerMessages::UnableToLoad,
                       in.failureDetail() + QStringLiteral(" (record count)")};
    // The loop trusts the stored count. For example, a count of 5 with only three records present
    // fails at "record 4 of 5" after three calls to the sink.
    for (quint32 i = 0; i < *count; ++i) {
        QString key;
        CPayers record;
        if (!readRecord(in, key, record)) {
            return Failure{PayerMessages::UnableToLoad, QStringLiteral("%1 (record %2 of %3)")
                                                            .arg(in.failureDetail())
                                                            .arg(i + 1)
                                                            .arg(*count)};
        }
        sink(std::move(key), std::move(record));
    }
    return {};
}

Status readInto(QByteArrayView bytes, PayerList& list)
{
    return read(bytes, [&list](QString key, CPayers record) {
        list.insertOrReplace(key, std::move(record));
    });
}

} // namespace PayerListFile
