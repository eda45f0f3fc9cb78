#include "lodgement/lodgementfilecommands.h"

#include "controls/sortlistmodel.h"
#include "controls/sortlistview.h"
#include "gui/support/testshell.h"
#include "lodgement/lodgementgenerator.h"
#include "lodgement/lodgementreader.h"
#include "lodgement/verifylodgementdialog.h"
#include "model/reportfile.h"
#include "shell/mainwindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LodgementFileCommandsTest : public ::testing::Test {
protected:
    LodgementFileCommandsTest()
        : files(shell.context, shell.document, {}),
          commands(shell.context, shell.document, files, shell.extensions.reportPayerCheck)
    {
        auto sample = ReportFile::load(QStringLiteral(PARVANE_SOURCE_DIR "/samples/sample.tfnr"));
        auto lodgement =
            LodgementGenerator::generate(*sample, QDateTime(QDate(2024, 11, 23), QTime(10, 15)));
        m_bytes = lodgement->bytes();
        // The sample's declarations were signed in 2024: a date signed may not be in the future.
        shell.clock.set(QDateTime(QDate(2024, 12, 2), QTime(9, 0)));
    }

    QString write(const QByteArray& bytes)
    {
        const QString path = shell.path(u"TFNDEC.N01"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    TestShell shell;
    FileCommands files;
    LodgementFileCommands commands;
    QByteArray m_bytes;
};

TEST_F(LodgementFileCommandsTest, CleanFileIsSaidToBeClean)
{
    shell.prompter.nextFileName(write(m_bytes));
    commands.verify(nullptr);
    EXPECT_EQ(shell.prompter.lastMessage(),
              LodgementFileCommands::cleanMessage(u"TFNDEC.N01"_s, 13));
    EXPECT_EQ(shell.prompter.fileRequests().back().startFolder, shell.session.lodgementFolder());
    EXPECT_EQ(shell.opener.timesOpened(DialogKind::VerifyLodgement), 0);
}

TEST_F(LodgementFileCommandsTest, ProblemsAreListedSortablyWithTheirCount)
{
    m_bytes.replace(7 * 996 + 15, 1, "9");  // record 8: TFN check digit
    m_bytes.replace(5 * 996 + 295, 1, "X"); // record 6: residency
    m_bytes.replace(12 * 996 + 20, 1, "9"); // record 13: the count
    shell.prompter.nextFileName(write(m_bytes));
    QStringList records;
    QString count;
    shell.opener.onOpen(DialogKind::VerifyLodgement, [&](QDialog* dialog, const DialogContext&) {
        auto* verify = qobject_cast<VerifyLodgementDialog*>(dialog);
        EXPECT_NE(verify, nullptr);
        if (verify == nullptr)
            return int(QDialog::Rejected);
        count = verify->findChild<QLabel*>(u"countLabel"_s)->text();
        SortListModel* model = verify->list()->listModel();
        EXPECT_EQ(model->headers(), VerifyLodgementDialog::headers());
        verify->list()->sortBy(0, false); // by record, last first
        for (int row = 0; row < model->rowCount(); ++row)
            records << model->text(row, 0) + u' ' + model->text(row, 2);
        EXPECT_EQ(model->text(0, 3), u"14-21"_s);
        return int(QDialog::Rejected);
    });
    commands.verify(nullptr);
    EXPECT_TRUE(shell.opener.allScriptsUsed());
    EXPECT_EQ(records, (QStringList{u"13 Number of records"_s, u"8 TFN"_s, u"6 Residency"_s}));
    EXPECT_EQ(count, u"3 problems in 13 records of TFNDEC.N01."_s);
}

TEST_F(LodgementFileCommandsTest, DatesSignedAreJudgedByTheProgramsClock)
{
    shell.clock.set(QDateTime(QDate(2020, 7, 15), QTime(10, 0)));
    shell.prompter.nextFileName(write(m_bytes));
    QString count;
    shell.opener.onOpen(DialogKind::VerifyLodgement, [&](QDialog* dialog, const DialogContext&) {
        count = dialog->findChild<QLabel*>(u"countLabel"_s)->text();
        return int(QDialog::Rejected);
    });
    commands.verify(nullptr);
    EXPECT_EQ(count, u"7 problems in 13 records of TFNDEC.N01."_s);
}

TEST_F(LodgementFileCommandsTest, UnreadableOrCancelledVerifyOpensNoDialog)
{
    shell.prompter.nextFileName(shell.path(u"missing.N01"_s));
    commands.verify(nullptr);
    EXPECT_EQ(shell.prompter.lastMessage(), u"The lodgement file cannot be opened."_s);
    shell.prompter.nextFileName(QString());
    commands.verify(nullptr);
    EXPECT_EQ(shell.prompter.messages().size(), 1);
    EXPECT_EQ(shell.opener.timesOpened(DialogKind::VerifyLodgement), 0);
}

TEST_F(LodgementFileCommandsTest, OpenedReportIsUntitledUnsavedAndItsPayerChecked)
{
    shell.prompter.nextFileName(write(m_bytes));
    commands.open();
    const Report& report = shell.report();
    EXPECT_EQ(report.PayeeCount(), 7);
    EXPECT_EQ(report.GetPayerKey(), u"39410843405001"_s);
    EXPECT_TRUE(shell.document.path().isEmpty());
    EXPECT_EQ(shell.document.title(), u"untitled"_s);
    EXPECT_TRUE(report.IsModified());
    // The payer check of an opened report: the test's payer list does not have this payer.
    EXPECT_EQ(report.GetPayerStatus(), 2);
    const QStringList messages = shell.prompter.messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(u"This Payer in this Report is not in the current"_s));
    EXPECT_TRUE(messages[1].startsWith(u"The report was rebuilt from TFNDEC.N01 with 7 payees."_s));
    EXPECT_TRUE(messages[1].contains(u"numbered 1 to 7"_s));
}

TEST_F(LodgementFileCommandsTest, OpenKeepsTheReportWhenCancelledOrUnreadable)
{
    shell.report().SetPayerName(u"Keep Me"_s);
    shell.report().MarkModified();
    shell.prompter.answerNext(Prompter::Answer::Cancel);
    commands.open();
    EXPECT_EQ(shell.prompter.lastMessage(), FileCommands::unsavedChangesQuestion());

    shell.prompter.answerNext(Prompter::Answer::No);
    shell.prompter.nextFileName(write("not a lodgement file"));
    commands.open();
    EXPECT_TRUE(shell.prompter.lastMessage().startsWith(LodgementReader::NotALodgementFileMessage));
    EXPECT_TRUE(shell.prompter.lastMessage().contains(u"record 1"_s));
    EXPECT_EQ(shell.report().GetPayerName(), u"Keep Me"_s);
}

TEST_F(LodgementFileCommandsTest, MainWindowOffersBothInTheFileMenu)
{
    MainWindow window(shell.context, shell.document, {});
    auto* verify = window.findChild<QAction*>(u"verifyLodgementAction"_s);
    auto* open = window.findChild<QAction*>(u"openLodgementAction"_s);
    ASSERT_NE(verify, nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(verify->text(), u"&Verify Lodgement File..."_s);
    shell.prompter.nextFileName(write(m_bytes));
    open->trigger();
    EXPECT_EQ(shell.report().PayeeCount(), 7);
}

} // namespace
