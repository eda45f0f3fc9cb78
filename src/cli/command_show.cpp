/*
 * Runs the show command: it reads one report through readCliReport and prints either an aligned
 * text listing or an indented JSON object. Both outputs take their payees from payeeRows, which
 * collects each payee's ID, surname, first name, TFN and Checked text in the order
 * Report::Payees() iterates. The text listing first scans all rows to size its columns, then
 * prints a heading row and every payee through one print lambda. ShowCommand builds the command
 * description once, as a function-local static, with run as its entry point.
 */
#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/validation/fieldchecks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A payee's line: views into the report, which outlives it.
struct PayeeRow {
    int id;
    QStringView surname;
    QStringView firstName;
    QStringView tfn;
    QStringView checked;
};

// Reserves room for every payee up front, so the vector is allocated once.
std::vector<PayeeRow> payeeRows(const Report& report)
{
    std::vector<PayeeRow> rows;
    rows.reserve(report.Payees().size());
    using F = CCards::Field;
    for (const auto& [id, payee] : report.Payees()) {
        rows.push_back({id, payee.text(F::Surname), payee.text(F::FirstName), payee.text(F::Tfn),
                        payee.text(F::Checked)});
    }
    return rows;
}

// Counts the characters the id takes when printed, minus sign included. For -12 it starts at 2
// (the sign and one digit), then adds one because 12 is at least 10, giving 3. The value is
// widened to qint64 before qAbs so that the smallest int does not overflow when negated.
qsizetype digitCount(int value)
{
    qsizetype count = value < 0 ? 2 : 1;
    for (qint64 rest = qAbs(qint64(value)); rest >= 10; rest /= 10)
        ++count;
    return count;
}

// What leftJustified() and rightJustified() add: spaces up to the width.
void pad(QTextStream& out, qsizetype used, qsizetype width)
{
    // Writes width minus used spaces, in slices of at most 64 taken from one shared string, so
    // wide columns need no new allocation. For width 70 and used 3 it writes 64 spaces, then 3.
    // When used is at or over width, it writes nothing.
    static const QString Spaces(64, u' ');
    for (qsizetype left = width - used; left > 0; left -= Spaces.size())
        out << QStringView(Spaces).first(qMin(left, Spaces.size()));
}

QJsonObject toJson(const Report& report)
{
    QJsonArray payees;
    for (const PayeeRow& row : payeeRows(report)) {
        payees.append(QJsonObject{{u"id"_s, row.id},
                                  {u"surname"_s, row.surname.toString()},
                                  {u"firstName"_s, row.firstName.toString()},
                                  {u"tfn"_s, row.tfn.toString()},
                                  {u"checked"_s, row.checked.toString()}});
    }
    // inPayerList is false only for payer status 2, the same value printText marks as not in the
    // payer list.
    return QJsonObject{
        {u"payer"_s, QJsonObject{{u"key"_s, report.GetPayerKey()},
                                 {u"name"_s, report.GetPayerName()},
                                 {u"tradingName"_s, report.GetPayerTradingName()},
                                 {u"abn"_s, report.GetPayerAbn()},
                                 {u"branch"_s, report.GetPayerBranch()},
                                 {u"email"_s, report.GetPayerEmail()},
                                 {u"inPayerList"_s, report.GetPayerStatus() != 2}}},
        {u"supplier"_s, QJsonObject{{u"name"_s, report.GetSupplierName()},
                                    {u"abn"_s, report.GetSupplierAbn()},
                                    {u"contactName"_s, report.GetSupplierContactName()},
                                    {u"email"_s, report.GetSupplierEmail()}}},
        {u"startDate"_s, report.GetStartDate()},
        {u"endDate"_s, report.GetEndDate()},
        {u"fileReference"_s, report.GetFileReference()},
        {u"payees"_s, payees},
    };
}

QString orNone(const QString& text)
{
    return text.isEmpty() ? u"(none)"_s : text;
}

