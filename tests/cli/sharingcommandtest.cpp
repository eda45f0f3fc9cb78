// Two copies of the program at work on one payer list or one report, outputs named like inputs,
// and files no report or list could be: nothing is lost, and nothing is passed off as done.

#include "core/io/filelock.h"
#include "core/model/reportfile.h"
#include "core/payers/payerlistfile.h"
#include "core/payers/payertestdata.h"
#include "core/validation/payeesamples.h"
#include "reportcli.h"
#include "support/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ReportCli::contents;
using ReportCli::run;
using ReportCli::samplePath;

namespace {

class SharingTest : public testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    // A report of the payees first to last.
    QString report(const QString& name, int first, int last) const
    {
        Report made;
        for (int id = first; id <= last; ++id)
            made.PutPayee(SamplePayee(id));
        EXPECT_TRUE(ReportFile::save(made, path(name)).ok());
        return path(name);
    }
    // Starts every command at once and waits for them all; their exit codes.
    static std::vector<int> together(const std::vector<QStringList>& commands)
    {
        std::vector<std::unique_ptr<QProcess>> processes;
        for (const QStringList& args : commands) {
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->setStandardInputFile(QProcess::nullDevice());
            processes.back()->start(QStringLiteral(PARVANE_CLI_PATH), args);
        }
        std::vector<int> codes;
        for (const auto& process : processes) {
            EXPECT_TRUE(process->waitForFinished(120000));
            codes.push_back(process->exitCode());
        }
        return codes;
    }

    QTemporaryDir m_dir;
};

PayerList payers(int first, int count)
{
    PayerList list;
    for (int i = first; i < first + count; ++i) {
        const QString key = u"%1001"_s.arg(i, 11, 10, QChar(u'0'));
        list.insertOrReplace(key, PayerTestData::payer(u"Payer %1"_s.arg(i)));
    }
    return list;
}

} // namespace

// Two imports of 20,000 payers each into one payer list, as two clerks would run them: the
// second waits for the first, and the list ends with every payer of both.
TEST_F(SharingTest, TwoPayerImportsAtOnceKeepEveryPayer)
{
    ASSERT_TRUE(QDir().mkdir(path(u"payers"_s)));
    ASSERT_TRUE(
        writeFile(PayerListFile::livePath(path(u"payers"_s)), PayerListFile::write(payers(1, 1))));
    ASSERT_TRUE(writeFile(path(u"a.mpl"_s), PayerListFile::write(payers(1000, 20000))));
    ASSERT_TRUE(writeFile(path(u"b.mpl"_s), PayerListFile::write(payers(100000, 20000))));
    const QStringList folder{u"--folder"_s, path(u"payers"_s)};
    const auto codes = together({QStringList{u"payers"_s, u"import"_s, path(u"a.mpl"_s)} + folder,
                                 QStringList{u"payers"_s, u"import"_s, path(u"b.mpl"_s)} + folder});
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
    PayerList after;
    ASSERT_TRUE(
        PayerListFile::readInto(contents(PayerListFile::livePath(path(u"payers"_s))), after).ok());
    EXPECT_EQ(after.size(), 40001);
}

// Two imports into one report at once: both sets of payees are in it afterwards.
TEST_F(SharingTest, TwoImportsIntoOneReportAtOnceKeepEveryPayee)
{
    ASSERT_EQ(run({u"export"_s, report(u"a.tfnr"_s, 1, 3000), u"-o"_s, path(u"a.txt"_s)}).exitCode,
              0);
    ASSERT_EQ(
        run({u"export"_s, report(u"b.tfnr"_s, 5001, 8000), u"-o"_s, path(u"b.txt"_s)}).exitCode, 0);
    const QString into = path(u"into.tfnr"_s);
    const auto codes = together({{u"import"_s, path(u"a.txt"_s), u"--into"_s, into},
                                 {u"import"_s, path(u"b.txt"_s), u"--into"_s, into}});
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
    const auto read = ReportFile::load(into);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->PayeeCount(), 6000);
}

