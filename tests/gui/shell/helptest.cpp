#include "gui/support/dialogtestcontext.h"
#include "gui/support/guitestpayers.h"
#include "payers/reportpayer.h"
#include "shell/helptopics.h"
#include "shell/helpwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GuiTestPayers;

namespace {

// Every dialog's Help button and F1 ask for the dialog's own page of the guide.
struct DialogHelpCase {
    DialogKind kind;
    const char16_t* topic;
};

class DialogHelp : public ::testing::TestWithParam<DialogHelpCase> {
protected:
    void SetUp() override
    {
        writeLiveList(ctx.payerFolder(), {payer(u"Alpha Bakery"_s)});
        const CPayers record = payer(u"Alpha Bakery"_s);
        SelectPayerForReport(keyOf(record), record, ctx.report());
    }
    DialogTestContext ctx;
};

TEST_P(DialogHelp, HelpAndF1OpenTheDialogsPage)
{
    const QString topic = QString::fromUtf16(GetParam().topic);
    ASSERT_NE(HelpTopics::find(topic), nullptr);
    std::unique_ptr<QDialog> dialog =
        ctx.extensions.dialogs.create(GetParam().kind, ctx.context, nullptr, {});
    ASSERT_NE(dialog, nullptr);
    if (auto* help = dialog->findChild<QAbstractButton*>(u"helpButton"_s)) {
        help->click();
        EXPECT_EQ(ctx.help->topics(), QStringList{topic});
        EXPECT_EQ(ctx.help->lastBeside(), dialog.get());
    }

    // F1 by the keyboard, with the focus on some field inside the dialog.
    ctx.help->forget();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog.get();
    QTest::keyClick(focus, Qt::Key_F1);
    EXPECT_EQ(ctx.help->topics(), QStringList{topic});
    dialog->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Table, DialogHelp,
    ::testing::Values(DialogHelpCase{DialogKind::ReportPayer, u"report-payer"},
                      DialogHelpCase{DialogKind::PayerList, u"payer-list"},
                      DialogHelpCase{DialogKind::AddPayer, u"payer-entry"},
                      DialogHelpCase{DialogKind::ChooseDate, u"choose-date"},
                      DialogHelpCase{DialogKind::PayeeList, u"payee-list"},
                      DialogHelpCase{DialogKind::AddPayeeChooser, u"add-payee"},
                      DialogHelpCase{DialogKind::PayeeDetails, u"payee-details"},
                      DialogHelpCase{DialogKind::Supplier, u"supplier"},
                      DialogHelpCase{DialogKind::FileReference, u"file-reference"},
                      DialogHelpCase{DialogKind::DataReview, u"data-review"},
                      DialogHelpCase{DialogKind::GenerateFiles, u"generate-files"},
                      DialogHelpCase{DialogKind::PdfDeclaration, u"pdf-declarations"},
                      DialogHelpCase{DialogKind::VerifyLodgement, u"verify-lodgement"},
                      DialogHelpCase{DialogKind::OutlineOfProcess, u"outline"},
                      DialogHelpCase{DialogKind::Preferences, u"preferences"},
                      DialogHelpCase{DialogKind::About, u"about"}),
    [](const auto& info) {
        QString name = QString::fromUtf16(info.param.topic);
        return name.remove(u'-').toStdString();
    });

TEST(HelpTopics, TheNearestTopicWinsAndTheContentsAreTheLastResort)
{
    QWidget window;
    auto* section = new QWidget(&window);
    auto* field = new QLineEdit(section);
    EXPECT_EQ(HelpTopics::topicAt(field), u"contents"_s);
    window.setProperty("helpTopic", u"supplier"_s);
    EXPECT_EQ(HelpTopics::topicAt(field), u"supplier"_s);
    section->setProperty("helpTopic", u"payee-checks"_s);
    EXPECT_EQ(HelpTopics::topicAt(field), u"payee-checks"_s);
    EXPECT_EQ(HelpTopics::topicAt(nullptr), u"contents"_s);
}

// The Markdown of every page, as the help window gets it.
QTextDocument* loadPage(QTextBrowser& browser, const HelpTopic& topic)
{
    browser.setSource(HelpTopics::pageUrl(topic), QTextDocument::MarkdownResource);
    return browser.document();
}

TEST(GuidePages, EveryTopicHasAPageWhoseLinksAndPicturesResolve)
{
    QTextBrowser browser;
    browser.setSearchPaths({u":/guide"_s});
    QStringList pages;
    for (const HelpTopic& topic : HelpTopics::all()) {
        const QString name = QString::fromUtf16(topic.page);
        pages.append(name);
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(HelpWindow::pageText(topic).isEmpty());
        QTextDocument* document = loadPage(browser, topic);
        ASSERT_FALSE(document->isEmpty());
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                QString target;
                if (format.isImageFormat())
                    target = format.toImageFormat().name();
                else if (format.isAnchor())
                    target = format.anchorHref();
                if (target.isEmpty() || target.startsWith(u"https://www.ato.gov.au/"_s))
                    continue;
                const QUrl url = HelpTopics::pageUrl(topic).resolved(QUrl(target));
                EXPECT_EQ(url.scheme(), u"qrc"_s) << target.toStdString();
                EXPECT_TRUE(QFile::exists(u":"_s + url.path())) << target.toStdString();
            }
        }
        // A heading to open at is one of the page's headings.
        if (topic.heading[0] != u'\0') {
            bool found = false;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                found |= block.blockFormat().headingLevel() > 0 &&
                         block.text() == QStringView(topic.heading);
            EXPECT_TRUE(found) << "heading not on the page";
        }
    }
    // And every page of the guide is in the contents.
    for (QDirIterator it(u":/guide"_s); it.hasNext();)
        EXPECT_TRUE(pages.contains(QFileInfo(it.next()).fileName())) << it.fileName().toStdString();
}

