/*
 * Tests MediaFormCommand. It asks a Yes/No/Cancel question, and only Yes leads to a request to
 * save a PDF in the lodgement folder. The form's fields are filled from the report's supplier
 * details and fortnight. Cancelling the save writes nothing, an unwritable folder gives its own
 * message, and the hidden button in GenerateFilesDialog runs the same command. SetUp gives the
 * report the supplier and end date that the form reads.
 */
#include "gui/lodgement/mediaformcommand.h"

#include "gui/lodgement/generatefilesdialog.h"
#include "gui/lodgement/lodgementrun.h"
#include "gui/support/dialogtestcontext.h"
#include "gui/support/unwritablefolder.h"
#include "gui/support/user.h"
#include "pdf/pdfformfields.h"
#include "pdf/pdftexts.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class MediaFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctx.report().SetSupplierName(u"Orrindale Payroll"_s);
        ctx.report().SetSupplierAbn(u"53004085616"_s);
        ctx.report().SetSupplierStreet1(u"12 Main Street"_s);
        ctx.report().SetSupplierStreet2(u"Level 2"_s);
        ctx.report().SetEndDate(u"10/07/2020"_s);
    }
    QString path() const { return QDir(ctx.lodgementFolder()).filePath(u"MediaForm.pdf"_s); }

    DialogTestContext ctx;
};

// The exact question the command asks before anything else.
const QString Question =
    u"The Media Form is not required when lodging electronically.\nPrint this form only if you "
    u"are posting your file to the ATO on usb, cd etc.\n\n\nClick Yes to continue with the Media "
    u"Form."_s;

TEST_F(MediaFormTest, OnlyYesGoesOn)
{
    // Each answer is queued before its run; both runs show the question and neither asks for a
    // file.
    for (const Prompter::Answer answer : {Prompter::Answer::No, Prompter::Answer::Cancel}) {
        ctx.prompter.answerNext(answer);
        MediaFormCommand::run(ctx.context);
    }
    EXPECT_EQ(ctx.prompter.messages(), (QStringList{Question, Question}));
    EXPECT_EQ(ctx.prompter.shown()[0].buttons, Prompter::Buttons::YesNoCancel);
    EXPECT_TRUE(ctx.prompter.fileRequests().empty());
}

TEST_F(MediaFormTest, FillsTheFormInTheLodgementFolder)
{
    ctx.prompter.answerNext(Prompter::Answer::Yes);
    ctx.prompter.nextFileName(path());
    MediaFormCommand::run(ctx.context);

    ASSERT_EQ(ctx.prompter.fileRequests().size(), 1u);
    const Prompter::FileRequest& request = ctx.prompter.fileRequests()[0];
    EXPECT_EQ(request.filter, u"PDF Files (*.pdf);;All Files (*.*)"_s);
    EXPECT_EQ(request.proposedName, u"MediaForm"_s);
    EXPECT_EQ(request.defaultSuffix, u"pdf"_s);
    EXPECT_EQ(request.startFolder, ctx.lodgementFolder());
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(ctx.prompter.lastMessage(),
              u"Saved.\n\nPrint the form and complete \nSections B, C and D before posting."_s);

    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Result<PdfFormFields::Fields> fields = PdfFormFields::read(file.readAll());
    ASSERT_TRUE(fields.ok());
    EXPECT_EQ(fields->at(u"Supplier_name"_s).value, u"Orrindale Payroll"_s);
    // WPN1 receives the first two digits of the ABN 53004085616.
    EXPECT_EQ(fields->at(u"WPN1"_s).value, u"53"_s);
    // The two street lines are joined with a comma and a space.
    EXPECT_EQ(fields->at(u"Business_address"_s).value, u"12 Main Street, Level 2"_s);
    EXPECT_EQ(fields->at(u"Day1"_s).value, u"27"_s); // the fortnight began on 27 June
    EXPECT_EQ(fields->at(u"Year2"_s).value, u"2020"_s);
    // Only the PDF is left in the folder.
    EXPECT_EQ(QDir(ctx.lodgementFolder()).entryList(QDir::Files), QStringList{u"MediaForm.pdf"_s});
}

TEST_F(MediaFormTest, CancellingTheSaveDialogWritesNothing)
{
    ctx.prompter.answerNext(Prompter::Answer::Yes);
    // An empty name cancels the save request, so the folder stays empty.
    ctx.prompter.nextFileName(QString());
    MediaFormCommand::run(ctx.context);
    EXPECT_EQ(ctx.prompter.messages(), QStringList{Question});
    EXPECT_TRUE(QDir(ctx.lodgementFolder()).isEmpty());
}

TEST_F(MediaFormTest, AnUnwritableFolderSaysTheTemplateWasNotSaved)
{
    PARVANE_SKIP_ON_WINDOWS(TestPlatform::NoFolderPermissions);
    UnwritableFolder locked;
    if (!locked.isUsable())
        GTEST_SKIP() << "no folder here denies access";
    ctx.prompter.answerNext(Prompter::Answer::Yes);
    ctx.prompter.nextFileName(locked.filePath(u"MediaForm.pdf"_s));
    MediaFormCommand::run(ctx.context);
    EXPECT_EQ(ctx.prompter.lastMessage(),
              u"Temp Media not Saved. \nCheck that you have write permission.\n\nTry a "
              u"different location."_s);
    EXPECT_FALSE(QFile::exists(locked.filePath(u"MediaForm.pdf"_s)));
}

TEST_F(MediaFormTest, TheHiddenButtonRunsTheCommand)
{
    // The dialog is built directly with its own LodgementRun rather than through the registry.
    LodgementRun run;
    GenerateFilesDialog dialog(ctx.context, run);
    ctx.prompter.answerNext(Prompter::Answer::No);
    // Only code can press it: the dialog never shows or enables it.
    auto* mediaForm = User::find<QPushButton>(dialog, u"mediaFormButton"_s);
    // The test enables the button so the click reaches the command; the queued No then stops it
    // after the question.
    mediaForm->setEnabled(true);
    User::click(mediaForm);
    EXPECT_EQ(ctx.prompter.messages(), QStringList{Question});
}

} // namespace
