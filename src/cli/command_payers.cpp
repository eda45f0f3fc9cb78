/*
 * Lists, exports or imports the live payer list from the command line. run parses the action and
 * its file, then builds a CliPayerList over either the --folder given or the folder kept in the
 * settings. Before copying, it refuses a file that is both read and written. list and exportList
 * read the list through load; importList checks write access first and leaves the reading to
 * importFrom. A payer already listed is settled by the fixed --replace-duplicates answer, by a
 * question on the terminal, or else by No.
 */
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

// The payer list named on the command line, or the user's own one. The settings store is
// opened only when it is needed: for the folder, or to record that the user's payer list
// file exists after it has been saved.
class CliPayerList {
public:
    // Without --folder, the settings store is created first, because the LivePayerList is given a
    // reference to it.
    CliPayerList(const QString& folderOption, const Clock& clock)
    {
        if (folderOption.isEmpty()) {
            m_settings = std::make_unique<SettingsStore>();
            m_live = std::make_unique<LivePayerList>(*m_settings, clock);
        } else {
            // With a folder given, no settings store is made and nullptr takes its place.
            m_live = std::make_unique<LivePayerList>(folderOption, nullptr, clock);
        }
    }

    // The reference stays valid for as long as this CliPayerList lives.
    LivePayerList& live() { return *m_live; }

private:
    // m_settings is declared before m_live, so it is destroyed after m_live and outlives the list
    // that refers to it.
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<LivePayerList> m_live;
};

// Loads the live list; a missing file is an empty list, as in the program. A list that cannot
// be read, or only in part, is a failure: it is never passed on or changed as if it were whole.
Status load(LivePayerList& live, CliIo& io)
{
    // A missing file is only noted on stderr; load still runs and returns live.load()'s status.
    if (!QFileInfo::exists(live.filePath()))
        io.err << "parvane-cli: no payer list at " << QDir::toNativeSeparators(live.filePath())
               << "; the list is empty.\n";
    return live.load();
}

int list(LivePayerList& live, CliIo& io)
{
    const Status loaded = load(live, io);
    // Only a Damaged list goes on to be printed; any other failure returns before the heading
    // line.
    if (!loaded && loaded.failure().kind != FailureKind::Damaged)
        return io.fail(loaded.failure());
    // What could be read is shown even when the file breaks off, as the payer list dialog does.
    io.out << "Key\tRef\tLegal Name\tTrading Name\tABN\n";
    for (const auto& [key, payer] : live.list().entries()) {
        io.out << key << '\t' << payer.GetRef() << '\t' << payer.GetLegalName() << '\t'
               << payer.GetTradingName() << '\t' << FormatAbn(payer.GetAbn()) << '\n';
    }
    // Flushed before io.fail, so the partial list is fully out before the failure is reported.
    io.out.flush();
    // A damaged list still ends as a failure after its readable entries are shown.
    return loaded ? ExitCode::Done : io.fail(loaded.failure());
}

int exportList(LivePayerList& live, const QString& path, CliIo& io)
{
    // Unlike list, export refuses even a Damaged list, so a partial list is never written out.
    if (const Status loaded = load(live, io); !loaded)
        return io.fail(loaded.failure());
    const auto exported = live.exportTo(path);
    if (!exported)
        return io.fail(exported.failure());
    io.out << *exported << '\n';
    return ExitCode::Done;
}

DuplicateAnswer askOnTerminal(const QString& question, CliIo& io)
{
    // Qt::flush makes the prompt appear before readLine blocks on stdin.
    io.out << question << "\n[y]es, [n]o or [c]ancel? " << Qt::flush;
    QTextStream in(stdin);
    // The answer is trimmed and lowercased, then judged by its first letter: "Yes" or " y" give
    // Yes, "cancel" gives Cancel, and an empty line or anything else gives No.
    const QString answer = in.readLine().trimmed().toLower();
    if (answer.startsWith(u'y'))
        return DuplicateAnswer::Yes;
    return answer.startsWith(u'c') ? DuplicateAnswer::Cancel : DuplicateAnswer::No;
}

