/*
 * Checks the built-in guide from three sides. First, each dialog's Help button and its F1 key must
 * ask the help recorder for that dialog's own topic. Second, every topic's Markdown page must load
 * from the resources with its heading, links and pictures in place, and every quoted message on it
 * must match a string literal in the sources. Third, the help window must open at a section, keep
 * back and forward history, follow only its own links, filter the contents and find text.
 * HelpWindowDesk must keep a single help window, made a child of whichever dialog asked last.
 */
#include "core/payers/reportpayer.h"
#include "gui/shell/helptopics.h"
#include "gui/shell/helpwindow.h"
#include "gui/support/dialogtestcontext.h"
#include "gui/support/guitestpayers.h"
#include "gui/support/user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GuiTestPayers;

namespace {

// One row of the table: the dialog kind to build and the topic id its Help button and F1 must ask
// for. The id is a UTF-16 literal that is turned into a QString where it is used.
struct DialogHelpCase {
    DialogKind kind;
    const char16_t* topic;
};

class DialogHelp : public ::testing::TestWithParam<DialogHelpCase> {
protected:
    // gtest builds a new fixture for each table row, so nothing recorded for one row's dialog
    // carries into the next.
    DialogTestContext ctx;
};

// The Help button and F1 (with the focus on a field inside) open the dialog's own page.
TEST_P(DialogHelp, HelpAndF1OpenTheDialogsPage)
{
    const QString topic = QString::fromUtf16(GetParam().topic);
    // Guards the table itself: a misspelt topic id fails here, rather than showing up later as a
    // puzzling mismatch.
    ASSERT_NE(HelpTopics::find(topic), nullptr);
    // Every row builds its dialog against the same report, one with a payer written to the live
    // list and selected for it.
    const CPayers record = payer(u"Alpha Bakery"_s);
    writeLiveList(ctx.payerFolder(), {record});
    SelectPayerForReport(keyOf(record), record, ctx.report());
    std::unique_ptr<QDialog> dialog =
        ctx.extensions.dialogs.create(GetParam().kind, ctx.context, nullptr, {});
    // The factory can return nullptr for a kind it cannot build; asserting stops the test before
    // it dereferences the null pointer below.
    ASSERT_NE(dialog, nullptr);
    // Some dialogs have no button named helpButton. For those only the F1 path below is checked.
    if (auto* help = dialog->findChild<QAbstractButton*>(u"helpButton"_s)) {
        help->click();
        EXPECT_EQ(ctx.help->topics(), QStringList{topic});
        // The help must be placed beside the dialog that asked, not beside some other window.
        EXPECT_EQ(ctx.help->lastBeside(), dialog.get());
        // Clears what was recorded so far, so the F1 check below compares against the F1 request
        // alone.
        ctx.help->forget();
    }
    dialog->show();
    // F1 reaches the focused field only once the dialog is the active window; waiting here keeps
    // the key click from arriving before activation.
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // Sends F1 to the field holding the focus, as a user would, or to the dialog when nothing
    // inside has the focus. The shortcut must therefore work from the dialog's children.
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog.get(), Qt::Key_F1);
    EXPECT_EQ(ctx.help->topics(), QStringList{topic});
}

INSTANTIATE_TEST_SUITE_P(Table, DialogHelp,
                         ::testing::ValuesIn(std::vector<DialogHelpCase>{
                             {DialogKind::ReportPayer, u"report-payer"},
                             {DialogKind::PayerList, u"payer-list"},
                             {DialogKind::AddPayer, u"payer-entry"},
                             {DialogKind::ChooseDate, u"choose-date"},
                             {DialogKind::PayeeList, u"payee-list"},
                             {DialogKind::AddPayeeChooser, u"add-payee"},
                             {DialogKind::SpreadsheetImport, u"spreadsheet-import"},
                             {DialogKind::PayeeDetails, u"payee-details"},
                             {DialogKind::Supplier, u"supplier"},
                             {DialogKind::FileReference, u"file-reference"},
                             {DialogKind::DataReview, u"data-review"},
                             {DialogKind::GenerateFiles, u"generate-files"},
                             {DialogKind::PdfDeclaration, u"pdf-declarations"},
                             {DialogKind::VerifyLodgement, u"verify-lodgement"},
                             {DialogKind::OutlineOfProcess, u"outline"},
                             {DialogKind::Preferences, u"preferences"},
                             {DialogKind::About, u"about"}}),
                         [](const auto& test) {
                             // gtest parameter names allow only letters, digits and underscores,
                             // so the hyphens are removed: "report-payer" gives "reportpayer".
                             return QString::fromUtf16(test.param.topic).remove(u'-').toStdString();
                         });

