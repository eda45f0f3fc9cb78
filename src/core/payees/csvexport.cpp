/*
 * Writes a report's payees as CSV. headings() and values() give the column texts in matching
 * order, and joinRow() protects formula-like values, quotes where needed and ends each row.
 * encode() joins the rows and prefixes the UTF-8 byte-order mark, and save() checks the report
 * before writing through the tab export's file writer. Stored flags and three-part dates are
 * turned into readable text on the way.
 */
#include "core/payees/csvexport.h"

#include "core/io/atomicfile.h"
#include "core/model/report.h"
#include "core/payees/sheetcolumns.h"
#include "core/payees/tabexport.h"
#include "core/validation/fieldchecks.h"

using namespace Qt::StringLiterals;
using SheetColumns::Kind;

namespace CsvExport {

namespace {

// "1" and "0" as the answers; anything else (an answer not given) as stored.
QString yesNo(const QString& stored)
{
    if (stored == u"1")
        return u"Yes"_s;
    if (stored == u"0")
        return u"No"_s;
    return stored;
}

// DD/MM/YYYY; a date that was never given ("00", "00", "0000", or nothing) is left empty, and
// parts that do not make a date are written as they are, for the import to name.
QString date(const QString& day, const QString& month, const QString& year)
{
    // A part counts as zero when it is empty or TextToInt gives 0, so "00" and "0000" both match.
    // A date given only in part, such as day "05", month "00", year "0000", is still written, as
    // "05/00/0000".
    const auto zero = [](const QString& part) { return part.isEmpty() || TextToInt(part) == 0; };
    if (zero(day) && zero(month) && zero(year))
        return {};
    return day + u'/' + month + u'/' + year;
}

} // namespace

QStringList headings()
{
    QStringList names;
    for (const Kind kind : SheetColumns::payeeFields())
        names.append(SheetColumns::label(kind));
    return names;
}

QStringList values(const CCards& p)
{
    return {QString::number(p.GetPayeeId()),
            p.GetPayrollNumber(),
            p.GetTfn(),
            p.GetTitle(),
            p.GetSurname(),
            p.GetFirstName(),
            p.GetSecondName(),
            p.GetPrevSurname(),
            p.GetPrevFirstName(),
            p.GetPrevSecondName(),
            date(p.GetDobDay(), p.GetDobMonth(), p.GetDobYear()),
            p.GetAddress1(),
            p.GetAddress2(),
            p.GetSuburb(),
            p.GetState(),
            p.GetPostcode(),
            p.GetCountry(),
            p.GetEmail(),
            p.GetResidency(),
            p.GetBasisOfPayment(),
            yesNo(p.GetTaxFreeThreshold()),
            yesNo(p.GetHelpDebt()),
            yesNo(p.GetSignaturePresent()),
            date(p.GetSignedDay(), p.GetSignedMonth(), p.GetSignedYear())};
}

QString joinRow(const QStringList& values)
{
    QString row;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            row.append(u',');
        QString value = values[i];
        // The apostrophe goes on before the quoting test, so a value such as "-1,5" becomes
        // "'-1,5" and is then quoted as a whole.
        if (!value.isEmpty() && QStringView(u"=+-@").contains(value.front()))
            value.prepend(u'\'');
        const bool quoted =
            value.contains(u',') || value.contains(u'"') || value.contains(u'\r') ||
            value.contains(u'\n') ||
            (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
        if (!quoted) {
            row.append(value);
            continue;
        }
        row.append(u'"');
        // Each quote inside the value is doubled, so a"b is written as "a""b" including the
        // surrounding quotes.
        row.append(QString(value).replace(u"\""_s, u"\"\""_s));
        row.append(u'"');
    }
    row.append(u"\r\n");
    return row;
}

QByteArray encode(const Report& report)
{
    QString text = joinRow(headings());
    for (const auto& [id, payee] : report.Payees())
        text += joinRow(values(payee));
    // The byte-order mark is prepended once, to the encoded bytes, ahead of the heading row.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

Status save(const Report& report, const QString& path)
{
    // When the report check fails, its status is returned and writeFile is never reached.
    if (Status checked = TabExport::checkReport(report); !checked)
        return checked;
    return TabExport::writeFile(path, encode(report));
}

} // namespace CsvExport