int importList(LivePayerList& live, const QString& path, std::optional<DuplicateAnswer> duplicates,
               CliIo& io)
{
    // Write access is checked before the import file is read; only the message of the failure is
    // carried into the new Failure.
    if (const Status access = live.checkWriteAccess(); !access)
        return io.fail({access.message()});
    // The terminal is asked only when no fixed answer was given and stdin is a terminal. Piped
    // input without --replace-duplicates takes No for every duplicate.
    const bool interactive = !duplicates && Platform::stdinIsTerminal();
    // importFrom calls this once for each payer already listed. Every answer other than Yes,
    // Cancel included, is printed as "kept the listed payer".
    const auto ask = [&](const QString& question, const QString& key, const CPayers& imported) {
        const DuplicateAnswer answer =
            interactive ? askOnTerminal(question, io) : duplicates.value_or(DuplicateAnswer::No);
        io.out << key << ' ' << imported.GetLegalName() << ": "
               << (answer == DuplicateAnswer::Yes ? "replaced" : "kept the listed payer") << '\n';
        return answer;
    };
    const auto imported = live.importFrom(path, ask);
    if (!imported)
        return io.fail(imported.failure());
    // A damaged list that was set aside is reported as a warning; the import still succeeds.
    if (!imported->keptDamagedFile.isEmpty())
        io.err << PayerMessages::DamagedFileKept.arg(
                      QDir::toNativeSeparators(imported->keptDamagedFile))
               << '\n';
    io.out << "Import complete: " << imported->added << " added, " << imported->replaced
           << " replaced, " << imported->kept << " kept; the payer list has " << live.list().size()
           << " payers.\n";
    return ExitCode::Done;
}

int run(const CliArgs& args, CliIo& io)
{
    QStringList positional = args.positional();
    if (positional.isEmpty())
        return io.usage(u"say list, export or import"_s);
    // takeFirst removes the action, so what remains are the file and any extra arguments.
    const QString action = positional.takeFirst();
    const bool needsFile = action == u"export"_s || action == u"import"_s;
    if (!needsFile && action != u"list"_s)
        return io.usage(u"unknown action '%1'"_s.arg(action));
    QString file;
    if (needsFile) {
        if (positional.isEmpty())
            return io.usage(u"%1 needs the .mpl file"_s.arg(action));
        file = positional.takeFirst();
    }
    if (!positional.isEmpty())
        return io.usage(u"unexpected argument '%1'"_s.arg(positional.first()));
    // Left empty when --replace-duplicates is not set, which lets importList ask or fall back to
    // No.
    std::optional<DuplicateAnswer> duplicates;
    if (args.isSet(u"replace-duplicates"_s)) {
        if (action != u"import"_s)
            return io.usage(u"--replace-duplicates belongs to import"_s);
        const QString value = args.value(u"replace-duplicates"_s);
        if (value == u"yes"_s)
            duplicates = DuplicateAnswer::Yes;
        else if (value == u"no"_s)
            duplicates = DuplicateAnswer::No;
        else
            return io.usage(u"--replace-duplicates takes yes or no, not '%1'"_s.arg(value));
    }

    // An empty --folder value makes CliPayerList use the folder kept in the settings.
    CliPayerList payers(args.value(u"folder"_s), io.clock);
    LivePayerList& live = payers.live();
    const CliFile liveFile{u"the payer list"_s, live.filePath()};
    // list writes no file, so no overlap check is needed.
    if (action == u"list"_s)
        return list(live, io);
    if (action == u"export"_s) {
        // For export, the live list is the input and the export file the output.
        if (const auto overlap = io.refuseOverlap({liveFile}, {{u"the export file"_s, file}}))
            return *overlap;
        return exportList(live, file, io);
    }
    // For import, the roles reverse: the .mpl file is read and the live list written.
    if (const auto overlap = io.refuseOverlap({{u"the file to import"_s, file}}, {liveFile}))
        return *overlap;
    return importList(live, file, duplicates, io);
}

} // namespace

const CliCommand& PayersCommand()
{
    // Built once on the first call; the %1 in about is filled with the live file name at that
    // time.
    static const CliCommand command{
        .name = u"payers"_s,
        .summary = u"list, export or import the live payer list"_s,
        .usage = u"list [--folder DIR]\n"
                 u"export FILE.mpl [--folder DIR]\n"
                 u"import FILE.mpl [--replace-duplicates yes|no] [--folder DIR]"_s,
        .about =
            u"Works on the live payer list, %1 in the payer list folder (the\n"
            u"\"Path PayerList File\" preference unless --folder is given), which several\n"
            u"copies of the program may share: a change waits a few seconds for another copy\n"
            u"that is changing the list, then gives up (exit 3).\n"
            u"  list     print every payer: key, ref, legal name, trading name and ABN/WPN\n"
            u"  export   write the whole list to FILE.mpl\n"
            u"  import   merge the payers of FILE.mpl into the list and save it; a payer whose\n"
            u"           ABN/Branch key is already listed is replaced only with\n"
            u"           --replace-duplicates yes (asked for each one on a terminal, kept\n"
            u"           otherwise)"_s.arg(PayerListFile::LiveFileName),
        .options = {{u"folder"_s, u"DIR"_s, u"the payer list folder"_s},
                    {u"replace-duplicates"_s, u"ANSWER"_s,
                     u"yes or no: the answer for every payer already listed"_s}},
        .footnote = u"Exit codes: 0 done, 1 refused by a rule, 2 usage error, 3 file error."_s,
        .run = run,
    };
    return command;
}