// A report another copy of the program has open is not changed behind its back.
// A report or a payer list that another copy of the program holds is left as it is: exit 3,
// naming the holder.
TEST_F(SharingTest, WhatAnotherCopyHoldsIsNotChanged)
{
    const QString held = report(u"held.tfnr"_s, 1, 2);
    ASSERT_TRUE(QDir().mkdir(path(u"payers"_s)));
    const QString list = PayerListFile::livePath(path(u"payers"_s));
    ASSERT_TRUE(writeFile(list, contents(samplePath(u"LiveTFNPayerList.mpl"_s))));
    ASSERT_TRUE(writeFile(path(u"more.mpl"_s), PayerListFile::write(PayerTestData::listOf(
                                                   {{u"53004085616001"_s, u"Zed Pty Ltd"_s}}))));
    // clang-format off
    const struct { QString file; FileLock::Staleness staleness; QStringList args; const char16_t* said; } cases[] = {
        {held, FileLock::Staleness::WhileOpen, {u"check"_s, held, u"--write"_s},
         u"This report is open in another copy of Parvane: "},
        {list, FileLock::Staleness::Brief,
         {u"payers"_s, u"import"_s, path(u"more.mpl"_s), u"--folder"_s, path(u"payers"_s)},
         u"The payer list is being changed by another copy of Parvane: "},
    };
    // clang-format on
    for (const auto& c : cases) {
        const QByteArray before = contents(c.file);
        FileLock program(c.file, c.staleness);
        ASSERT_TRUE(program.acquire({}, {}).ok());
        const auto result = run(c.args);
        EXPECT_EQ(result.exitCode, 3);
        EXPECT_TRUE(result.err.startsWith(QString::fromUtf16(c.said))) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(u"process %1"_s.arg(QCoreApplication::applicationPid())))
            << result.err.toStdString();
        EXPECT_EQ(contents(c.file), before);
    }
}

// An output that is one of the inputs, however it is named, is refused before anything is
// written: the same name, another spelling, a hard link, a symbolic link.
TEST_F(SharingTest, AnOutputThatIsAnInputIsRefusedAndNothingIsWritten)
{
    const QString r = report(u"r.tfnr"_s, 1, 2);
    const QByteArray before = contents(r);
    ASSERT_TRUE(writeFile(path(u"old.N01"_s), "old lodgement"));
    // Windows gives symbolic links to administrators only (QFile::link makes a shortcut there).
    const bool links = !TestPlatform::IsWindows;
    ASSERT_TRUE(!links || QFile::link(path(u"old.N01"_s), path(u"summary-link.txt"_s)));
    ASSERT_TRUE(!links || QFile::link(r, path(u"r-link.tfnr"_s)));
    std::filesystem::create_hard_link(QFileInfo(r).filesystemFilePath(),
                                      QFileInfo(path(u"r-hard.tfnr"_s)).filesystemFilePath());
    const QString folder = samplePath({});
    const QString again = m_dir.path() + u"/./sub/../r.tfnr"_s;
    ASSERT_TRUE(QDir().mkdir(path(u"sub"_s)));
    // clang-format off
    const QStringList cases[] = {
        {u"export"_s, r, u"--output"_s, r},
        {u"lodge"_s, r, u"--output"_s, path(u"old.N01"_s), u"--summary"_s, path(u"old.N01"_s), u"--folder"_s, folder},
        {u"export"_s, r, u"--output"_s, again},
        {u"lodge"_s, r, u"--output"_s, r, u"--folder"_s, folder},
        {u"lodge"_s, r, u"--output"_s, path(u"x.N01"_s), u"--summary"_s, path(u"r-hard.tfnr"_s), u"--folder"_s, folder},
        {u"lodge"_s, r, u"--output"_s, path(u"old.N01"_s), u"--summary"_s, path(u"summary-link.txt"_s), u"--folder"_s, folder},
        {u"pdf"_s, u"media"_s, u"--report"_s, r, u"--output"_s, path(u"r-link.tfnr"_s)},
        {u"protect"_s, r, u"--password-file"_s, r},
        {u"import"_s, r, u"--into"_s, path(u"r-link.tfnr"_s)},
        {u"read-lodgement"_s, path(u"old.N01"_s), u"--into"_s, path(u"summary-link.txt"_s)},
    };
    // clang-format on
    for (const QStringList& args : cases) {
        if (!links && args.join(u' ').contains(u"-link."_s))
            continue;
        const auto result = run(args);
        EXPECT_EQ(result.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(result.err.contains(u"is the same file as"_s)) << result.err.toStdString();
        EXPECT_EQ(contents(r), before) << args.join(u' ').toStdString();
        EXPECT_EQ(contents(path(u"old.N01"_s)), "old lodgement");
        EXPECT_FALSE(QFile::exists(path(u"x.N01"_s)));
    }
}

TEST_F(SharingTest, ReadLodgementReplacesAReportOnlyWhenToldTo)
{
    const QString existing = report(u"existing.tfnr"_s, 1, 2);
    const QByteArray before = contents(existing);
    ASSERT_EQ(run({u"lodge"_s, samplePath(u"sample.tfnr"_s), u"--output"_s, path(u"s.N01"_s),
                   u"--folder"_s, samplePath({})})
                  .exitCode,
              0);
    const auto refused = run({u"read-lodgement"_s, path(u"s.N01"_s), u"--into"_s, existing});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(u"--replace"_s));
    EXPECT_EQ(contents(existing), before);
    EXPECT_EQ(run({u"read-lodgement"_s, path(u"s.N01"_s), u"--into"_s, existing, u"--replace"_s})
                  .exitCode,
              0);
    EXPECT_NE(contents(existing), before);
}

