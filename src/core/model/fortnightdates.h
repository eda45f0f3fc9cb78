#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The fortnight end dates a report may take. A payer reports every fourteen days counted from
// its first report date, so the dates offered are the cycle dates around today: four before
// the first cycle date on or after today, that date, and four after it. The one preselected
// is the last cycle date before today.
namespace FortnightDates {

struct Candidates {
    QStringList dates; // DD/MM/YYYY, oldest first
    int selected = -1; // index of the preselected date; -1 when there are none
};

// No candidates when the first report date is not set (null).
Candidates candidates(QDate firstReportDate, QDate today);

// The local calendar date of a point in time (seconds since 1970-01-01 UTC); null for 0,
// which means "not set".
QDate localDate(qint64 secondsSinceEpoch);

// DD/MM/YYYY.
QString format(QDate date);

} // namespace FortnightDates
