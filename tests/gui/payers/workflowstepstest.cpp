#include "gui/support/dialogtestcontext.h"
#include "gui/support/guitestpayers.h"
#include "payers/reportpayer.h"
#include "shell/mainwindow.h"
#include "shell/reportdocument.h"
#include "shell/workflowview.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GuiTestPayers;

namespace {

// The main window's steps that lead to the payer, declaration and generate dialogs.
class WorkflowStepsTest : public ::testing::Test {
protected:
    ReportDocument document;
    DialogTestContext ctx;
    DialogContext context{document.report(), ctx.store, ctx.session, ctx.prompter,
                          ctx.opener,        ctx.clock, ctx.product};
    MainWindow window{context, document, ctx.extensions.reportPayerCheck};

    QPushButton* button(DialogKind kind) const { return window.view()->buttonFor(kind); }
    static int closeAsCancelled(QDialog*, const DialogContext&) { return QDialog::Rejected; }
};

TEST_F(WorkflowStepsTest, ThePayerAndDeclarationButtonsOpenTheirDialogs)
{
    EXPECT_TRUE(button(DialogKind::ReportPayer)->isEnabled());
    EXPECT_TRUE(button(DialogKind::PdfDeclaration)->isEnabled());
    ctx.opener.next(DialogKind::ReportPayer, [](QDialog* dialog, const DialogContext&) {
        EXPECT_EQ(dialog->windowTitle(), u"Parvane - Payer Details"_s);
        return int(QDialog::Rejected);
    });
    ctx.opener.next(DialogKind::PdfDeclaration, [](QDialog* dialog, const DialogContext&) {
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
    window.openStep(DialogKind::ChooseDate);
    EXPECT_EQ(ctx.prompter.texts(), QStringList{u"Please select a Payer first."_s});
    EXPECT_EQ(ctx.opener.timesOpened(DialogKind::ChooseDate), 0);
}

TEST_F(WorkflowStepsTest, GenerateFilesOpensOnceTheStepsAreComplete)
{
    EXPECT_FALSE(button(DialogKind::GenerateFiles)->isEnabled());
    const CPayers record = payer(u"Alpha Bakery"_s);
    SelectPayerForReport(keyOf(record), record, document.report());
    document.report().SetEndDate(u"10/07/2020"_s);
    document.report().SetSupplierName(u"Orrindale Payroll"_s);
    document.report().SetListedCount(1);
    document.report().SetCheckedCount(1);
    window.refresh();
    ASSERT_TRUE(button(DialogKind::GenerateFiles)->isEnabled());
    ctx.opener.next(DialogKind::GenerateFiles, [](QDialog* dialog, const DialogContext&) {
        EXPECT_EQ(dialog->windowTitle(), u"Parvane - Generate Files"_s);
        return int(QDialog::Rejected);
    });
    button(DialogKind::GenerateFiles)->click();
    EXPECT_EQ(ctx.opener.timesOpened(DialogKind::GenerateFiles), 1);
}

} // namespace
