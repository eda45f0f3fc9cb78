/*
 * Opens each payer and lodgement dialog as it first appears and measures it: every visible label
 * that neither wraps nor shows a picture, and every visible button, must be at least as wide as
 * its size hint. SetUp writes a live payer list of three payers and makes the first the report's
 * payer, so dialogs that show the report's payer or the list have data to lay out. The add-payer
 * test measures the form after a failed Save, with its error markers showing, and also checks its
 * tab order; the payer-list test also checks that each column heading fits.
 */
#include "core/payers/livepayerlist.h"
#include "core/payers/reportpayer.h"
#include "gui/controls/sortlistview.h"
#include "gui/lodgement/generatefilesdialog.h"
#include "gui/lodgement/lodgementrun.h"
#include "gui/payers/payerentrydialog.h"
#include "gui/payers/payerlistdialog.h"
#include "gui/payers/reportpayerdialog.h"
#include "gui/payers/sharedpayerlist.h"
#include "gui/pdf/pdfdeclarationdialog.h"
#include "gui/support/dialogtestcontext.h"
#include "gui/support/guitestpayers.h"
#include "gui/support/payerentryfill.h"
#include "gui/support/user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GuiTestPayers;

namespace {

// Each dialog as it first appears: nothing cut short, and, when PARVANE_SCREENSHOT_DIR names a
// folder, a picture of it there for a person to look at.
class DialogLookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three payers, the third with branch "002", give the list rows to size its columns
        // against.
        writeLiveList(ctx.payerFolder(),
                      {payer(u"Alpha Bakery & Co"_s), payer(u"Bravo Transport"_s, OtherAbn),
                       payer(u"Charlie Cartage Proprietary Limited"_s, Abn, u"002"_s)});
        const CPayers record = payer(u"Alpha Bakery & Co"_s);
        // The report's payer is chosen by its key, as the payer details dialog expects.
        SelectPayerForReport(keyOf(record), record, ctx.report());
    }

    static void expectNothingClipped(QDialog& dialog, const QString& name)
    {
        dialog.show();
        // Processing events lets the layout settle, so the widths measured are the final ones.
        QApplication::processEvents();
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // A wrapping label or a picture label may be narrower than its one-line hint without
            // losing text, so only plain one-line text labels are measured.
            if (!label->isVisible() || label->wordWrap() || !label->pixmap().isNull())
                continue;
            EXPECT_GE(label->width(), label->sizeHint().width())
                << name.toStdString() << ": " << label->objectName().toStdString();
        }
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (!button->isVisible())
                continue;
            EXPECT_GE(button->width(), button->sizeHint().width())
                << name.toStdString() << ": " << button->objectName().toStdString();
        }
        const QString folder = qEnvironmentVariable("PARVANE_SCREENSHOT_DIR");
        // With the variable unset or empty, no picture is saved.
        if (!folder.isEmpty())
            dialog.grab().save(QDir(folder).filePath(name + u".png"_s));
    }

    // The focus chain from the first widget, by object name, keeping only the named ones.
    static QStringList tabOrder(QWidget* first, const QStringList& names)
    {
        QStringList order;
        QWidget* widget = first;
        // Walks the focus ring from first, keeping each named widget the first time it is met,
        // until the ring wraps back to first.
        do {
            if (names.contains(widget->objectName()) && !order.contains(widget->objectName()))
                order.append(widget->objectName());
            widget = widget->nextInFocusChain();
        } while (widget != first);
        return order;
    }

    DialogTestContext ctx;
    SharedPayerList payers;
};

TEST_F(DialogLookTest, PayerList)
{
    PayerListDialog dialog(ctx.context, payers);
    expectNothingClipped(dialog, u"payer-list"_s);
    // Every column heading can be read in full.
    const auto* list = User::find<SortListView>(dialog, u"payerListView"_s);
    const QHeaderView* header = list->horizontalHeader();
    // Each header section must be at least as wide as its heading text as drawn in the header's
    // font.
    for (int column = 0; column < header->count(); ++column) {
        const QString heading = list->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(heading))
            << heading.toStdString();
    }
}

TEST_F(DialogLookTest, AddPayerAfterAFailedSave)
{
    PayerEntryDialog dialog(ctx.context, payers);
    // The form is measured with its markers shown, the widest it gets.
    PayerEntryFill::save(dialog); // every marker that an empty form earns
    expectNothingClipped(dialog, u"add-payer"_s);

    const QStringList fields = {
        u"refEdit"_s,         u"legalNameEdit"_s,       u"tradingNameEdit"_s, u"abnEdit"_s,
        u"branchCombo"_s,     u"firstReportDateEdit"_s, u"address1Edit"_s,    u"address2Edit"_s,
        u"suburbEdit"_s,      u"stateCombo"_s,          u"postcodeEdit"_s,    u"countryEdit"_s,
        u"contactNameEdit"_s, u"contactPhoneEdit"_s,    u"emailEdit"_s,       u"saveButton"_s,
        u"cancelButton"_s,    u"helpButton"_s};
    // The named widgets must be reached by Tab in exactly the order listed.
    EXPECT_EQ(tabOrder(User::find<QWidget>(dialog, u"refEdit"_s), fields), fields);
}

TEST_F(DialogLookTest, EditPayer)
{
    (void)payers.live(ctx.context).load();
    PayerEntryDialog dialog(ctx.context, payers, keyOf(payer(u"Alpha Bakery & Co"_s)));
    expectNothingClipped(dialog, u"edit-payer"_s);
}

TEST_F(DialogLookTest, PayerDetails)
{
    ReportPayerDialog dialog(ctx.context);
    expectNothingClipped(dialog, u"payer-details"_s);
}

TEST_F(DialogLookTest, PdfDeclaration)
{
    PdfDeclarationDialog dialog(ctx.context);
    expectNothingClipped(dialog, u"pdf-declaration"_s);
}

TEST_F(DialogLookTest, GenerateFiles)
{
    LodgementRun run;
    GenerateFilesDialog dialog(ctx.context, run);
    expectNothingClipped(dialog, u"generate-files"_s);
}

} // namespace
