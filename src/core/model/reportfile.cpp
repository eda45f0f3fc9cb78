#include "core/model/reportfile.h"

#include "core/io/archivereader.h"
#include "core/io/archivewriter.h"
#include "core/io/atomicfile.h"
#include "core/io/sealedfile.h"

#include <QDir>
#include <QHash>
#include <QtEndian>
#include <array>

namespace ReportFile {

namespace {

template <typename Block> void writeTexts(ArchiveWriter& out, const Block& texts)
{
    for (const QString& text : texts)
        out.writeString(text);
}

template <typename Block> bool readTexts(ArchiveReader& in, Block& texts)
{
    for (QString& text : texts) {
        auto value = in.readString();
        if (!value)
            return false;
        text = std::move(*value);
    }
    return true;
}

// Payee texts repeat from one payee to the next: states, the residency and basis texts, the
// yes/no answers, "Yes"/"No", signing dates, days, months and years of birth, postcodes, common
// given names. Each field remembers the last few distinct values it read, and every short value
// up to a limit, and hands out a shared copy when the next one is the same, so that a report of
// many thousands of payees takes a fraction of the memory and allocations.
class RepeatedTexts {
public:
    QString take(int field, ArchiveReader::StringBytes raw)
    {
        if (raw.bytes.isEmpty())
            return {};
        if (!raw.wide || raw.bytes.size() > 2 * LongestShared)
            return ArchiveReader::decode(raw);
        Slots& recent = m_fields[std::size_t(field)];
        if (recent.resting > 0) {
            --recent.resting;
        } else {
            for (const QString& value : recent.values) {
                if (sameText(value, raw.bytes)) {
                    recent.misses = 0;
                    return value;
                }
            }
            // A field whose values keep differing (names, addresses, e-mails) rests from the
            // comparisons for a while, then tries again.
            if (++recent.misses == MissesBeforeRest) {
                recent.misses = 0;
                recent.resting = RestLength;
            }
        }
        QString text = raw.bytes.size() <= 2 * ShortLength ? shortText(field, raw.bytes)
                                                           : ArchiveReader::decode(raw);
        recent.values[std::size_t(recent.next)] = text;
        recent.next = (recent.next + 1) % SlotCount;
        return text;
    }

private:
    static constexpr int SlotCount = 8;
    static constexpr int MissesBeforeRest = 64;
    static constexpr int RestLength = 1024;
    static constexpr qsizetype LongestShared = 64;
    // Texts this short are looked up among every one the field has read, up to a number that
    // keeps a field of unique short values (TFNs, payroll numbers) from growing the table.
    static constexpr qsizetype ShortLength = 12;
    static constexpr qsizetype MaxShortTexts = 4096;

    static bool sameText(const QString& value, QByteArrayView utf16le)
    {
        if (2 * value.size() != utf16le.size())
            return false;
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (value[i].unicode() != qFromLittleEndian<quint16>(utf16le.data() + 2 * i))
                return false;
        }
        return true;
    }

    QString shortText(int field, QByteArrayView utf16le)
    {
        std::array<char16_t, ShortLength> units{};
        const qsizetype length = utf16le.size() / 2;
        for (qsizetype i = 0; i < length; ++i)
            units[std::size_t(i)] = qFromLittleEndian<quint16>(utf16le.data() + 2 * i);
        const QStringView key(units.data(), length);
        // The table's keys look into its own values, which are never changed.
        QHash<QStringView, QString>& table = m_short[std::size_t(field)];
        // A field whose table has filled up holds values that hardly repeat (TFNs, payroll
        // numbers): looking them up would only cost time.
        if (table.size() >= MaxShortTexts)
            return key.toString();
        if (const auto found = table.constFind(key); found != table.constEnd())
            return found.value();
        QString text = key.toString();
        table.insert(QStringView(text), text);
        return text;
    }

    struct Slots {
        std::array<QString, SlotCount> values;
        int next = 0;
        int misses = 0;  // in a row
        int resting = 0; // reads left without comparing
    };
    std::array<Slots, CCards::TextCount> m_fields;
    std::array<QHash<QStringView, QString>, CCards::TextCount> m_short;
};

bool readPayee(ArchiveReader& in, int textCount, RepeatedTexts& repeated, CCards& payee)
{
    const auto id = in.readInt32();
    if (!id)
        return false;
    payee.SetPayeeId(*id);
    for (int i = 0; i < textCount; ++i) {
        const auto raw = in.readStringBytes();
        if (!raw)
            return false;
        payee.setText(i, repeated.take(i, *raw));
    }
    return true;
}

Failure formatFailure(const ArchiveReader& in)
{
    return {BadFormatMessage, in.failureDetail(), FailureKind::Damaged};
}

} // namespace

