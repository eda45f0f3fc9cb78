#include "core/io/csvreader.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace CsvReader {

namespace {

constexpr std::array<QChar, 3> Candidates = {u',', u';', u'\t'};
// Enough records to see the shape of the file without reading a large one twice.
constexpr int SampleRecords = 50;

// UTF-16 without a byte-order mark, as some programs write it: in the first bytes the zero bytes
// of ASCII characters fall on one side of each pair and never on the other.
std::optional<Encoding> bomlessUtf16(QByteArrayView bytes)
{
    const qsizetype sample = std::min<qsizetype>(bytes.size() & ~qsizetype(1), 1024);
    if (sample < 4)
        return std::nullopt;
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    for (qsizetype i = 0; i < sample; i += 2) {
        evenZeros += bytes[i] == '\0';
        oddZeros += bytes[i + 1] == '\0';
    }
    const qsizetype pairs = sample / 2;
    if (oddZeros * 10 >= pairs * 9 && evenZeros == 0)
        return Encoding::Utf16LittleEndian;
    if (evenZeros * 10 >= pairs * 9 && oddZeros == 0)
        return Encoding::Utf16BigEndian;
    return std::nullopt;
}

QString decodeUtf16(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

// Counts the fields of the first records for one separator.
std::vector<int> sampleCounts(QStringView text, QChar separator)
{
    std::vector<int> counts;
    int fields = 0;
    bool inQuotes = false;
    bool fieldStart = true;
    bool anything = false;
    for (qsizetype i = 0; i < text.size() && int(counts.size()) < SampleRecords; ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"')
                    ++i;
                else
                    inQuotes = false;
            }
            continue;
        }
        if (c == u'"' && fieldStart) {
            inQuotes = true;
            fieldStart = false;
            anything = true;
        } else if (c == separator) {
            ++fields;
            fieldStart = true;
            anything = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            if (anything)
                counts.push_back(fields + 1);
            fields = 0;
            fieldStart = true;
            anything = false;
        } else {
            fieldStart = false;
            anything = true;
        }
    }
    if (anything && int(counts.size()) < SampleRecords)
        counts.push_back(fields + 1);
    return counts;
}

} // namespace

Encoding detectEncoding(QByteArrayView bytes)
{
    const Encoding found = ImportText::detect(bytes);
    if (found != Encoding::Windows1252)
        return found;
    return bomlessUtf16(bytes).value_or(Encoding::Windows1252);
}

QString decode(QByteArrayView bytes, Encoding encoding)
{
    // The tab import's decoder takes a UTF-16 file's byte-order mark off; one without a mark
    // is decoded whole.
    const bool bomless =
        (encoding == Encoding::Utf16LittleEndian || encoding == Encoding::Utf16BigEndian) &&
        ImportText::detect(bytes) != encoding;
    if (!bomless)
        return ImportText::decode(bytes, encoding);
    return decodeUtf16(bytes, encoding == Encoding::Utf16LittleEndian ? QStringConverter::Utf16LE
                                                                      : QStringConverter::Utf16BE);
}

QChar detectSeparator(QStringView text)
{
    // The separator whose most common field count (above one) is shared by the most records
    // wins; more fields break a tie, so "Citizen, John" inside a semicolon file does not make it
    // a comma file.
    QChar best = u',';
    std::size_t bestAgreeing = 0;
    int bestFields = 1;
    for (const QChar candidate : Candidates) {
        const std::vector<int> counts = sampleCounts(text, candidate);
        std::map<int, std::size_t> tally;
        for (const int count : counts)
            ++tally[count];
        for (const auto& [fields, agreeing] : tally) {
            if (fields < 2)
                continue;
            if (agreeing > bestAgreeing || (agreeing == bestAgreeing && fields > bestFields)) {
                best = candidate;
                bestAgreeing = agreeing;
                bestFields = fields;
            }
        }
    }
    return best;
}

Result<QList<QStringList>> parse(QStringView text, QChar separator)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    int line = 1;
    int recordLine = 1;
    int quoteLine = 0;
    bool inQuotes = false;
    bool fieldStart = true;
    bool anything = false;
    qint64 fields = 0;

    const auto endField = [&]() -> bool {
        record.append(field);
        field.clear();
        fieldStart = true;
        return record.size() <= SheetLimits::MaxColumns && ++fields <= SheetLimits::MaxCells;
    };
    const auto tooWide = [&] {
        if (fields > SheetLimits::MaxCells)
            return Failure{
                TooManyValuesMessage,
                u"more than %1 fields by line %2"_s.arg(SheetLimits::MaxCells).arg(recordLine)};
        return Failure{
            TooManyColumnsMessage.arg(recordLine).arg(SheetLimits::MaxColumns),
            u"line %1: more than %2 fields"_s.arg(recordLine).arg(SheetLimits::MaxColumns)};
    };

    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    inQuotes = false;
                }
                continue;
            }
            if (c == u'\n' || (c == u'\r' && !(i + 1 < text.size() && text[i + 1] == u'\n')))
                ++line;
            field.append(c);
            continue;
        }
        if (c == u'"' && fieldStart) {
            inQuotes = true;
            quoteLine = line;
            fieldStart = false;
            anything = true;
        } else if (c == separator) {
            anything = true;
            if (!endField())
                return tooWide();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            if (anything) {
                if (!endField())
                    return tooWide();
            }
            records.append(record);
            record.clear();
            anything = false;
            ++line;
            recordLine = line;
        } else {
            // A quote inside an unquoted value, or text after a closing quote, is kept as it
            // stands: that is what spreadsheet programs do with such a file.
            field.append(c);
            fieldStart = false;
            anything = true;
        }
    }
    if (inQuotes)
        return Failure{
            UnclosedQuoteMessage.arg(quoteLine),
            u"the quoted value opened on line %1 runs to the end of the file"_s.arg(quoteLine),
            FailureKind::Damaged};
    if (anything) {
        if (!endField())
            return tooWide();
        records.append(record);
    }
    return records;
}

Result<Table> read(QByteArrayView bytes)
{
    Table table;
    table.encoding = detectEncoding(bytes);
    const QString text = CsvReader::decode(bytes, table.encoding);
    table.separator = detectSeparator(text);
    Result<QList<QStringList>> records = parse(text, table.separator);
    if (!records)
        return records.failure();
    table.sheet.rows.reserve(std::size_t(records->size()));
    for (QStringList& record : *records) {
        std::vector<SheetCell> row;
        row.reserve(std::size_t(record.size()));
        for (QString& value : record)
            row.push_back(SheetCell::fromText(std::move(value)));
        // Trailing empty cells say nothing and would make a row look longer than its heading.
        while (!row.empty() && row.back().isEmpty())
            row.pop_back();
        table.sheet.rows.push_back(std::move(row));
        record = QStringList();
    }
    return table;
}

} // namespace CsvReader
