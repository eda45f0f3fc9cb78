#pragma once

#include "core/payees/payeelistrow.h"

#include <QList>
#include <QString>

class Report;

// The text "Copy to Clipboard" puts on the clipboard: a heading line and an empty line, then
// one line per payee-list row with its seven column texts separated by TAB, every line ended
// CR LF. The caller places it on the clipboard as plain text.
namespace ClipboardText {

inline const QString HeadingLine =
    QStringLiteral("Payee_ID\tEmp_No\tSurname\tGiven_Name\tTFN\tDate_Signed\tChecked");

// The rows in the order the list currently shows them.
QString build(const QList<PayeeListRow>& rows);
// The report's payees in ascending ID order.
QString build(const Report& report, PayeeListRow::TfnShown shown = PayeeListRow::TfnShown::Full);

} // namespace ClipboardText