QByteArray write(const Report& report)
{
    ArchiveWriter out;
    // A payee averages well under 400 bytes; reserving avoids repeated growth for large reports.
    out.reserve(8192 + qsizetype(report.Payees().size()) * 400);
    out.writeString(CurrentVersion);
    for (const qint32 value : report.ints())
        out.writeInt32(value);
    // The last summary may be kept as UTF-8 outside the block.
    for (int i = 0; i < Report::TextACount; ++i) {
        out.writeString(i == Report::LastSummaryPosition ? report.GetLastSummary()
                                                         : report.textA()[std::size_t(i)]);
    }
    writeTexts(out, report.payerSnapshot());
    writeTexts(out, report.supplierDefaults());
    writeTexts(out, report.textB());
    for (const qint64 time : report.times())
        out.writeInt64(time);
    out.writeString(report.GetEndDate());
    out.writeString(report.GetStartDate());
    out.writeInt32(qint32(report.Payees().size()));
    for (const auto& [id, payee] : report.Payees()) {
        out.writeInt32(id);
        for (int i = 0; i < CCards::TextCount; ++i)
            out.writeString(payee.text(i));
    }
    return out.takeBytes();
}

Result<Report> read(QByteArrayView bytes)
{
    if (SealedFile::looksSealed(bytes))
        return Failure{PasswordNeededMessage, QStringLiteral("the report is sealed"),
                       FailureKind::AccessDenied};
    ArchiveReader in(bytes);
    const auto version = in.readString();
    if (!version)
        return formatFailure(in);
    int payeeTexts = 0;
    if (*version == OlderVersion)
        payeeTexts = CCards::TextCount - 1; // no WarningsIgnored
    else if (*version == CurrentVersion)
        payeeTexts = CCards::TextCount;
    else
        return Failure{WrongFormatMessage, QStringLiteral("version marker \"%1\"").arg(*version),
                       FailureKind::Damaged};

    Report report;
    for (qint32& value : report.ints()) {
        const auto read = in.readInt32();
        if (!read)
            return formatFailure(in);
        value = *read;
    }
    if (!readTexts(in, report.textA()) || !readTexts(in, report.payerSnapshot()) ||
        !readTexts(in, report.supplierDefaults()) || !readTexts(in, report.textB()))
        return formatFailure(in);
    for (qint64& time : report.times()) {
        const auto read = in.readInt64();
        if (!read)
            return formatFailure(in);
        time = *read;
    }
    const auto endDate = in.readString();
    const auto startDate = in.readString();
    const auto count = in.readInt32();
    if (!endDate || !startDate || !count)
        return formatFailure(in);
    // The stored start date is kept as written rather than recomputed from the end date.
    report.SetEndDate(*endDate);
    report.SetStartDate(*startDate);

    // Each entry takes at least an integer and one length byte per text.
    const qint64 smallestEntry = 4 + payeeTexts;
    if (*count < 0 || qint64(*count) * smallestEntry > in.bytesLeft()) {
        return Failure{BadFormatMessage,
                       QStringLiteral("payee count %1 at offset %2 does not fit the %3 bytes left")
                           .arg(*count)
                           .arg(in.offset() - 4)
                           .arg(in.bytesLeft()),
                       FailureKind::Damaged};
    }
    RepeatedTexts repeated;
    for (qint32 i = 0; i < *count; ++i) {
        CCards payee;
        if (!readPayee(in, payeeTexts, repeated, payee)) {
            Failure failure = formatFailure(in);
            failure.detail += QStringLiteral(" (payee entry %1 of %2)").arg(i + 1).arg(*count);
            return failure;
        }
        report.PutPayee(std::move(payee)); // a repeated ID keeps the later entry
    }
    return report;
}

Result<Report> load(const QString& path)
{
    auto bytes = AtomicFile::read(path, OpenFailedMessage);
    if (!bytes)
        return bytes.failure();
    auto report = read(*bytes);
    if (!report) {
        Failure failure = report.failure();
        failure.detail =
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), failure.detail);
        return failure;
    }
    return report;
}

Status save(const Report& report, const QString& path)
{
    const Status written = AtomicFile::write(path, write(report));
    if (!written)
        return Failure{QStringLiteral("%1 could not be saved.").arg(QDir::toNativeSeparators(path)),
                       written.failure().detail, written.failure().kind};
    return {};
}

} // namespace ReportFile
