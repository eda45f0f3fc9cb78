#include "cli/cliio.h"
#include "cli/clireport.h"
#include "core/model/reportfile.h"
#include "core/validation/fieldchecks.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

void printUsage(QTextStream& stream)
{
    stream << "Usage: parvane-cli show REPORT.tfnr [--json]\n\n"
              "Prints the report's payer, supplier, dates and file reference, then one line per\n"
              "payee in ascending ID order: ID, surname, first name, TFN and Checked.\n\n"
              "  --json  print the same as one JSON object\n\n"
              "Exit codes: 0 done, 2 usage error, 3 the report could not be read.\n";
}

struct ShowOptions {
    QString report;
    bool json = false;
    bool help = false;
};

QString parseArguments(const QStringList& args, ShowOptions& options)
{
    for (const QString& arg : args) {
        if (arg == u"--json") {
            options.json = true;
        } else if (arg == u"--help" || arg == u"-h") {
            options.help = true;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            return u"unknown option '%1'"_s.arg(arg);
        } else if (options.report.isEmpty()) {
            options.report = arg;
        } else {
            return u"only one report can be shown at a time ('%1')"_s.arg(arg);
        }
    }
    if (!options.help && options.report.isEmpty())
        return u"no report file given"_s;
    return {};
}

struct PayeeRow {
    QString id;
    QString surname;
    QString firstName;
    QString tfn;
    QString checked;
};

std::vector<PayeeRow> payeeRows(const Report& report)
{
    std::vector<PayeeRow> rows;
    rows.reserve(report.Payees().size());
    for (const auto& [id, payee] : report.Payees()) {
        rows.push_back({QString::number(id), payee.GetSurname(), payee.GetFirstName(),
                        payee.GetTfn(), payee.GetChecked()});
    }
    return rows;
}

QJsonObject toJson(const Report& report)
{
    QJsonArray payees;
    for (const PayeeRow& row : payeeRows(report)) {
        payees.append(QJsonObject{{u"id"_s, row.id.toInt()},
                                  {u"surname"_s, row.surname},
                                  {u"firstName"_s, row.firstName},
                                  {u"tfn"_s, row.tfn},
                                  {u"checked"_s, row.checked}});
    }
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
    const auto line = [&out](const char* label, const QString& value) {
        out << QString::fromLatin1(label).leftJustified(16) << value << '\n';
    };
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
    const PayeeRow heading{u"ID"_s, u"Surname"_s, u"First name"_s, u"TFN"_s, u"Checked"_s};
    std::array<qsizetype, 4> width = {heading.id.size(), heading.surname.size(),
                                      heading.firstName.size(), heading.tfn.size()};
    for (const PayeeRow& row : rows) {
        width[0] = qMax(width[0], row.id.size());
        width[1] = qMax(width[1], row.surname.size());
        width[2] = qMax(width[2], row.firstName.size());
        width[3] = qMax(width[3], row.tfn.size());
    }
    const auto print = [&](const PayeeRow& row) {
        out << '\n'
            << row.id.rightJustified(width[0]) << "  " << row.surname.leftJustified(width[1])
            << "  " << row.firstName.leftJustified(width[2]) << "  "
            << row.tfn.leftJustified(width[3]) << "  " << row.checked;
    };
    print(heading);
    for (const PayeeRow& row : rows)
        print(row);
    out << '\n';
}

} // namespace

int runShow(const QStringList& args, CliIo& io)
{
    ShowOptions options;
    if (const QString problem = parseArguments(args, options); !problem.isEmpty()) {
        io.err << "parvane-cli show: " << problem << "\n\n";
        printUsage(io.err);
        return ExitCode::Usage;
    }
    if (options.help) {
        printUsage(io.out);
        return ExitCode::Done;
    }
    const auto report = readCliReport(options.report, io);
    if (!report) {
        io.err << "parvane-cli show: cannot read the report "
               << QDir::toNativeSeparators(options.report) << ":\n"
               << report.message() << '\n';
        if (!report.failure().detail.isEmpty())
            io.err << '(' << report.failure().detail << ")\n";
        return ExitCode::FileError;
    }
    if (options.json)
        io.out << QJsonDocument(toJson(*report)).toJson(QJsonDocument::Indented);
    else
        printText(*report, io.out);
    return ExitCode::Done;
}