// Names that no report, list or password file could be: refused with a message, not read.
TEST_F(SharingTest, FilesThatCannotBeAReportOrAPasswordAreRefused)
{
    const QString r = report(u"r.tfnr"_s, 1, 1);
    ASSERT_TRUE(writeFile(path(u"latin1"_s), "k\xe4nguru\n"));
    ASSERT_TRUE(writeFile(path(u"long"_s), QByteArray(5000, 'x')));
    ASSERT_TRUE(QDir().mkdir(path(u"payers"_s)));
    ASSERT_TRUE(QDir().mkdir(PayerListFile::livePath(path(u"payers"_s))));
    // clang-format off
    // A device in place of a file: Windows has no /dev/zero.
    const QString device = TestPlatform::IsWindows ? QString() : u"/dev/zero"_s;
    const struct { QStringList args; int exitCode; const char16_t* said; } cases[] = {
        {{u"show"_s, device},                                               3, u"it is not a regular file"},
        {{u"verify"_s, device},                                             3, u"it is not a regular file"},
        {{u"pdf"_s, u"import"_s, u"--into"_s, path(u"p.tfnr"_s), device},  3, u"it is not a regular file"},
        {{u"show"_s, m_dir.path()},                                         3, u"it is a folder, not a file"},
        {{u"protect"_s, r, u"--password-file"_s, path(u"latin1"_s)},        3, u"not UTF-8 text"},
        {{u"protect"_s, r, u"--password-file"_s, path(u"long"_s)},          3, u"longer than 1024 bytes"},
        {{u"payers"_s, u"list"_s, u"--folder"_s, path(u"payers"_s)},        3, u"cannot read the payer list: it is a folder"},
        {{u"lodge"_s, samplePath(u"sample.tfnr"_s), u"--output"_s, path(u"o.N01"_s),
          u"--folder"_s, path(u"payers"_s)},                               3, u"cannot read the payer list"},
    };
    // clang-format on
    for (const auto& c : cases) {
        if (c.args.contains(QString()))
            continue;
        const auto result = run(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(result.err.contains(QString::fromUtf16(c.said))) << result.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(path(u"o.N01"_s)));
}

// What a file holds reaches the terminal with its control characters shown, not obeyed.
TEST_F(SharingTest, ControlCharactersFromAFileAreShownEscaped)
{
    Report crafted = ReportCli::sampleReport();
    CCards payee = SamplePayee(1);
    payee.SetSurname(u"\x1b[2JSmith\rFake"_s);
    crafted.PutPayee(payee);
    ASSERT_TRUE(ReportFile::save(crafted, path(u"crafted.tfnr"_s)).ok());
    const auto result = run({u"show"_s, path(u"crafted.tfnr"_s)});
    ASSERT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.contains(u"\\x1b[2JSmith\\x0dFake"_s)) << result.out.toStdString();
    EXPECT_FALSE(result.out.contains(u'\x1b'));
    EXPECT_FALSE(result.out.contains(u'\r'));
}
