/*
 * Exercises password-sealed report files through FileCommands on a TestShell, scripting file names
 * and password answers through the shell's prompter and reading the bytes on disk to see whether a
 * file is sealed. The fixture sets key derivation to libsodium's minimum operation and memory
 * limits so each seal and open stays quick. Within a test the commands run in sequence on one
 * document, so each step depends on the report, path and password the previous step left. The last
 * test drives PasswordDialog on its own to cover its accept rules.
 */
#include "core/model/reportfile.h"
#include "core/model/sealedreport.h"
#include "gui/shell/filecommands.h"
#include "gui/shell/passworddialog.h"
#include "gui/support/testshell.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <sodium.h>

using namespace Qt::StringLiterals;
using Kind = Prompter::PasswordRequest::Kind;

namespace {

// Returns the whole file, or an empty array when it cannot be opened.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Save As, Open, Save and Remove Password on sealed reports, with the least key derivation.
struct SealedReportCommandsTest : ::testing::Test {
    SealedReportCommandsTest()
    {
        files.setSealOptions({{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}});
    }
    // Queues the target name and a confirmed password answer, then runs Save As. An empty password
    // keeps the current one when the report is already protected.
    bool saveAs(const QString& target, const QString& password)
    {
        shell.prompter.nextFileName(target);
        shell.prompter.nextPassword({true, password});
        return files.saveAs();
    }
    TestShell shell;
    // Declared after shell because members are initialised in declaration order, and both this and
    // path read from shell.
    FileCommands files{shell.context, shell.document, {}};
    const QString path = shell.path(u"acme.tfnr"_s);
};

TEST_F(SealedReportCommandsTest, SaveAsSealsOpenAsksSaveKeepsItAndRemovePasswordEndsIt)
{
    shell.report().SetPayerName(u"Acme"_s);
    // The password holds a non-ASCII character, so it must come through the seal and the reopen
    // unchanged.
    ASSERT_TRUE(saveAs(path, u"s\u00e9same"_s));
    EXPECT_EQ(shell.prompter.passwordRequests().back().kind, Kind::Choose);
    EXPECT_TRUE(SealedReport::isSealed(contents(path)));

    files.newReport();
    shell.prompter.nextPassword({true, u"s\u00e9same"_s});
    // After newReport, opening from the recent list asks with the Open kind and brings back the
    // saved payer name.
    files.openRecent(path);
    EXPECT_EQ(shell.prompter.passwordRequests().back().kind, Kind::Open);
    EXPECT_EQ(shell.report().GetPayerName(), u"Acme"_s);

    shell.report().SetPayerName(u"Acme Holdings"_s);
    ASSERT_TRUE(files.save());
    EXPECT_TRUE(SealedReport::isSealed(contents(path)));
    // Save As offers to keep the password: the box starts ticked, empty fields keep it.
    ASSERT_TRUE(saveAs(path, {}));
    EXPECT_TRUE(shell.prompter.passwordRequests().back().protectedNow);
    EXPECT_TRUE(SealedReport::isSealed(contents(path)));

    // Removing the password marks the report modified, so the next Save writes it unsealed and
    // ReportFile reads it directly. A second removal only reports that there is no password.
    files.removePassword();
    EXPECT_TRUE(shell.report().IsModified());
    ASSERT_TRUE(files.save());
    EXPECT_EQ(ReportFile::read(contents(path))->GetPayerName(), u"Acme Holdings"_s);
    files.removePassword();
    EXPECT_EQ(shell.prompter.lastMessage(), u"This report has no password."_s);
}

// A wrong password, a cancelled one and a damaged file each leave the open report as it was.
TEST_F(SealedReportCommandsTest, AReportThatDoesNotOpenChangesNothing)
{
    ASSERT_TRUE(saveAs(path, u"right"_s));
    const QString damaged = shell.path(u"damaged.tfnr"_s);
    QFile out(damaged);
    // A copy with bytes cut off its end; the write must produce at least one byte for the copy to
    // be useful.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(contents(path).chopped(5)) > 0);
    out.close();
    shell.report().SetPayerName(u"Open Now"_s);

    // Wrong password, cancelled prompt and damaged file in turn. None of them replaces the report,
    // path, password or recent entry checked at the end.
    shell.prompter.nextPassword({true, u"wrong"_s});
    files.openRecent(path);
    EXPECT_EQ(shell.prompter.lastMessage(), SealedReport::WrongPasswordMessage);
    shell.prompter.nextPasswordCancelled();
    files.openRecent(path);
    const auto asked = shell.prompter.passwordRequests().size();
    files.openRecent(damaged); // damage is told before the password is asked
    EXPECT_EQ(shell.prompter.passwordRequests().size(), asked);
    EXPECT_EQ(shell.prompter.lastMessage(), SealedReport::DamagedMessage);

    EXPECT_EQ(shell.report().GetPayerName(), u"Open Now"_s);
    EXPECT_EQ(shell.document.path(), path);
    EXPECT_EQ(shell.document.password(), u"right"_s);
    EXPECT_TRUE(shell.store.recentFiles().contains(path));
}

TEST(PasswordDialogTest, ANewPasswordIsEnteredTwiceAlikeOrKeptWhenLeftEmpty)
{
    // Each case ticks the protect box and fills both fields. Matching text is accepted. Different
    // text, or an empty pair on an unprotected report, is rejected with its message. An empty pair
    // on a protected report is accepted.
    const struct {
        bool protectedNow;
        QString password, repeated, problem; // no problem: accepted
    } cases[] = {
        {false, u"one"_s, u"one"_s, {}},
        {false, u"one"_s, u"two"_s, SealedReport::PasswordsDifferMessage},
        {false, {}, {}, SealedReport::NoPasswordMessage},
        {true, {}, {}, {}},
    };
    for (const auto& c : cases) {
        PasswordDialog dialog({Kind::Choose, u"a.tfnr"_s, c.protectedNow});
        dialog.findChild<QCheckBox*>(u"protectCheck"_s)->setChecked(true);
        dialog.findChild<QLineEdit*>(u"passwordEdit"_s)->setText(c.password);
        dialog.findChild<QLineEdit*>(u"repeatedEdit"_s)->setText(c.repeated);
        dialog.accept();
        // Acceptance and an empty problem label must agree, so every rejection shows a message.
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.problem.isEmpty());
        EXPECT_EQ(dialog.findChild<QLabel*>(u"problemLabel"_s)->text(), c.problem);
    }
}

} // namespace
