/*
 * Builds the seven column texts of a payee-list row from a payee. fromPayee fills the columns in
 * Column order. The TFN is formatted through tfnText and the signing date through dateText; the
 * other columns are copied as stored.
 */
#include "core/payees/payeelistrow.h"

#include "core/model/ccards.h"
#include "core/validation/fieldchecks.h"

using namespace Qt::StringLiterals;

namespace {

int datePart(const QString& text)
{
    const int value = TextToInt(text);
    // A part that is not a number becomes 0 and goes through the calendar check like any zero
    // part.
    return value == NotANumber ? 0 : value;
}

} // namespace

PayeeListRow PayeeListRow::fromPayee(const CCards& payee, TfnShown shown)
{
    PayeeListRow row;
    row.columns[PayeeId] = QString::number(payee.GetPayeeId());
    row.columns[EmpNo] = payee.GetPayrollNumber();
    row.columns[Surname] = payee.GetSurname();
    row.columns[GivenName] = payee.GetFirstName();
    row.columns[Tfn] = tfnText(payee.GetTfn(), shown);
    row.columns[DateSigned] =
        dateText(payee.GetSignedDay(), payee.GetSignedMonth(), payee.GetSignedYear());
    row.columns[Checked] = payee.GetChecked();
    return row;
}

QString PayeeListRow::tfnText(const QString& tfn, TfnShown shown)
{
    // Grouping depends only on there being exactly nine characters, whatever they are; "123456782"
    // becomes "123 456 782".
    QString text =
        tfn.size() == 9 ? tfn.left(3) + u' ' + tfn.mid(3, 3) + u' ' + tfn.mid(6, 3) : tfn;
    if (shown == TfnShown::Full)
        return text;
    int keep = 3;
    // Walks from the end, keeping the first three digits met and starring every earlier digit.
    // Blanks and other non-digits are left alone, so "123 456 782" becomes "*** *** 782".
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (!text[i].isDigit())
            continue;
        if (keep > 0)
            --keep;
        else
            text[i] = u'*';
    }
    return text;
}

QString PayeeListRow::dateText(const QString& day, const QString& month, const QString& year)
{
    const int d = datePart(day);
    const int m = datePart(month);
    const int y = datePart(year);
    if (!IsValidCalendarDate(y, m, d))
        return {};
    // Day and month are zero-padded to two digits and the year to four, so day 5 and month 3 give
    // "05/03/" followed by the year.
    return u"%1/%2/%3"_s.arg(d, 2, 10, QChar(u'0'))
        .arg(m, 2, 10, QChar(u'0'))
        .arg(y, 4, 10, QChar(u'0'));
}
