#include "gui/support/testshell.h"
#include "model/reportfile.h"
#include "model/sealedreport.h"
#include "shell/filecommands.h"
#include "shell/passworddialog.h"
#include "support/filemode.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <sodium.h>

using namespace Qt::StringLiterals;
using Kind = Prompter::PasswordRequest::Kind;

namespace {

// Save As, Open, Save and Remove Password on reports sealed with a password, with the least
// key derivation so that each takes a moment only.
class SealedReportCommandsTest : public ::testing::Test {
protected:
    SealedReportCommandsTest() : files(shell.context, shell.document, {})
    {
        files.setSealOptions(Fast);
    }

    // Saves the open report under a password through Save As.
    QString saveSealed(const QString& name, const QString& password)
    {
        const QString path = shell.path(name);
        shell.prompter.nextFileName(path);
        shell.prompter.nextPassword({true, password});
        EXPECT_TRUE(files.saveAs());
        return path;
    }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static inline const SealedFile::Options Fast{
        {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}};
    TestShell shell;
    FileCommands files;
};

} // namespace

TEST_F(SealedReportCommandsTest, SaveAsSealsAndOpenAsksForThePassword)
{
    const UsualUmask umask;
    shell.report().SetPayerName(u"Acme Pty Ltd"_s);
    const QString path = saveSealed(u"acme.tfnr"_s, u"s\u00e9same"_s);
    const auto& asked = shell.prompter.passwordRequests().back();
    EXPECT_EQ(asked.kind, Kind::Choose);
    EXPECT_FALSE(asked.protectedNow);
    EXPECT_TRUE(SealedReport::isSealed(contents(path)));
    EXPECT_EQ(fileMode(path), OwnerOnly);

    files.newReport();
    shell.prompter.nextFileName(path);
    shell.prompter.nextPassword({true, u"s\u00e9same"_s});
    files.open();
    EXPECT_EQ(shell.prompter.passwordRequests().back().kind, Kind::Open);
    EXPECT_EQ(shell.prompter.passwordRequests().back().fileName, u"acme.tfnr"_s);
    EXPECT_EQ(shell.report().GetPayerName(), u"Acme Pty Ltd"_s);
    EXPECT_EQ(shell.document.password(), u"s\u00e9same"_s);

    // Save As offers to keep the password: empty fields keep it.
    shell.report().SetPayerName(u"Acme Holdings"_s);
    const QString copy = shell.path(u"copy.tfnr"_s);
    shell.prompter.nextFileName(copy);
    shell.prompter.nextPassword({true, {}});
    ASSERT_TRUE(files.saveAs());
    EXPECT_TRUE(shell.prompter.passwordRequests().back().protectedNow);
    EXPECT_EQ(SealedReport::read(contents(copy), u"s\u00e9same"_s, Fast)->GetPayerName(),
              u"Acme Holdings"_s);

    // Save keeps it sealed; after Remove Password it saves plain.
    ASSERT_TRUE(files.save());
    EXPECT_TRUE(SealedReport::isSealed(contents(copy)));
    files.removePassword();
    EXPECT_TRUE(shell.report().IsModified());
    ASSERT_TRUE(files.save());
    EXPECT_EQ(ReportFile::read(contents(copy))->GetPayerName(), u"Acme Holdings"_s);
    files.removePassword();
    EXPECT_EQ(shell.prompter.lastMessage(), u"This report has no password."_s);
    EXPECT_TRUE(shell.prompter.allAnswersUsed());
}

TEST_F(SealedReportCommandsTest, AReportThatDoesNotOpenChangesNothing)
{
    shell.report().SetPayerName(u"Sealed"_s);
    const QString path = saveSealed(u"sealed.tfnr"_s, u"right"_s);
    QByteArray cut = contents(path);
    cut.chop(5);
    const QString damaged = shell.path(u"damaged.tfnr"_s);
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(cut) == cut.size());
    out.close();

    // The open report stays as it is, under its own name.
    shell.report().SetPayerName(u"Open Now"_s);
    const QString title = shell.document.title();
    const struct {
        const char* what;
        QString path;
        bool askedFor;
        std::optional<QString> password; // nothing: the user cancels
        QString message;
    } cases[] = {
        {"wrong password", path, true, u"wrong"_s, SealedReport::WrongPasswordMessage},
        {"cancelled", path, true, std::nullopt, {}},
        {"cut off", damaged, false, {}, SealedReport::DamagedMessage},
    };
    for (const auto& c : cases) {
        shell.prompter.forget();
        const auto asked = shell.prompter.passwordRequests().size();
        shell.prompter.nextFileName(c.path);
        if (c.askedFor && c.password)
            shell.prompter.nextPassword({true, *c.password});
        else if (c.askedFor)
            shell.prompter.nextPasswordCancelled();
        files.open();
        EXPECT_EQ(shell.prompter.passwordRequests().size(), asked + (c.askedFor ? 1 : 0)) << c.what;
        EXPECT_EQ(shell.report().GetPayerName(), u"Open Now"_s) << c.what;
        EXPECT_EQ(shell.document.title(), title) << c.what;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(shell.prompter.lastMessage(), c.message) << c.what;
        }
    }

    // A recent file that would not open stays in the list when the password was wrong.
    shell.store.addRecentFile(path);
    shell.prompter.nextPassword({true, u"wrong"_s});
    files.openRecent(path);
    EXPECT_TRUE(shell.store.recentFiles().contains(path));
    EXPECT_TRUE(shell.prompter.allAnswersUsed());
}

TEST(PasswordDialogTest, ChoosingAPasswordNeedsItTwiceAlike)
{
    const struct {
        bool protectedNow;
        bool protect;
        QString password;
        QString repeated;
        QString problem; // empty: accepted
    } cases[] = {
        {false, true, u"one"_s, u"one"_s, {}},
        {false, true, u"one"_s, u"two"_s, SealedReport::PasswordsDifferMessage},
        {false, true, {}, {}, SealedReport::NoPasswordMessage},
        {true, true, {}, {}, {}}, // keeps the current password
        {true, true, u"new"_s, {}, SealedReport::PasswordsDifferMessage},
        {false, false, u"ignored"_s, {}, {}},
    };
    for (const auto& c : cases) {
        PasswordDialog dialog({Kind::Choose, u"a.tfnr"_s, c.protectedNow});
        auto* protect = dialog.findChild<QCheckBox*>(u"protectCheck"_s);
        ASSERT_NE(protect, nullptr);
        EXPECT_EQ(protect->isChecked(), c.protectedNow);
        protect->setChecked(c.protect);
        dialog.findChild<QLineEdit*>(u"passwordEdit"_s)->setText(c.password);
        dialog.findChild<QLineEdit*>(u"repeatedEdit"_s)->setText(c.repeated);
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.problem.isEmpty())
            << c.password.toStdString();
        EXPECT_EQ(dialog.findChild<QLabel*>(u"problemLabel"_s)->text(), c.problem);
        if (c.problem.isEmpty()) {
            EXPECT_EQ(dialog.answer().protect, c.protect);
        }
    }
}