void printText(const Report& report, QTextStream& out)
{
    // Labels are padded to 16 characters. The longest, "File reference:", has 15, so every value
    // is separated from its label by at least one space.
    const auto line = [&out](const char* label, const QString& value) {
        out << QString::fromLatin1(label).leftJustified(16) << value << '\n';
    };
    // The ABN and branch are added only when an ABN is present; an empty branch then shows as
    // "(none)".
    QString payer = orNone(report.GetPayerName());
    if (!report.GetPayerAbn().isEmpty())
        payer += u"  ABN "_s + FormatAbn(report.GetPayerAbn()) + u"  branch "_s +
                 orNone(report.GetPayerBranch());
    line("Payer:", payer);
    if (!report.GetPayerTradingName().isEmpty())
        line("Trading name:", report.GetPayerTradingName());
    line("Payer key:", orNone(report.GetPayerKey()));
    if (report.GetPayerStatus() == 2)
        line("", u"(not in the payer list)"_s);
    QString supplier = orNone(report.GetSupplierName());
    if (!report.GetSupplierAbn().isEmpty())
        supplier += u"  ABN "_s + FormatAbn(report.GetSupplierAbn());
    line("Supplier:", supplier);
    line("Start date:", orNone(report.GetStartDate()));
    line("End date:", orNone(report.GetEndDate()));
    line("File reference:", orNone(report.GetFileReference()));
    line("Payees:", QString::number(report.PayeeCount()));

    const std::vector<PayeeRow> rows = payeeRows(report);
    if (rows.empty())
        return;
    // Checked is the last column and is never padded, so the widths array holds only four entries.
    const std::array<QStringView, 5> heading = {u"ID", u"Surname", u"First name", u"TFN",
                                                u"Checked"};
    // Widths start at the heading lengths, so the headings always fit. The ID column is at least 2
    // wide even when every id has one digit.
    std::array<qsizetype, 4> width = {heading[0].size(), heading[1].size(), heading[2].size(),
                                      heading[3].size()};
    for (const PayeeRow& row : rows) {
        width[0] = qMax(width[0], digitCount(row.id));
        width[1] = qMax(width[1], row.surname.size());
        width[2] = qMax(width[2], row.firstName.size());
        width[3] = qMax(width[3], row.tfn.size());
    }
    // The ID right-aligned, the names and the TFN left-aligned, two spaces between.
    const auto print = [&](QStringView id, qsizetype idLength, const PayeeRow& row) {
        // Each row starts with a newline, and the final newline after the loop ends the last row.
        out << '\n';
        // The pad comes before the ID, which right-aligns it. idLength must match what is printed:
        // the heading's length, or digitCount of the number.
        pad(out, idLength, width[0]);
        // An empty id means a payee row, so the number itself is streamed.
        if (id.isEmpty())
            out << row.id;
        else
            out << id;
        out << "  " << row.surname;
        pad(out, row.surname.size(), width[1]);
        out << "  " << row.firstName;
        pad(out, row.firstName.size(), width[2]);
        out << "  " << row.tfn;
        pad(out, row.tfn.size(), width[3]);
        out << "  " << row.checked;
    };
    // The heading is printed as a row with id 0; that id is never used, because heading[0] is not
    // empty.
    print(heading[0], heading[0].size(), {0, heading[1], heading[2], heading[3], heading[4]});
    for (const PayeeRow& row : rows)
        print({}, digitCount(row.id), row);
    out << '\n';
}

int run(const CliArgs& args, CliIo& io)
{
    const QStringList reports = args.positional();
    // Exactly one positional argument is accepted; more are reported by naming the second.
    if (reports.isEmpty())
        return io.usage(u"no report file given"_s);
    if (reports.size() > 1)
        return io.usage(u"only one report can be shown at a time ('%1')"_s.arg(reports[1]));
    const auto report = readCliReport(reports.first(), io);
    if (!report)
        return io.fail(report.failure());
    if (args.isSet(u"json"_s))
        io.out << QJsonDocument(toJson(*report)).toJson(QJsonDocument::Indented);
    else
        printText(*report, io.out);
    return ExitCode::Done;
}

} // namespace

const CliCommand& ShowCommand()
{
    static const CliCommand command{
        .name = u"show"_s,
        .summary = u"print a report's payer, supplier, dates and payees"_s,
        .usage = u"REPORT.tfnr [--json]"_s,
        .about =
            u"Prints the report's payer, supplier, dates and file reference, then one line per\n"
            u"payee in ascending ID order: ID, surname, first name, TFN and Checked."_s,
        .options = {{u"json"_s, {}, u"print the same as one JSON object"_s}},
        .footnote = u"Exit codes: 0 done, 2 usage error, 3 the report could not be read."_s,
        .run = run,
    };
    return command;
}
