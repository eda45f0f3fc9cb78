#pragma once

#include "core/lodgement/lodgementlayout.h"

#include <QByteArrayView>
#include <optional>
#include <vector>

// Splits the bytes of a lodgement file into its records without trusting any length in them.
// A record is normally 996 bytes; when the bytes after it do not start another record with "996" (a
// record cut short, or one that grew because of non-ASCII text), the record runs to the next
// place where "996" and a known identifier begin one. Line breaks between records are skipped
// and remembered, as the tax office accepts none.
class LodgementScanner {
public:
    struct Record {
        int number = 0;                                  // from 1, in file order
        qsizetype offset = 0;                            // of its first byte in the file
        qsizetype length = 0;                            // in bytes
        qsizetype breakBefore = 0;                       // CR and LF bytes skipped just before it
        std::optional<LodgementLayout::RecordType> type; // from its identifier, if known
    };

    explicit LodgementScanner(QByteArrayView bytes);

    const std::vector<Record>& records() const { return m_records; }
    // CR and LF bytes after the last record.
    qsizetype trailingBreak() const { return m_trailingBreak; }
    QByteArrayView bytesOf(const Record& record) const
    {
        return m_bytes.sliced(record.offset, record.length);
    }

private:
    bool startsRecord(qsizetype offset) const;
    bool startsLengthMark(qsizetype offset) const;
    qsizetype nextRecordStart(qsizetype from) const;

    QByteArrayView m_bytes;
    std::vector<Record> m_records;
    qsizetype m_trailingBreak = 0;
};
