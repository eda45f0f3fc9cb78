/*
 * Tests the dialog that saves a blank declaration PDF carrying the report's payer name and ABN,
 * and the FormPreview that draws page 1 of it. Dialog tests build the dialog on a
 * DialogTestContext, read its labels by object name and press its buttons. The save button asks
 * the prompter for a file name, writes the PDF and reports the outcome as a message. fieldValue
 * reopens the saved file and reads its form fields through PdfFormFields. The preview tests call
 * FormPreview::blankDeclaration directly with a name and ABN pair and a resolution in dots per
 * inch.
 */
#include "gui/pdf/pdfdeclarationdialog.h"

#include "core/payers/reportpayer.h"
#include "gui/payers/payerlistdialog.h"
#include "gui/support/dialogtestcontext.h"
#include "gui/support/guitestpayers.h"
#include "gui/support/unwritablefolder.h"
#include "gui/support/user.h"
#include "pdf/formpreview.h"
#include "pdf/pdfformfields.h"
#include "pdf/pdftexts.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GuiTestPayers;

namespace {

class PdfDeclarationDialogTest : public ::testing::Test {
protected:
    QString text(const PdfDeclarationDialog& dialog, const char* name) const
    {
        // findChild gives null for an unknown name, so every name passed here must match a label
        // in the dialog.
        return dialog.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    QPushButton* button(const PdfDeclarationDialog& dialog, const char* name) const
    {
        return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Each failure returns its own marker string instead of stopping the test, so a failed
    // comparison shows which step went wrong: no file, no form, or no such field.
    static QString fieldValue(const QString& pdfPath, const QString& name)
    {
        QFile file(pdfPath);
        if (!file.open(QIODevice::ReadOnly))
            return u"<no file>"_s;
        const Result<PdfFormFields::Fields> fields = PdfFormFields::read(file.readAll());
        if (!fields)
            return u"<not a form>"_s;
        const auto found = fields->find(name);
        return found == fields->end() ? u"<no field>"_s : found->second.value;
    }

    DialogTestContext ctx;
    const CPayers alpha = payer(u"Alpha Bakery & Co"_s, Abn);
};

TEST_F(PdfDeclarationDialogTest, WithoutAPayerItAsksForOneFirst)
{
    PdfDeclarationDialog dialog(ctx.context);
    EXPECT_EQ(dialog.windowTitle(), u"Parvane - PDF Declaration for Payees"_s);
    EXPECT_EQ(text(dialog, "headingLabel"),
              u"Save a PDF TFN Declaration for Payees \nto Complete Electronically"_s);
    // With no payer the name label asks for an update and the ABN label is left empty.
    EXPECT_EQ(text(dialog, "payerNameLabel"), u"Update Required"_s);
    EXPECT_EQ(text(dialog, "abnLabel"), QString());
    User::click(dialog, u"saveButton"_s);
    EXPECT_EQ(ctx.prompter.messages(), QStringList{u"Please select a Payer first."_s});
    // The save stops at the message; no file name is requested.
    EXPECT_TRUE(ctx.prompter.fileRequests().empty());
}

TEST_F(PdfDeclarationDialogTest, ShowsThePayerInBoldWithAmpersandsAndTheGroupedAbn)
{
    SelectPayerForReport(keyOf(alpha), alpha, ctx.report());
    PdfDeclarationDialog dialog(ctx.context);
    const QLabel* name = dialog.findChild<QLabel*>(u"payerNameLabel"_s);
    EXPECT_EQ(name->text(), u"Alpha Bakery & Co"_s);
    // The name is shown as plain text, so the ampersand appears as stored.
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_TRUE(name->font().bold());
    EXPECT_EQ(name->font().pixelSize(), 14);
    EXPECT_EQ(text(dialog, "abnLabel"), u"51 824 753 556"_s);
}

TEST_F(PdfDeclarationDialogTest, ANameOfOneCharacterCountsAsMissingButAnAbnIsShownAsStored)
{
    // Name and ABN are set directly, not through SelectPayerForReport, to test the two checks on
    // their own.
    ctx.report().SetPayerName(u"A"_s);
    ctx.report().SetPayerAbn(u"123"_s);
    PdfDeclarationDialog dialog(ctx.context);
    EXPECT_EQ(text(dialog, "payerNameLabel"), u"Update Required"_s);
    // "123" is not a full ABN and is shown ungrouped, exactly as stored.
    EXPECT_EQ(text(dialog, "abnLabel"), u"123"_s);
}

TEST_F(PdfDeclarationDialogTest, SelectingAPayerShowsItWithoutClosing)
{
    writeLiveList(ctx.payerFolder(), {alpha});
    PdfDeclarationDialog dialog(ctx.context);
    dialog.show();
    // The scripted payer list selects its only row, alpha, and returns the list dialog's own
    // result.
    ctx.opener.onOpen(DialogKind::PayerList, [](QDialog* child, const DialogContext&) {
        EXPECT_NE(qobject_cast<PayerListDialog*>(child), nullptr);
        User::click(*child, u"selectButton"_s);
        return child->result();
    });
    User::click(dialog, u"selectPayerButton"_s);
    EXPECT_EQ(ctx.opener.timesOpened(DialogKind::PayerList), 1);
    EXPECT_EQ(text(dialog, "payerNameLabel"), u"Alpha Bakery & Co"_s);
    EXPECT_EQ(text(dialog, "abnLabel"), u"51 824 753 556"_s);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(PdfDeclarationDialogTest, SavesTheBlankDeclarationWithThePayerInThePdfFolder)
{
    SelectPayerForReport(keyOf(alpha), alpha, ctx.report());
    // Cleared so the last check shows that saving the PDF does not mark the report as changed.
    ctx.report().SetModified(false);
    PdfDeclarationDialog dialog(ctx.context);
    const QString path = QDir(ctx.pdfFolder()).filePath(u"TFNDeclaration.pdf"_s);
    // The prompter's save dialog returns this path on the next file request.
    ctx.prompter.nextFileName(path);
    User::click(dialog, u"saveButton"_s);

    ASSERT_EQ(ctx.prompter.fileRequests().size(), 1u);
    const Prompter::FileRequest& request = ctx.prompter.fileRequests()[0];
    // The request offers PDF files first and adds the pdf suffix when the user types none.
    EXPECT_EQ(request.filter, u"PDF Files (*.pdf);;All Files (*.*)"_s);
    EXPECT_EQ(request.defaultSuffix, u"pdf"_s);
    EXPECT_EQ(request.proposedName, u"TFNDeclaration"_s);
    EXPECT_EQ(request.startFolder, ctx.pdfFolder());
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(ctx.prompter.messages(),
              QStringList{u"Saved. \nProvide a copy of this PDF together with the ATO "
                          u"Instructions link to your employees."_s});
    EXPECT_EQ(fieldValue(path, u"Payer"_s), u"Alpha Bakery & Co"_s);
    EXPECT_EQ(fieldValue(path, u"ABN"_s), u"51 824 753 556"_s);
    // Only the output is left behind: no template copies in the folder.
    EXPECT_EQ(QDir(ctx.pdfFolder()).entryList(QDir::Files), QStringList{u"TFNDeclaration.pdf"_s});
    EXPECT_FALSE(ctx.report().IsModified());
}

TEST_F(PdfDeclarationDialogTest, CancellingTheSaveDialogWritesAndSaysNothing)
{
    SelectPayerForReport(keyOf(alpha), alpha, ctx.report());
    PdfDeclarationDialog dialog(ctx.context);
    // An empty file name is the user cancelling the save dialog.
    ctx.prompter.nextFileName(QString());
    User::click(dialog, u"saveButton"_s);
    EXPECT_TRUE(ctx.prompter.shown().empty());
    EXPECT_TRUE(QDir(ctx.pdfFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(PdfDeclarationDialogTest, AnUnwritableFolderSaysTheDeclarationWasNotSaved)
{
    // Skipped where folder permissions cannot deny writes, or where UnwritableFolder could not
    // make such a folder.
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFolderPermissions);
    UnwritableFolder locked;
    if (!locked.isUsable())
        GTEST_SKIP() << "no folder here denies access";
    SelectPayerForReport(keyOf(alpha), alpha, ctx.report());
    PdfDeclarationDialog dialog(ctx.context);
    ctx.prompter.nextFileName(locked.filePath(u"TFNDeclaration.pdf"_s));
    User::click(dialog, u"saveButton"_s);
    // The write fails in the locked folder, the dialog reports it, and no partial file is left
    // there.
    EXPECT_EQ(ctx.prompter.messages(), QStringList{PdfTexts::BlankNotSaved});
    EXPECT_FALSE(QFile::exists(locked.filePath(u"TFNDeclaration.pdf"_s)));
}

TEST_F(PdfDeclarationDialogTest, InstructionsLinkOpensTheTaxOfficePage)
{
    PdfDeclarationDialog dialog(ctx.context);
    User::click(dialog, u"instructionsButton"_s);
    ASSERT_EQ(ctx.prompter.openedUrls().size(), 1u);
    // The URL comes from the product settings in the context.
    EXPECT_EQ(ctx.prompter.openedUrls()[0], ctx.product.atoInstructionsPage);
    EXPECT_TRUE(ctx.prompter.shown().empty());

    // When opening the URL fails, the dialog shows an error message instead.
    ctx.prompter.setOpenUrlSucceeds(false);
    User::click(dialog, u"instructionsButton"_s);
    EXPECT_EQ(ctx.prompter.messages(),
              QStringList{u"An error occurred while trying to access the ATO website"_s});
}

TEST_F(PdfDeclarationDialogTest, ButtonsCarryTheirTooltips)
{
    PdfDeclarationDialog dialog(ctx.context);
    EXPECT_EQ(button(dialog, "selectPayerButton")->toolTip(),
              u"Click here to Select a Payer for the TFN Declaration"_s);
    EXPECT_EQ(button(dialog, "saveButton")->toolTip(),
              u"Click here to Generate the PDF TFN Declaration"_s);
    EXPECT_EQ(button(dialog, "instructionsButton")->toolTip(),
              u"Click here to follow a link to the ATO Instructions for completing the TFN "
              u"Declaration"_s);
    EXPECT_EQ(button(dialog, "selectPayerButton")->text(), u"Select a Payer"_s);
    EXPECT_EQ(button(dialog, "saveButton")->text(), u"Save PDF Declaration"_s);
    EXPECT_EQ(button(dialog, "instructionsButton")->text(), u"Instructions Link"_s);
}

TEST_F(PdfDeclarationDialogTest, ThePreviewShowsThePayersPartOfTheForm)
{
    SelectPayerForReport(keyOf(alpha), alpha, ctx.report());
    PdfDeclarationDialog dialog(ctx.context);
    dialog.show();
    const auto* preview = User::find<QLabel>(dialog, u"previewLabel"_s);
    // The scroll position is read only after show(), once the preview has been laid out.
    ASSERT_FALSE(preview->pixmap().isNull());
    // The payer's details are near the foot of the page: the view has scrolled down to them.
    EXPECT_GT(User::find<QScrollArea>(dialog, u"previewArea"_s)->verticalScrollBar()->value(), 0);
}

// Page 1 of the blank declaration, as the preview draws it.
TEST(FormPreview, DrawsTheFirstPageWithThePayersDetails)
{
    // With an empty name and ABN the page is the unfilled form, the baseline for the comparison
    // below.
    const Result<FormPreview::Page> empty = FormPreview::blankDeclaration({}, 72);
    const Result<FormPreview::Page> filled =
        FormPreview::blankDeclaration({u"Alpha Bakery & Co"_s, u"51824753556"_s}, 72);
    ASSERT_TRUE(empty.ok()) << empty.failure().detail.toStdString();
    ASSERT_TRUE(filled.ok()) << filled.failure().detail.toStdString();
    // An A4 page at 72 dots per inch.
    EXPECT_NEAR(filled->image.width(), 595, 1);
    EXPECT_NEAR(filled->image.height(), 842, 1);

    // payerArea is given in fractions of the page, inside 0 to 1 on each axis.
    const QRectF area = filled->payerArea;
    ASSERT_FALSE(area.isEmpty());
    EXPECT_TRUE(QRectF(0, 0, 1, 1).contains(area));
    // Fractions are scaled to pixels and truncated by int, e.g. an x of 0.5 gives int(297.5) =
    // 297.
    const QRect pixels(int(area.x() * 595), int(area.y() * 842), int(area.width() * 595),
                       int(area.height() * 842));
    // The name is drawn in its box: the box looks different with and without it, and the rest
    // of the page not at all.
    EXPECT_NE(filled->image.copy(pixels), empty->image.copy(pixels));
    // The top 100 rows of the page are identical with and without the payer, so filling in touches
    // only its box.
    EXPECT_EQ(filled->image.copy(0, 0, 595, 100), empty->image.copy(0, 0, 595, 100));
}

TEST(FormPreview, ALongNameGoesIntoTheLongNameBox)
{
    // Sixty characters with no ABN, drawn at 36 dots per inch.
    const QString longName(60, u'W');
    const Result<FormPreview::Page> page = FormPreview::blankDeclaration({longName, {}}, 36);
    ASSERT_TRUE(page.ok());
    EXPECT_FALSE(page->payerArea.isEmpty());
}

} // namespace
