#include "cli/cliio.h"
#include "core/payers/livepayerlist.h"
#include "core/payers/payerlistfile.h"
#include "core/payers/payermessages.h"
#include "core/platform/terminal.h"
#include "core/settings/settingsstore.h"
#include "core/validation/fieldchecks.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const char Usage[] =
    "Usage: parvane-cli payers list [--folder DIR]\n"
    "       parvane-cli payers export FILE.mpl [--folder DIR]\n"
    "       parvane-cli payers import FILE.mpl [--replace-duplicates yes|no] [--folder DIR]\n"
    "\n"
    "Works on the live payer list, LiveTFNPayerList.mpl in the payer list folder (the\n"
    "\"Path PayerList File\" preference unless --folder is given).\n"
    "  list     print every payer: key, ref, legal name, trading name and ABN/WPN\n"
    "  export   write the whole list to FILE.mpl\n"
    "  import   merge the payers of FILE.mpl into the list and save it; a payer whose\n"
    "           ABN/Branch key is already listed is replaced only with\n"
    "           --replace-duplicates yes (asked for each one on a terminal, kept otherwise)\n";

struct PayersArgs {
    QString action;
    QString file;
    QString folder;
    std::optional<DuplicateAnswer> duplicates;
    bool help = false;
};

// Parses the arguments; on a usage error returns the message to print.
std::optional<QString> parse(const QStringList& args, PayersArgs& parsed)
{
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--help"_s || arg == u"-h"_s) {
            parsed.help = true;
        } else if (arg == u"--folder"_s || arg == u"--replace-duplicates"_s) {
            if (i + 1 >= args.size())
                return u"%1 needs a value"_s.arg(arg);
            const QString& value = args[++i];
            if (arg == u"--folder"_s) {
                parsed.folder = value;
            } else if (value == u"yes"_s) {
                parsed.duplicates = DuplicateAnswer::Yes;
            } else if (value == u"no"_s) {
                parsed.duplicates = DuplicateAnswer::No;
            } else {
                return u"--replace-duplicates takes yes or no, not '%1'"_s.arg(value);
            }
        } else if (arg.startsWith(u"--"_s)) {
            return u"unknown option '%1'"_s.arg(arg);
        } else {
            positional.append(arg);
        }
    }
    if (parsed.help)
        return std::nullopt;
    if (positional.isEmpty())
        return u"say list, export or import"_s;
    parsed.action = positional.takeFirst();
    const bool needsFile = parsed.action == u"export"_s || parsed.action == u"import"_s;
    if (!needsFile && parsed.action != u"list"_s)
        return u"unknown action '%1'"_s.arg(parsed.action);
    if (needsFile) {
        if (positional.isEmpty())
            return u"%1 needs the .mpl file"_s.arg(parsed.action);
        parsed.file = positional.takeFirst();
    }
    if (!positional.isEmpty())
        return u"unexpected argument '%1'"_s.arg(positional.first());
    if (parsed.duplicates && parsed.action != u"import"_s)
        return u"--replace-duplicates belongs to import"_s;
    return std::nullopt;
}

void printFailure(CliIo& io, const Failure& failure)
{
    io.err << failure.message << '\n';
    if (!failure.detail.isEmpty())
        io.err << "(" << failure.detail << ")\n";
}

// The payer list named on the command line, or the user's own one. The settings store is
// opened only when it is needed: for the folder, or to record that the user's payer list
// file exists after it has been saved.
class CliPayerList {
public:
    explicit CliPayerList(const QString& folderOption)
    {
        if (folderOption.isEmpty()) {
            m_settings = std::make_unique<SettingsStore>();
            m_live = std::make_unique<LivePayerList>(*m_settings);
        } else {
            m_live = std::make_unique<LivePayerList>(folderOption, nullptr);
        }
    }

    LivePayerList& live() { return *m_live; }

private:
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<LivePayerList> m_live;
};

// Loads the live list; a missing file is an empty list, as in the program.
bool load(LivePayerList& live, CliIo& io)
{
    if (!QFileInfo::exists(live.filePath()))
        io.err << "parvane-cli: no payer list at " << QDir::toNativeSeparators(live.filePath())
               << "; the list is empty.\n";
    const Status loaded = live.load();
    if (!loaded) {
        printFailure(io, loaded.failure());
        return false;
    }
    return true;
}

int list(LivePayerList& live, CliIo& io)
{
    const bool loaded = load(live, io);
    // What could be read is shown even when the file breaks off, as the payer list dialog does.
    io.out << "Key\tRef\tLegal Name\tTrading Name\tABN\n";
    for (const auto& [key, payer] : live.list().entries()) {
        io.out << key << '\t' << payer.GetRef() << '\t' << payer.GetLegalName() << '\t'
               << payer.GetTradingName() << '\t' << FormatAbn(payer.GetAbn()) << '\n';
    }
    return loaded ? ExitCode::Done : ExitCode::FileError;
}

int exportList(LivePayerList& live, const QString& path, CliIo& io)
{
    // A list that could not be read whole is not passed on as if it were the payer list.
    if (!load(live, io))
        return ExitCode::FileError;
    const auto exported = live.exportTo(path);
    if (!exported) {
        printFailure(io, exported.failure());
        return ExitCode::FileError;
    }
    io.out << *exported << '\n';
    return ExitCode::Done;
}

DuplicateAnswer askOnTerminal(const QString& question, CliIo& io)
{
    io.out << question << "\n[y]es, [n]o or [c]ancel? " << Qt::flush;
    QTextStream in(stdin);
    const QString answer = in.readLine().trimmed().toLower();
    if (answer.startsWith(u'y'))
        return DuplicateAnswer::Yes;
    return answer.startsWith(u'c') ? DuplicateAnswer::Cancel : DuplicateAnswer::No;
}

int importList(LivePayerList& live, const PayersArgs& args, CliIo& io)
{
    if (!live.canWrite()) {
        io.err << PayerMessages::NoWriteAccess << '\n';
        return ExitCode::Refused;
    }
    // Saving after the import would drop whatever could not be read of the live file.
    if (!load(live, io))
        return ExitCode::FileError;
    const bool interactive = !args.duplicates && Platform::standardInputIsTerminal();
    const auto ask = [&](const QString& question, const QString& key, const CPayers& imported) {
        const DuplicateAnswer answer = interactive ? askOnTerminal(question, io)
                                                   : args.duplicates.value_or(DuplicateAnswer::No);
        io.out << key << ' ' << imported.GetLegalName() << ": "
               << (answer == DuplicateAnswer::Yes ? "replaced" : "kept the listed payer") << '\n';
        return answer;
    };
    const auto imported = live.importFrom(args.file, ask);
    if (!imported) {
        printFailure(io, imported.failure());
        return ExitCode::FileError;
    }
    io.out << "Import complete: " << imported->added << " added, " << imported->replaced
           << " replaced, " << imported->kept << " kept; the payer list has " << live.list().size()
           << " payers.\n";
    return ExitCode::Done;
}

} // namespace

int runPayers(const QStringList& args, CliIo& io)
{
    PayersArgs parsed;
    if (const auto problem = parse(args, parsed)) {
        io.err << "parvane-cli payers: " << *problem << "\n\n" << Usage;
        return ExitCode::Usage;
    }
    if (parsed.help) {
        io.out << Usage;
        return ExitCode::Done;
    }
    CliPayerList payers(parsed.folder);
    if (parsed.action == u"list"_s)
        return list(payers.live(), io);
    if (parsed.action == u"export"_s)
        return exportList(payers.live(), parsed.file, io);
    return importList(payers.live(), parsed, io);
}
