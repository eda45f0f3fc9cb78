#include "core/model/reportfile.h"

#include "core/io/archivereader.h"
#include "core/io/archivewriter.h"
#include "core/io/atomicfile.h"
#include "core/io/atomicstream.h"
#include "core/io/sealedfile.h"

#include <QDir>
#include <QIODevice>
#include <QtEndian>
#include <array>

namespace ReportFile {

namespace {

// A text longer than this goes to the sink in pieces (the last summary of a large report).
constexpr qsizetype PieceUnits = qsizetype(1) << 18;

// Adds up what an ArchiveWriter would write.
class SizeCounter {
public:
    void writeInt32(qint32) { m_size += 4; }
    void writeInt64(qint64) { m_size += 8; }
    void writeString(QStringView text) { m_size += ArchiveWriter::stringSize(text.size()); }
    // The pieces' code units are counted with their length.
    void writeStringLength(qsizetype length) { m_size += ArchiveWriter::stringSize(length); }
    void writeCodeUnits(QStringView) {}
    qint64 size() const { return m_size; }

private:
    qint64 m_size = 0;
};

// Hands UTF-8 bytes on as text a piece at a time, cut only before a byte that starts a
// character, so that the pieces decode to exactly what the whole would.
template <typename Take> bool utf8Pieces(QByteArrayView utf8, Take take)
{
    constexpr qsizetype PieceBytes = 2 * PieceUnits;
    while (!utf8.isEmpty()) {
        qsizetype cut = std::min(utf8.size(), PieceBytes);
        while (cut < utf8.size() && cut > PieceBytes - 4 && (quint8(utf8[cut]) & 0xC0) == 0x80)
            --cut;
        if (!take(QString::fromUtf8(utf8.first(cut))))
            return false;
        utf8 = utf8.sliced(cut);
    }
    return true;
}

// A text that may be long: in pieces, with `drain` between them. False when the drain failed.
template <typename Out, typename Drain> bool writeLong(Out& out, QStringView text, Drain& drain)
{
    if (text.size() <= PieceUnits) {
        out.writeString(text);
        return true;
    }
    out.writeStringLength(text.size());
    for (qsizetype at = 0; at < text.size(); at += PieceUnits) {
        out.writeCodeUnits(text.sliced(at, std::min(PieceUnits, text.size() - at)));
        if (!drain())
            return false;
    }
    return true;
}

// The last summary, which a large report keeps as UTF-8 and may run to many megabytes: its
// UTF-16 form is never made whole.
template <typename Out, typename Drain>
bool writeLastSummary(Out& out, const Report& report, Drain& drain)
{
    if (!report.KeepsLastSummaryAsUtf8())
        return writeLong(out, report.textA()[Report::LastSummaryPosition], drain);
    const QByteArray utf8 = report.GetLastSummaryUtf8();
    qsizetype length = 0;
    utf8Pieces(utf8, [&length](const QString& piece) {
        length += piece.size();
        return true;
    });
    out.writeStringLength(length);
    return utf8Pieces(utf8, [&](const QString& piece) {
        out.writeCodeUnits(piece);
        return drain();
    });
}

template <typename Out, typename Drain, typename Block>
bool writeTexts(Out& out, const Block& texts, Drain& drain)
{
    for (const QString& text : texts) {
        if (!writeLong(out, text, drain))
            return false;
    }
    return true;
}

// The one walk through the report that writing and measuring share. `drain` is called between
// pieces and stops the walk when it says false (the sink failed).
template <typename Out, typename Drain>
bool writeReport(const Report& report, Out& out, Drain drain)
{
    out.writeString(CurrentVersion);
    for (const qint32 value : report.ints())
        out.writeInt32(value);
    for (int i = 0; i < Report::TextACount; ++i) {
        const bool written = i == Report::LastSummaryPosition
                                 ? writeLastSummary(out, report, drain)
                                 : writeLong(out, report.textA()[std::size_t(i)], drain);
        if (!written)
            return false;
    }
    if (!writeTexts(out, report.payerSnapshot(), drain) ||
        !writeTexts(out, report.supplierDefaults(), drain) ||
        !writeTexts(out, report.textB(), drain))
        return false;
    for (const qint64 time : report.times())
        out.writeInt64(time);
    out.writeString(report.GetEndDate());
    out.writeString(report.GetStartDate());
    out.writeInt32(qint32(report.Payees().size()));
    if (!drain())
        return false;
    for (const auto& [id, payee] : report.Payees()) {
        out.writeInt32(id);
        for (int i = 0; i < CCards::TextCount; ++i) {
            if (!writeLong(out, payee.text(i), drain))
                return false;
        }
        if (!drain())
            return false;
    }
    return true;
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

// One payee entry, its texts placed straight into the record's one buffer. Read from a device,
// the entry's bytes must all be at hand together: when the reader fetched the next piece
// halfway, the entry is read again from its start.
std::optional<CCards> readPayee(ArchiveReader& in, int textCount)
{
    in.mark();
    for (;;) {
        const int fetches = in.fetches();
        const auto id = in.readInt32();
        if (!id)
            return std::nullopt;
        std::array<ArchiveReader::StringBytes, CCards::TextCount> raw{};
        bool allWide = true;
        for (int i = 0; i < textCount; ++i) {
            const auto read = in.readStringBytes();
            if (!read)
                return std::nullopt;
            raw[std::size_t(i)] = *read;
            allWide = allWide && read->wide;
        }
        if (in.fetches() != fetches) {
            in.backToMark();
            continue;
        }
        if (!allWide) { // the single-byte form of earlier releases
            std::array<QString, CCards::TextCount> decoded;
            for (std::size_t i = 0; i < decoded.size(); ++i)
                decoded[i] = ArchiveReader::decode(raw[i]);
            return CCards::fromTexts(*id, decoded);
        }
        std::array<qsizetype, CCards::TextCount> lengths{};
        for (std::size_t i = 0; i < lengths.size(); ++i)
            lengths[i] = raw[i].bytes.size() / 2;
        return CCards::build(*id, lengths, [&](int position, char16_t* out) {
            const std::size_t i = std::size_t(position);
            qFromLittleEndian<quint16>(raw[i].bytes.data(), lengths[i], out);
        });
    }
}

Failure formatFailure(const ArchiveReader& in)
{
    if (in.deviceFailed())
        return {OpenFailedMessage, in.failureDetail(), FailureKind::FileError};
    return {BadFormatMessage, in.failureDetail(), FailureKind::Damaged};
}

Result<Report> readFrom(ArchiveReader& in)
{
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
    for (qint32 i = 0; i < *count; ++i) {
        std::optional<CCards> payee = readPayee(in, payeeTexts);
        if (!payee) {
            Failure failure = formatFailure(in);
            failure.detail += QStringLiteral(" (payee entry %1 of %2)").arg(i + 1).arg(*count);
            return failure;
        }
        report.PutPayee(std::move(*payee)); // a repeated ID keeps the later entry
    }
    return report;
}

Failure sealedFailure()
{
    return Failure{PasswordNeededMessage, QStringLiteral("the report is sealed"),
                   FailureKind::AccessDenied};
}

} // namespace

QByteArray write(const Report& report)
{
    ArchiveWriter out;
    out.reserve(qsizetype(writtenSize(report)));
    writeReport(report, out, [] { return true; });
    return out.takeBytes();
}

bool write(const Report& report, ByteSink& sink)
{
    ArchiveWriter out(sink.buffer());
    return writeReport(report, out, [&sink] { return sink.flushIfFull(); });
}

qint64 writtenSize(const Report& report)
{
    SizeCounter counter;
    writeReport(report, counter, [] { return true; });
    return counter.size();
}

Result<Report> read(QByteArrayView bytes)
{
    if (SealedFile::looksSealed(bytes))
        return sealedFailure();
    ArchiveReader in(bytes);
    return readFrom(in);
}

Result<Report> read(QIODevice& device, qint64 size)
{
    if (SealedFile::looksSealed(device.peek(1)))
        return sealedFailure();
    ArchiveReader in(device, size);
    return readFrom(in);
}

Result<Report> load(const QString& path)
{
    auto file = AtomicFile::open(path, OpenFailedMessage);
    if (!file)
        return file.failure();
    auto report = read(**file, (*file)->size());
    if (!report) {
        Failure failure = report.failure();
        failure.detail =
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), failure.detail);
        return failure;
    }
    return report;
}

Failure saveFailure(const QString& path, const Failure& reason)
{
    return Failure{QStringLiteral("%1 could not be saved.").arg(QDir::toNativeSeparators(path)),
                   reason.detail, reason.kind};
}

Status save(const Report& report, const QString& path)
{
    AtomicStream stream(path);
    if (const Status opened = stream.open(); !opened)
        return saveFailure(path, opened.failure());
    write(report, stream);
    if (const Status committed = stream.commit(); !committed)
        return saveFailure(path, committed.failure());
    return {};
}

} // namespace ReportFile