// The program's own texts: every string literal of the sources, with adjacent literals
// joined, escapes undone and white space made single.
QString programTexts()
{
    QString all;
    const QRegularExpression literal(uR"re((?:u|QStringLiteral\(\s*)"((?:[^"\\]|\\.)*)")re"_s);
    for (QDirIterator it(QStringLiteral(PARVANE_SOURCE_DIR) + u"/src"_s, {u"*.cpp"_s, u"*.h"_s},
                         QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString source = QString::fromUtf8(file.readAll());
        // Adjacent literals ("a" "b", or u"a"_s u"b"_s on the next line) read as one.
        source.replace(QRegularExpression(uR"re("(?:_s)?\s*\n\s*(?:u)?")re"_s), QString());
        auto matches = literal.globalMatch(source);
        while (matches.hasNext())
            all += matches.next().captured(1) + u'\x1f';
    }
    all.replace(u"\\r"_s, u" "_s).replace(u"\\n"_s, u" "_s).replace(u"\\\""_s, u"\""_s);
    return all.simplified();
}

TEST(GuidePages, EveryQuotedMessageIsTheProgramsOwnText)
{
    const QString texts = programTexts();
    ASSERT_TRUE(texts.contains(u"Please select a Payer first."_s));
    int quoted = 0;
    for (const HelpTopic& topic : HelpTopics::all()) {
        const QStringList lines = HelpWindow::pageText(topic).split(u'\n');
        for (const QString& line : lines) {
            if (!line.startsWith(u"> "_s))
                continue;
            ++quoted;
            const QString message = line.mid(2).simplified();
            EXPECT_TRUE(texts.contains(message))
                << QString::fromUtf16(topic.page).toStdString() << ": " << message.toStdString();
        }
    }
    EXPECT_GT(quoted, 40);
}

TEST(HelpWindowTest, OpensTheDataReviewAtItsSectionAndGoesBackAndForth)
{
    DialogTestContext ctx;
    HelpWindow window(ctx.prompter);
    window.resize(700, 300);
    window.show();
    window.showTopic(u"data-review"_s);
    QApplication::processEvents();
    EXPECT_TRUE(window.windowTitle().startsWith(u"Step 6: the data review"_s));
    EXPECT_GT(window.browser()->verticalScrollBar()->value(), 0);

    window.showTopic(u"contents"_s);
    EXPECT_EQ(window.browser()->source().fileName(), u"index.md"_s);
    emit window.browser()->anchorClicked(QUrl(u"payee-checks.md"_s));
    EXPECT_EQ(window.browser()->source().fileName(), u"payee-checks.md"_s);
    window.findChild<QToolButton*>(u"backButton"_s)->click();
    EXPECT_EQ(window.browser()->source().fileName(), u"index.md"_s);
    window.findChild<QToolButton*>(u"forwardButton"_s)->click();
    EXPECT_EQ(window.browser()->source().fileName(), u"payee-checks.md"_s);

    // Links to the web go to the browser; anything else is not followed.
    emit window.browser()->anchorClicked(QUrl(u"https://www.ato.gov.au/"_s));
    emit window.browser()->anchorClicked(QUrl(u"file:///etc/passwd"_s));
    ASSERT_EQ(ctx.prompter.openedUrls().size(), 1u);
    EXPECT_EQ(ctx.prompter.openedUrls()[0], QUrl(u"https://www.ato.gov.au/"_s));
    EXPECT_EQ(window.browser()->source().fileName(), u"payee-checks.md"_s);

    // Pictures wider than the page are shrunk to it: no page scrolls sideways.
    window.showTopic(u"walkthrough"_s);
    QApplication::processEvents();
    EXPECT_EQ(window.browser()->horizontalScrollBar()->maximum(), 0);

    // An unknown topic shows the contents.
    window.showTopic(u"no-such-topic"_s);
    EXPECT_EQ(window.browser()->source().fileName(), u"index.md"_s);
}

TEST(HelpWindowTest, SearchNarrowsTheContentsAndFindMovesThroughThePage)
{
    DialogTestContext ctx;
    HelpWindow window(ctx.prompter);
    EXPECT_EQ(HelpWindow::pagesMatching(QString()).size(), qsizetype(HelpTopics::all().size()));
    const QStringList hits = HelpWindow::pagesMatching(u"  CHECK   digit "_s);
    EXPECT_TRUE(hits.contains(u"payee-checks"_s));
    EXPECT_FALSE(hits.contains(u"about"_s));

    auto* contents = window.findChild<QListWidget*>(u"contentsList"_s);
    window.findChild<QLineEdit*>(u"searchEdit"_s)->setText(u"xyzzy-nowhere"_s);
    ASSERT_EQ(contents->count(), 1);
    EXPECT_EQ(contents->item(0)->flags(), Qt::NoItemFlags);

    window.showTopic(u"messages"_s);
    auto* find = window.findChild<QLineEdit*>(u"findEdit"_s);
    find->setText(u"Ref #"_s);
    window.findChild<QToolButton*>(u"findNextButton"_s)->click();
    EXPECT_EQ(window.browser()->textCursor().selectedText(), u"Ref #"_s);
    find->setText(u"words that are on no page"_s);
    window.findChild<QToolButton*>(u"findNextButton"_s)->click();
    EXPECT_EQ(window.findChild<QLabel*>(u"findStatus"_s)->text(), u"Not found"_s);
}

TEST(HelpWindowDeskTest, KeepsOneWindowBesideTheWindowThatAsked)
{
    DialogTestContext ctx;
    HelpWindowDesk desk(ctx.prompter);
    QDialog first;
    QDialog second;
    desk.show(u"supplier"_s, &first);
    QPointer<HelpWindow> window = desk.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), &first);
    desk.show(u"payee-list"_s, &first);
    EXPECT_EQ(desk.window(), window);
    // A modal dialog blocks every window but its own: the help moves beside the new one.
    desk.show(u"about"_s, &second);
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(desk.window()->parentWidget(), &second);
}

} // namespace
