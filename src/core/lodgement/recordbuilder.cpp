#include "core/lodgement/recordbuilder.h"

#include <QtGlobal>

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
    const qsizetype end = number < m_fieldCount ? m_starts[std::size_t(number)] : m_record.size();
    return QStringView(m_record).sliced(start, end - start);
}

void RecordBuilder::constant(QStringView text)
{
    startField();
    m_record.append(text);
}

void RecordBuilder::spaces(qsizetype count)
{
    startField();
    m_record.resize(m_record.size() + count, u' ');
}

void RecordBuilder::alpha(QStringView value, qsizetype width)
{
    alpha(value, width, width);
}

void RecordBuilder::alpha(QStringView value, qsizetype width, qsizetype limit)
{
    startField();
    const QStringView used = value.first(qMin(value.size(), limit));
    m_record.append(used);
    m_record.resize(m_record.size() + (width - used.size()), u' ');
}

void RecordBuilder::alphaRight(QStringView value, qsizetype width)
{
    startField();
    const QStringView used = value.last(qMin(value.size(), width));
    m_record.append(used);
    m_record.resize(m_record.size() + (width - used.size()), u' ');
}

void RecordBuilder::numeric(QStringView value, qsizetype width)
{
    startField();
    const QStringView used = value.first(qMin(value.size(), width));
    m_record.resize(m_record.size() + (width - used.size()), u'0');
    m_record.append(used);
}

void RecordBuilder::numericRight(QStringView value, qsizetype width)
{
    startField();
    const QStringView used = value.last(qMin(value.size(), width));
    m_record.resize(m_record.size() + (width - used.size()), u'0');
    m_record.append(used);
}

void RecordBuilder::numeric(QStringView first, QStringView second, QStringView third,
                            qsizetype width)
{
    startField();
    const qsizetype total = first.size() + second.size() + third.size();
    m_record.resize(m_record.size() + qMax<qsizetype>(0, width - total), u'0');
    qsizetype budget = width;
    for (const QStringView piece : {first, second, third}) {
        const QStringView used = piece.first(qMin(piece.size(), budget));
        m_record.append(used);
        budget -= used.size();
    }
}

void RecordBuilder::date8(QStringView dateText)
{
    startField();
    if (dateText.size() < 10)
        return;
    m_record.append(dateText.sliced(0, 2));
    m_record.append(dateText.sliced(3, 2));
    m_record.append(dateText.sliced(6, 4));
}

void RecordBuilder::exact(QStringView value)
{
    startField();
    m_record.append(value);
}

void RecordBuilder::exact(QStringView first, QStringView second, QStringView third)
{
    startField();
    m_record.append(first);
    m_record.append(second);
    m_record.append(third);
}
