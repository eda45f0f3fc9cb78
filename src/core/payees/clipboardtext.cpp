/*
 * Builds the clipboard text: the heading line and a blank line, then one joined line per row. The
 * Report overload first turns each payee into a list row, so both overloads share one line format.
 */
#include "core/payees/clipboardtext.h"

#include "core/model/report.h"
#include "core/payees/tabrow.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace ClipboardText {

QString build(const QList<PayeeListRow>& rows)
{
    QString text = HeadingLine + u"\r\n\r\n"_s;
    for (const PayeeListRow& row : rows)
        text += TabRow::joinLine(QStringList(row.columns.begin(), row.columns.end()));
    return text;
}

QString build(const Report& report, PayeeListRow::TfnShown shown)
{
    QList<PayeeListRow> rows;
    rows.reserve(report.PayeeCount());
    for (const auto& [id, payee] : report.Payees())
        rows.append(PayeeListRow::fromPayee(payee, shown));
    return build(rows);
}

} // namespace ClipboardText
