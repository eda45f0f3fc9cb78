#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

// Builds import files the way a user's spreadsheet saves the template.
namespace TabTestFiles {

inline constexpr int Columns = 28;

// A data line of 28 fields with the given 1-based columns filled, without a line end.
inline QString dataLine(std::initializer_list<std::pair<int, QString>> filled = {})
{
    QStringList fields(Columns, QString());
    for (const auto& [column, value] : filled)
        fields[column - 1] = value;
    return fields.join(u'\t');
}

// 19 heading lines in the template's shape, then the data lines, every line ended with eol.
inline QString file(const QStringList& dataLines, const QString& eol = QStringLiteral("\r\n"))
{
    QStringList lines;
    lines.append(QStringLiteral("TFN Declaration Import Template"));
    lines.append(QStringLiteral("Enter one payee per line from line 20"));
    for (int i = 3; i <= 14; ++i)
        lines.append(QString());
    QStringList numbers;
    for (int i = 1; i <= Columns; ++i)
        numbers.append(QString::number(i));
    lines.append(numbers.join(u'\t'));
    lines.append(QString());
    lines.append(QStringLiteral("Payee ID\tPayroll No\tTFN\tSurname"));
    lines.append(QString());
    lines.append(QString());
    lines += dataLines;
    QString text;
    for (const QString& line : lines)
        text += line + eol;
    return text;
}

} // namespace TabTestFiles
