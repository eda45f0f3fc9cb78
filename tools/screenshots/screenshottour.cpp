/*
 * Builds pictures of the main window and the shell dialogs for the documentation. SetUp fills the
 * TestShell's report with payer, supplier, date and count values, and each test opens windows on
 * the shell's context and passes them to save(). save() writes a PNG named after the window into
 * the folder in PARVANE_SCREENSHOT_DIR, creating that folder if needed. The supplier dialog is
 * saved twice: once before and once after its update button is pressed with the prompter primed to
 * answer No.
 */
#include "gui/shell/aboutdialog.h"
#include "gui/shell/choosedatedialog.h"
#include "gui/shell/filereferencedialog.h"
#include "gui/shell/helpwindow.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/outlinedialog.h"
#include "gui/shell/preferencesdialog.h"
#include "gui/shell/supplierdialog.h"
#include "gui/support/testshell.h"
#include "gui/support/user.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Pictures of the main window and each dialog, for looking at the layout (see
// screenshotmain.cpp for how to run them).
class ScreenshotTour : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = qEnvironmentVariable("PARVANE_SCREENSHOT_DIR");
        QDir().mkpath(folder);
        // No payees are added; the listed, checked and count text fields are set to 12 directly.
        Report& report = shell.report();
        report.SetPayerName(u"Harbour & Hills Landscaping Pty Ltd"_s);
        report.SetPayerAbn(u"51824753556"_s);
        report.SetPayerFirstReportDate(
            QDateTime(QDate(2020, 7, 3), QTime(6, 0)).toSecsSinceEpoch());
        report.SetEndDate(u"03/07/2020"_s);
        report.SetSupplierName(u"Orrindale Payroll Services"_s);
        report.SetSupplierAbn(u"51824753556"_s);
        report.SetSupplierStreet1(u"12 High St"_s);
        report.SetSupplierSuburb(u"Carlton"_s);
        report.SetSupplierState(u"VIC"_s);
        report.SetSupplierPostcode(u"3053"_s);
        report.SetFileReference(u"JULY 2020"_s);
        report.SetListedCount(12);
        report.SetCheckedCount(12);
        report.SetPayeeCountText(u"12"_s);
        shell.opener.makeAvailable(DialogKind::GenerateFiles);
    }

    // Five passes of the event loop, after show and activate, let the window finish painting
    // before grab(); a failed save is reported and does not stop the test.
    void save(QWidget& widget, const QString& name)
    {
        widget.show();
        widget.activateWindow();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(widget.grab().save(QDir(folder).filePath(name + u".png"_s)));
    }

    TestShell shell;
    QString folder;
};

TEST_F(ScreenshotTour, MainWindow)
{
    MainWindow window(shell.context, shell.document, {});
    save(window, u"main-window"_s);
    // startNew runs on the same document the window shows, so the second picture shows the window
    // after a new document is started.
    shell.document.startNew();
    save(window, u"main-window-new"_s);
}

TEST_F(ScreenshotTour, Dialogs)
{
    ChooseDateDialog date(shell.context);
    save(date, u"choose-date"_s);
    FileReferenceDialog reference(shell.context);
    save(reference, u"file-reference"_s);
    OutlineDialog outline(shell.context);
    save(outline, u"outline"_s);
    AboutDialog about(shell.context);
    save(about, u"about"_s);
    PreferencesDialog preferences(shell.context);
    save(preferences, u"preferences"_s);
    SupplierDialog supplier(shell.context);
    save(supplier, u"supplier"_s);
    // The answer is queued before the click so that the next prompt, from the update, gets No.
    shell.prompter.answerNext(Prompter::Answer::No);
    User::click(supplier, u"updateButton"_s);
    save(supplier, u"supplier-marked"_s);
}

TEST_F(ScreenshotTour, HelpWindow)
{
    HelpWindow help(shell.prompter);
    // A fixed size keeps the help picture the same whatever the window's default size is.
    help.resize(900, 600);
    help.showTopic(u"walkthrough"_s);
    save(help, u"help-window"_s);
}

} // namespace
