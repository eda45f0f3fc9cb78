/*
 * Builds the tab-delimited export text from fixed heading lines followed by one line per payee,
 * picks its encoding from the finished text, and writes it through AtomicFile. savedMessage()
 * builds the text again and checks its encoding again, so it agrees with the save only while the
 * report is unchanged. save() repeats checkReport() itself, so calling it directly still refuses a
 * report without payees.
 */
#include "core/payees/tabexport.h"

#include "core/io/ansitext.h"
#include "core/io/atomicfile.h"
#include "core/model/report.h"
#include "core/payees/tabrow.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace TabExport {

namespace {

// Gives "1\t2\t…" up to TabRow::ColumnCount, numbering the columns above the headings.
QString numberLine()
{
    QStringList numbers;
    for (int column = 1; column <= TabRow::ColumnCount; ++column)
        numbers.append(QString::number(column));
    return numbers.join(u'\t');
}

} // namespace

const QStringList& headingLines()
{
    // The lines are built once, on the first call, and shared after that.
    static const QStringList lines = [] {
        QStringList heading;
        heading.append(u"Payee Export - Designed to mirror the Import Template fields"_s);
        heading.append(u"Modify as necessary and paste data only into Import Template"_s);
        for (int line = 3; line <= 14; ++line)
            heading.append(QString());
        heading.append(numberLine());
        heading.append(QString());
        heading.append(
            u"Payee ID\tPayroll No\tTFN\tSurname\tFirst Name\tSec Name\tTitle\tPSurname\tPFirst "
            u"Name\tPSec Name\tDoB Day No.\tDoB Month No.\tDoB Year No.\tAdd Line 1\tAdd "
            u"Line2\tSuburb/City\tPCode\tState\tCountry\tResident\tBasis\tThreshold\tHELP\tFinSupp"
            u"\tSigned\tDay\tMonth\tYear"_s);
        heading.append(QString());
        heading.append(QString());
        return heading;
    }();
    return lines;
}

QString buildText(const Report& report)
{
    QString text;
    // Heading lines get CR LF here; each payee line is added as TabRow::joinLine() gives it.
    for (const QString& line : headingLines())
        text += line + u"\r\n"_s;
    for (const auto& [id, payee] : report.Payees())
        text += TabRow::joinLine(TabRow::toExportColumns(payee));
    return text;
}

Encoding encodingFor(const QString& text)
{
    // The whole text decides, so one character outside Windows-1252 in any payee makes the entire
    // file UTF-8.
    return AnsiText::canEncode(text) ? Encoding::Windows1252 : Encoding::Utf8WithBom;
}

QByteArray encode(const Report& report)
{
    const QString text = buildText(report);
    if (encodingFor(text) == Encoding::Windows1252)
        return AnsiText::encode(text);
    // The three UTF-8 byte-order-mark bytes go before the text.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString savedMessage(const Report& report)
{
    return encodingFor(buildText(report)) == Encoding::Windows1252 ? SavedMessage
                                                                   : SavedAsUtf8Message;
}

Status checkReport(const Report& report)
{
    if (report.Payees().empty())
        return Failure{NoPayeesMessage, u"the report has no payees"_s};
    return {};
}

Status save(const Report& report, const QString& path)
{
    if (Status checked = checkReport(report); !checked)
        return checked;
    const AtomicFile::WriteOutcome written = AtomicFile::write(path, encode(report));
    if (written.ok())
        return {};
    const QString detail = u"%1: %2"_s.arg(QDir::toNativeSeparators(path), written.detail);
    // An access-denied problem is reported first; otherwise whether the file was created chooses
    // between the other two messages.
    if (written.problem == AtomicFile::Problem::AccessDenied)
        return Failure{AccessDeniedMessage, detail};
    if (!written.created)
        return Failure{CannotCreateMessage, detail};
    return Failure{WriteFailedMessage, detail};
}

} // namespace TabExport
