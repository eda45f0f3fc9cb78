/*
 * Fills one reusable QString with a fixed-width record. Each writer opens a field with
 * startField(), which notes where the field starts, then reserves all its characters with one
 * extend() and writes them through the returned pointer. Padding comes from fill() and values from
 * put(); each returns the position after what it wrote, so calls chain.
 */
#include "core/lodgement/recordbuilder.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

RecordBuilder::RecordBuilder(QString& record) : m_record(record)
{
    m_record.truncate(0);
}

void RecordBuilder::startField()
{
    Q_ASSERT(m_fieldCount < MaxFields);
    m_starts[std::size_t(m_fieldCount)] = m_record.size();
    ++m_fieldCount;
}

QStringView RecordBuilder::field(int number) const
{
    Q_ASSERT(number >= 1 && number <= m_fieldCount);
    const qsizetype start = m_starts[std::size_t(number - 1)];
    // The last field has no following start, so it runs to the end of the record.
    const qsizetype end = number < m_fieldCount ? m_starts[std::size_t(number)] : m_record.size();
    return QStringView(m_record).sliced(start, end - start);
}

char16_t* RecordBuilder::extend(qsizetype count)
{
    // A record is built in a buffer that keeps its room from one record to the next: one
    // resize a field, then plain copies.
    const qsizetype at = m_record.size();
    // The pointer returned is good only until the record is resized again. That is why every
    // writer calls extend once and fills the whole reservation before returning.
    m_record.resize(at + count);
    return reinterpret_cast<char16_t*>(m_record.data()) + at;
}

namespace {

char16_t* put(char16_t* out, QStringView text)
{
    return std::copy_n(text.utf16(), text.size(), out);
}

// Runs of spaces and zeros make up most of a record: copied a block at a time.
template <char16_t C> char16_t* fill(char16_t* out, qsizetype count)
{
    static constexpr qsizetype BlockSize = 64;
    static constexpr auto Block = [] {
        std::array<char16_t, BlockSize> block{};
        block.fill(C);
        return block;
    }();
    for (; count >= BlockSize; count -= BlockSize)
        out = std::copy_n(Block.data(), BlockSize, out);
    return count > 0 ? std::copy_n(Block.data(), count, out) : out;
}

} // namespace

void RecordBuilder::constant(QStringView text)
{
    exact(text);
}

void RecordBuilder::spaces(qsizetype count)
{
    startField();
    fill<u' '>(extend(count), count);
}

void RecordBuilder::alpha(QStringView value, qsizetype width)
{
    alpha(value, width, width);
}

void RecordBuilder::alpha(QStringView value, qsizetype width, qsizetype limit)
{
    startField();
    // The smaller of limit and width caps the value: width 10, limit 4 and "ABCDEFG" give "ABCD"
    // followed by six spaces.
    const QStringView used = value.first(qMin(value.size(), qMin(limit, width)));
    char16_t* out = put(extend(width), used);
    fill<u' '>(out, width - used.size());
}

void RecordBuilder::alphaRight(QStringView value, qsizetype width)
{
    startField();
    const QStringView used = value.last(qMin(value.size(), width));
    char16_t* out = put(extend(width), used);
    fill<u' '>(out, width - used.size());
}

void RecordBuilder::numeric(QStringView value, qsizetype width)
{
    startField();
    const QStringView used = value.first(qMin(value.size(), width));
    // Zeros go first, then the value: "42" at width 5 becomes "00042".
    put(fill<u'0'>(extend(width), width - used.size()), used);
}

void RecordBuilder::numericRight(QStringView value, qsizetype width)
{
    startField();
    const QStringView used = value.last(qMin(value.size(), width));
    put(fill<u'0'>(extend(width), width - used.size()), used);
}

void RecordBuilder::numeric(QStringView first, QStringView second, QStringView third,
                            qsizetype width)
{
    startField();
    const qsizetype total = first.size() + second.size() + third.size();
    const qsizetype zeros = qMax<qsizetype>(0, width - total);
    // Only as many characters are reserved as will be written. Pieces "12", "3", "4567" at width 6
    // give no zeros, copy "12" and "3", then "456" as the budget reaches zero.
    char16_t* out = fill<u'0'>(extend(zeros + qMin(total, width)), zeros);
    qsizetype budget = width;
    for (const QStringView piece : {first, second, third}) {
        const QStringView used = piece.first(qMin(piece.size(), budget));
        out = put(out, used);
        budget -= used.size();
    }
}

void RecordBuilder::date8(QStringView dateText)
{
    startField();
    // The field is still counted, with no characters, so later field numbers keep their place.
    if (dateText.size() < 10)
        return;
    // Takes characters 0–1, 3–4 and 6–9, skipping the separators at 2 and 5.
    exactPieces(dateText.sliced(0, 2), dateText.sliced(3, 2), dateText.sliced(6, 4));
}

void RecordBuilder::exact(QStringView value)
{
    startField();
    put(extend(value.size()), value);
}

void RecordBuilder::exact(QStringView first, QStringView second, QStringView third)
{
    startField();
    exactPieces(first, second, third);
}

// Opens no field of its own, so date8 and the three-piece exact each stay a single field.
void RecordBuilder::exactPieces(QStringView first, QStringView second, QStringView third)
{
    char16_t* out = extend(first.size() + second.size() + third.size());
    put(put(put(out, first), second), third);
}
