/*
 * Walks the file once, in the constructor, recording each record's number, offset, length, the
 * line breaks before it and its type. Lengths come from where the next record begins, never from a
 * length written in the record.
 */
#include "core/lodgement/lodgementscanner.h"

namespace {

bool isBreak(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

LodgementScanner::LodgementScanner(QByteArrayView bytes) : m_bytes(bytes)
{
    const qsizetype size = bytes.size();
    // Reserves one slot per 996 bytes, plus one for a short or overlong last record.
    m_records.reserve(std::size_t(size / LodgementLayout::RecordLength + 1));
    qsizetype at = 0;
    while (at < size) {
        const qsizetype breakStart = at;
        while (at < size && isBreak(bytes[at]))
            ++at;
        // When only line breaks are left, they are counted as trailing and no empty record is
        // made.
        if (at >= size) {
            m_trailingBreak = at - breakStart;
            break;
        }
        Record record;
        record.number = int(m_records.size()) + 1;
        record.offset = at;
        record.breakBefore = at - breakStart;
        record.type = LodgementLayout::typeAt(bytes.sliced(at));

        // The regular end is taken when the byte after 996 is a line break or starts a new "996".
        // Otherwise the record is short or long, and it ends at the next real record start. For a
        // record two bytes short, the regular end falls on the third byte of the next record's
        // "996", so the search finds that record at offset + 994.
        const qsizetype regular = at + LodgementLayout::RecordLength;
        // A record whose regular end lies at or past the end of the file runs to the end of the
        // file.
        qsizetype end = size;
        // A record whose identifier is damaged still starts with the length mark.
        if (regular < size && (isBreak(bytes[regular]) || startsLengthMark(regular))) {
            end = regular;
        } else if (regular < size) {
            // Searching from the next byte keeps every record at least one byte long.
            end = nextRecordStart(at + 1);
            // Line breaks before the next record belong to neither.
            while (end > at + 1 && isBreak(bytes[end - 1]))
                --end;
        }
        record.length = end - at;
        m_records.push_back(record);
        at = end;
    }
}

bool LodgementScanner::startsRecord(qsizetype offset) const
{
    return LodgementLayout::typeAt(m_bytes.sliced(offset)).has_value();
}

bool LodgementScanner::startsLengthMark(qsizetype offset) const
{
    return m_bytes.sliced(offset).startsWith(QByteArrayView("996"));
}

qsizetype LodgementScanner::nextRecordStart(qsizetype from) const
{
    const QByteArrayView mark("996");
    qsizetype at = from;
    // A "996" inside field text is passed over unless a known identifier follows it.
    while ((at = m_bytes.indexOf(mark, at)) >= 0) {
        if (startsRecord(at))
            return at;
        ++at;
    }
    return m_bytes.size();
}