// The Markdown of a page of the guide, as the program carries it.
QString pageText(const HelpTopic& topic)
{
    QFile file(u":/guide/"_s + QString::fromUtf16(topic.page));
    // Reads from the :/guide/ resource prefix. A page that cannot be opened gives an empty string,
    // which the callers assert against.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every topic's page loads, its links and pictures resolve inside the guide, its heading is
// on it, and every page of the guide is in the contents.
TEST(GuidePages, EveryTopicHasAPageWhoseLinksAndPicturesResolve)
{
    // One browser is reused for every page; each setSource call replaces its document.
    QTextBrowser browser;
    QStringList pages;
    for (const HelpTopic& topic : HelpTopics::all()) {
        // The file names gathered here feed the reverse check at the end, which requires every
        // guide file to belong to some topic.
        pages.append(QString::fromUtf16(topic.page));
        SCOPED_TRACE(pages.last().toStdString());
        ASSERT_FALSE(pageText(topic).isEmpty());
        // The page is loaded through its URL as Markdown, so the relative links and pictures in it
        // resolve against that URL.
        browser.setSource(HelpTopics::pageUrl(topic), QTextDocument::MarkdownResource);
        QTextDocument* document = browser.document();
        ASSERT_FALSE(document->isEmpty());
        // A topic whose heading is empty has nothing to look for, and so counts as found.
        bool headingFound = topic.heading[0] == u'\0';
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            // Only heading blocks count, and only on an exact match; the same words in body text
            // do not pass.
            headingFound |= block.blockFormat().headingLevel() > 0 &&
                            block.text() == QStringView(topic.heading);
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                const QString target =
                    format.isImageFormat() ? format.toImageFormat().name() : format.anchorHref();
                // Links to the one outside site the guide may point to are not resolved here; the
                // help window hands such links to the web browser.
                if (target.isEmpty() || target.startsWith(u"https://www.ato.gov.au/"_s))
                    continue;
                // Resolving against the page's qrc URL keeps a relative target inside the
                // resources. An absolute target with another scheme keeps that scheme and fails
                // the check that follows.
                const QUrl url = HelpTopics::pageUrl(topic).resolved(QUrl(target));
                EXPECT_EQ(url.scheme(), u"qrc"_s) << target.toStdString();
                // QFile names a resource as ":/path", while the qrc URL's path is "/path", hence
                // the added colon.
                EXPECT_TRUE(QFile::exists(u":"_s + url.path())) << target.toStdString();
            }
        }
        EXPECT_TRUE(headingFound) << "heading not on the page";
    }
    // Every entry directly under :/guide must be some topic's page; a guide file that no topic
    // points to fails here.
    for (QDirIterator it(u":/guide"_s); it.hasNext();)
        EXPECT_TRUE(pages.contains(QFileInfo(it.next()).fileName())) << it.fileName().toStdString();
}

