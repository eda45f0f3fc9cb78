#pragma once

#include <QString>
#include <QStringView>
#include <array>

// Builds one fixed-width lodgement record field by field with the tax office's filling rules,
// and remembers where each field starts so that the summary can quote a field exactly as it
// went into the record. Fields are numbered from 1 in the order they are added.
class RecordBuilder {
public:
    static constexpr int MaxFields = 31;

    // Appends to `record`, which is emptied first (its capacity is kept for the next record).
    explicit RecordBuilder(QString& record);

    // C: a constant, written as shown.
    void constant(QStringView text);
    // C: a run of spaces.
    void spaces(qsizetype count);
    // A(n): the first n characters, or the value followed by spaces up to n.
    void alpha(QStringView value, qsizetype width);
    // A(n/k): at most the first k characters, then spaces up to n.
    void alpha(QStringView value, qsizetype width, qsizetype limit);
    // AR(n): as A(n), but of an over-long value only the last n characters.
    void alphaRight(QStringView value, qsizetype width);
    // N(n): the first n characters, or the value after leading zeros up to n.
    void numeric(QStringView value, qsizetype width);
    // NR(n): as N(n), but of an over-long value only the last n characters.
    void numericRight(QStringView value, qsizetype width);
    // N(n) of three texts joined, without building the joined text.
    void numeric(QStringView first, QStringView second, QStringView third, qsizetype width);
    // D8: a DD/MM/YYYY text as DDMMYYYY; a text shorter than ten characters adds nothing.
    void date8(QStringView dateText);
    // X: exactly as derived, pieces written one after the other.
    void exact(QStringView value);
    void exact(QStringView first, QStringView second, QStringView third);

    int fieldCount() const { return m_fieldCount; }
    // Field `number` (from 1) as it stands in the record.
    QStringView field(int number) const;

private:
    void startField();
    // Room for `count` more characters at the end of the record, to be written there.
    char16_t* extend(qsizetype count);
    void exactPieces(QStringView first, QStringView second, QStringView third);

    QString& m_record;
    int m_fieldCount = 0;
    std::array<qsizetype, MaxFields + 1> m_starts{};
};
