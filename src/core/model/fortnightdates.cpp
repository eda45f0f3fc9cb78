#include "core/model/fortnightdates.h"

#include <QDateTime>

namespace FortnightDates {

namespace {

constexpr int CycleDays = 14;

// Days since 30 December 1899, the day count the cycle was first defined on. Only its
// remainder by fourteen matters, so any consistent count would do; this one keeps the cycle
// positions of reports made by earlier releases.
qint64 dayNumber(QDate date)
{
    return date.toJulianDay() - QDate(1899, 12, 30).toJulianDay();
}

qint64 cyclePosition(QDate date)
{
    return ((dayNumber(date) % CycleDays) + CycleDays) % CycleDays;
}

} // namespace

Candidates candidates(QDate firstReportDate, QDate today)
{
    Candidates result;
    if (!firstReportDate.isValid() || !today.isValid())
        return result;
    const qint64 position = cyclePosition(firstReportDate);
    QDate next = today;
    for (int step = 0; step < CycleDays && cyclePosition(next) != position; ++step)
        next = next.addDays(1);
    for (int offset = -4; offset <= 4; ++offset)
        result.dates.append(format(next.addDays(qint64(offset) * CycleDays)));
    result.selected = 3;
    return result;
}

QDate localDate(qint64 secondsSinceEpoch)
{
    if (secondsSinceEpoch == 0)
        return {};
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).date();
}

QString format(QDate date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace FortnightDates