// The program's own texts: every string literal of the sources, with adjacent literals
// joined, escapes undone and white space made single.
QString programTexts()
{
    // Collects the bodies of the string literals, each followed by a separator character.
    QString all;
    // Matches u"..." or QStringLiteral("...") and captures the body, escaped characters such as \"
    // included. A literal without either prefix is not captured.
    const QRegularExpression literal(uR"re((?:u|QStringLiteral\(\s*)"((?:[^"\\]|\\.)*)")re"_s);
    // Walks every .cpp and .h file under the source tree's src folder, subfolders included; the
    // tree's location is fixed at build time.
    for (QDirIterator it(QStringLiteral(PARVANE_SOURCE_DIR) + u"/src"_s, {u"*.cpp"_s, u"*.h"_s},
                         QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile file(it.next());
        // A file that cannot be opened adds nothing.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString source = QString::fromUtf8(file.readAll());
        // Adjacent literals ("a" "b", or u"a"_s u"b"_s on the next line) read as one.
        source.replace(QRegularExpression(uR"re("(?:_s)?\s*\n\s*(?:u)?")re"_s), QString());
        // After the join, u"Please "_s at the end of one line and u"select"_s on the next read as
        // u"Please select"_s, so a message split across lines is found whole.
        auto matches = literal.globalMatch(source);
        while (matches.hasNext())
            all += matches.next().captured(1) + u'\x1f';
    }
    // Escapes are undone only after collecting: \r and \n become spaces and \" becomes a plain
    // quote. Any other escape stays as written.
    all.replace(u"\\r"_s, u" "_s).replace(u"\\n"_s, u" "_s).replace(u"\\\""_s, u"\""_s);
    // Trims and collapses runs of white space, just as each quoted message is simplified before it
    // is looked up.
    return all.simplified();
}

TEST(GuidePages, EveryQuotedMessageIsTheProgramsOwnText)
{
    const QString texts = programTexts();
    // A check on the collector itself: a message known to be in the sources must be found, or
    // every later miss would fail for the wrong reason.
    ASSERT_TRUE(texts.contains(u"Please select a Payer first."_s));
    int quoted = 0;
    for (const HelpTopic& topic : HelpTopics::all()) {
        const QStringList lines = pageText(topic).split(u'\n');
        for (const QString& line : lines) {
            // Each line starting with "> " is taken as a quoted message and looked up on its own.
            // A quote that runs over several lines is checked line by line.
            if (!line.startsWith(u"> "_s))
                continue;
            ++quoted;
            const QString message = line.mid(2).simplified();
            EXPECT_TRUE(texts.contains(message))
                << QString::fromUtf16(topic.page).toStdString() << ": " << message.toStdString();
        }
    }
    // Keeps the test from passing with nothing checked, for instance if pages stopped loading or
    // quotes were marked differently; more than 40 quoted lines must be seen.
    EXPECT_GT(quoted, 40);
}

TEST(HelpWindowTest, OpensAtTheSectionGoesBackAndForthFollowsOnlyItsOwnLinksAndFinds)
{
    DialogTestContext ctx;
    // The prompter given here is where web links are sent. The test reads its openedUrls() below.
    HelpWindow window(ctx.prompter);
    auto* browser = User::find<QTextBrowser>(window, u"pageBrowser"_s);
    // The current page as a bare file name, for example "index.md".
    const auto page = [browser] { return browser->source().fileName(); };
    // A short window, so the data-review section lies below the first screen and opening at it has
    // to scroll.
    window.resize(700, 300);
    window.show();
    window.showTopic(u"data-review"_s);
    // Lets the layout and the scroll to the section settle before the scroll bar is read.
    QApplication::processEvents();
    EXPECT_TRUE(window.windowTitle().startsWith(u"Step 6: the data review"_s));
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);

    // An unknown topic falls back to the index page rather than leaving the previous page up.
    window.showTopic(u"no-such-topic"_s);
    EXPECT_EQ(page(), u"index.md"_s);
    // Emitting anchorClicked acts as a click on a link in the page.
    emit browser->anchorClicked(QUrl(u"payee-checks.md"_s));
    EXPECT_EQ(page(), u"payee-checks.md"_s);
    window.findChild<QToolButton*>(u"backButton"_s)->click();
    EXPECT_EQ(page(), u"index.md"_s);
    window.findChild<QToolButton*>(u"forwardButton"_s)->click();
    EXPECT_EQ(page(), u"payee-checks.md"_s);

    // Web links go to the browser; anything else is not followed.
    emit browser->anchorClicked(QUrl(u"https://www.ato.gov.au/"_s));
    // A file URL is neither opened nor shown.
    emit browser->anchorClicked(QUrl(u"file:///etc/passwd"_s));
    // Only the web link reaches the prompter, and the page shown does not change.
    EXPECT_EQ(ctx.prompter.openedUrls(), std::vector<QUrl>{QUrl(u"https://www.ato.gov.au/"_s)});
    EXPECT_EQ(page(), u"payee-checks.md"_s);

    // Pictures wider than the page are shrunk to it.
    window.showTopic(u"walkthrough"_s);
    QApplication::processEvents();
    // A horizontal scroll range of zero means nothing on the page, pictures included, is wider
    // than the viewport.
    EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0);

    // Search narrows the contents, every word anywhere on a page; find moves through the page.
    auto* contents = User::find<QListWidget>(window, u"contentsList"_s);
    const auto listed = [contents] {
        QStringList titles;
        for (int row = 0; row < contents->count(); ++row)
            titles.append(contents->item(row)->text());
        return titles;
    };
    const auto title = [](const char16_t* id) {
        return QString::fromUtf16(HelpTopics::find(QString::fromUtf16(id))->title);
    };
    // The unfiltered count, which the narrowed list is compared against.
    const int everyPage = contents->count();
    // Mixed case and extra spaces in the query must not matter.
    User::type(window, u"searchEdit"_s, u"  CHECK   digit "_s);
    EXPECT_TRUE(listed().contains(title(u"payee-checks")));
    EXPECT_FALSE(listed().contains(title(u"about")));
    EXPECT_LT(contents->count(), everyPage);
    User::type(window, u"searchEdit"_s, u"xyzzy-nowhere"_s);
    // With no match, the list keeps a single row instead of going empty, and that row has no
    // flags, so it can be neither selected nor activated.
    ASSERT_EQ(contents->count(), 1);
    EXPECT_EQ(contents->item(0)->flags(), Qt::NoItemFlags);

    window.showTopic(u"messages"_s);
    auto* find = window.findChild<QLineEdit*>(u"findEdit"_s);
    auto* next = window.findChild<QToolButton*>(u"findNextButton"_s);
    find->setText(u"Ref #"_s);
    next->click();
    // A hit leaves the matched text selected in the browser.
    EXPECT_EQ(browser->textCursor().selectedText(), u"Ref #"_s);
    find->setText(u"words that are on no page"_s);
    next->click();
    // A miss is reported in the status label.
    EXPECT_EQ(window.findChild<QLabel*>(u"findStatus"_s)->text(), u"Not found"_s);
}

TEST(HelpWindowDeskTest, KeepsOneWindowBesideTheWindowThatAsked)
{
    DialogTestContext ctx;
    // The desk owns the help window's placement: at most one window, kept beside the window that
    // asked.
    HelpWindowDesk desk(ctx.prompter);
    QDialog first;
    QDialog second;
    desk.show(u"supplier"_s, &first);
    // A QPointer turns null when the object is destroyed, which lets the test see whether the
    // window was replaced.
    QPointer<HelpWindow> window = first.findChild<HelpWindow*>();
    ASSERT_NE(window, nullptr);
    desk.show(u"payee-list"_s, &first);
    // A second topic for the same dialog reuses the window rather than adding another.
    EXPECT_EQ(first.findChildren<HelpWindow*>(), QList<HelpWindow*>{window});
    // A modal dialog blocks every window but its own: the help moves beside the new one.
    desk.show(u"about"_s, &second);
    // The old window was destroyed, not merely hidden or moved.
    EXPECT_EQ(window, nullptr);
    ASSERT_NE(second.findChild<HelpWindow*>(), nullptr);
    const QString about = QString::fromUtf16(HelpTopics::find(u"about"_s)->title);
    // The new window shows the topic just asked for.
    EXPECT_TRUE(second.findChild<HelpWindow*>()->windowTitle().startsWith(about));
}

} // namespace
