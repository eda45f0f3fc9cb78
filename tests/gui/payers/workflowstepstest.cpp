/*
 * Tests the main window's workflow step buttons that open the payer, declaration, date and
 * generate dialogs. MainWindow is built on the test context with the payer check plug-in, and each
 * button is looked up by its DialogKind through the window's WorkflowView. Opened dialogs are
 * intercepted by scripts registered on ctx.opener that check the title and return Rejected at
 * once, and timesOpened counts how often each kind was opened. A step that needs a payer shows a
 * prompter message instead of opening its dialog.
 */
#include "core/payers/reportpayer.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/reportdocument.h"
#include "gui/shell/workflowview.h"
#include "gui/support/dialogtestcontext.h"
#include "gui/support/guitestpayers.h"
#include "gui/support/user.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GuiTestPayers;

namespace {

// The main window's steps that lead to the payer, declaration and generate dialogs.
class WorkflowStepsTest : public ::testing::Test {
protected:
    DialogTestContext ctx;
    // Declared after ctx, so ctx is fully built when the window takes its context, document and
    // plug-in; members are built in declaration order.
    MainWindow window{ctx.context, ctx.document, ctx.extensions.reportPayerCheck};

    QPushButton* button(DialogKind kind) const
    {
        return window.findChild<WorkflowView*>()->buttonFor(kind);
    }
};

TEST_F(WorkflowStepsTest, ThePayerAndDeclarationButtonsOpenTheirDialogs)
{
    EXPECT_TRUE(button(DialogKind::ReportPayer)->isEnabled());
    EXPECT_TRUE(button(DialogKind::PdfDeclaration)->isEnabled());
    ctx.opener.onOpen(DialogKind::ReportPayer, [](QDialog* dialog, const DialogContext&) {
        EXPECT_EQ(dialog->windowTitle(), u"Parvane - Payer Details"_s);
        // Returning Rejected closes the scripted dialog at once; only the title and the open count
        // are under test.
        return int(QDialog::Rejected);
    });
    ctx.opener.onOpen(DialogKind::PdfDeclaration, [](QDialog* dialog, const DialogContext&) {
        EXPECT_EQ(dialog->windowTitle(), u"Parvane - PDF Declaration for Payees"_s);
        return int(QDialog::Rejected);
    });
    button(DialogKind::ReportPayer)->click();
    button(DialogKind::PdfDeclaration)->click();
    EXPECT_EQ(ctx.opener.timesOpened(DialogKind::ReportPayer), 1);
    EXPECT_EQ(ctx.opener.timesOpened(DialogKind::PdfDeclaration), 1);
}

TEST_F(WorkflowStepsTest, TheDateStepWantsAPayerFirst)
{
    // With no payer in the report the date step asks for one and never opens its dialog.
    User::click(button(DialogKind::ChooseDate));
    EXPECT_EQ(ctx.prompter.messages(), QStringList{u"Please select a Payer first."_s});
    EXPECT_EQ(ctx.opener.timesOpened(DialogKind::ChooseDate), 0);
}

TEST_F(WorkflowStepsTest, GenerateFilesOpensOnceTheStepsAreComplete)
{
    // Generate stays disabled until the report has a payer, end date, supplier name and listed and
    // checked counts.
    EXPECT_FALSE(button(DialogKind::GenerateFiles)->isEnabled());
    const CPayers record = payer(u"Alpha Bakery"_s);
    SelectPayerForReport(keyOf(record), record, ctx.report());
    ctx.report().SetEndDate(u"10/07/2020"_s);
    ctx.report().SetSupplierName(u"Orrindale Payroll"_s);
    ctx.report().SetListedCount(1);
    ctx.report().SetCheckedCount(1);
    // The button is checked only after notifyChanged, once the report has been filled in directly.
    ctx.document.notifyChanged();
    ASSERT_TRUE(button(DialogKind::GenerateFiles)->isEnabled());
    ctx.opener.onOpen(DialogKind::GenerateFiles, [](QDialog* dialog, const DialogContext&) {
        EXPECT_EQ(dialog->windowTitle(), u"Parvane - Generate Files"_s);
        return int(QDialog::Rejected);
    });
    button(DialogKind::GenerateFiles)->click();
    EXPECT_EQ(ctx.opener.timesOpened(DialogKind::GenerateFiles), 1);
}

} // namespace
