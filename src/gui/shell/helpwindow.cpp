/*
 * Shows the user guide in its own window: a contents list on the left, narrowed by a search over
 * every page, and a QTextBrowser on the right that loads Markdown pages from the compiled-in
 * :/guide resources. showTopic is the entry point; it loads a page, shrinks wide pictures, scrolls
 * to the topic's heading and highlights its contents row. The browser is set not to follow links
 * itself, so every click goes through openLink, which sends https links to the Prompter and opens
 * only qrc pages in place. HelpWindowDesk keeps at most one such window, parented to the top-level
 * window that last asked for help.
 */
#include "gui/shell/helpwindow.h"

#include "gui/shell/helptopics.h"
#include "gui/shell/prompter.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Each contents item carries its topic id in this role; the click handlers and showTopic's row
// selection read it back, and the "no page" placeholder has none.
constexpr int TopicRole = Qt::UserRole;

// The text doubles as tooltip and accessible name; pass an empty icon for text-only buttons.
QToolButton* toolButton(const QString& text, const QString& name, const QIcon& icon)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setToolTip(text);
    button->setAccessibleName(text);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

HelpWindow::HelpWindow(Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Window), m_prompter(prompter), m_search(new QLineEdit),
      m_contents(new QListWidget), m_browser(new QTextBrowser),
      m_back(toolButton(u"Back"_s, u"backButton"_s, style()->standardIcon(QStyle::SP_ArrowBack))),
      m_forward(toolButton(u"Forward"_s, u"forwardButton"_s,
                           style()->standardIcon(QStyle::SP_ArrowForward))),
      m_findBar(new QWidget), m_find(new QLineEdit), m_findStatus(new QLabel)
{
    setObjectName(u"helpWindow"_s);
    setWindowTitle(u"Parvane Help"_s);
    // Closing destroys the window; the desk's QPointer then reads null and the next request builds
    // a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 640);

    m_search->setObjectName(u"searchEdit"_s);
    m_search->setPlaceholderText(u"Search all pages"_s);
    m_search->setAccessibleName(u"Search all pages"_s);
    m_search->setClearButtonEnabled(true);
    m_contents->setObjectName(u"contentsList"_s);
    m_contents->setAccessibleName(u"Contents"_s);
    m_browser->setObjectName(u"pageBrowser"_s);
    m_browser->setAccessibleName(u"Help page"_s);
    // With automatic link following off, clicks arrive only through anchorClicked, so openLink
    // decides which schemes may load.
    m_browser->setOpenLinks(false);
    // Lets image names inside the Markdown resolve against the guide resources.
    m_browser->setSearchPaths({u":/guide"_s});

    auto* contentsButton = toolButton(u"Contents"_s, u"contentsButton"_s,
                                      style()->standardIcon(QStyle::SP_DirHomeIcon));
    auto* findButton = toolButton(u"Find in Page"_s, u"findButton"_s,
                                  style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto* tools = new QHBoxLayout;
    tools->addWidget(m_back);
    tools->addWidget(m_forward);
    tools->addWidget(contentsButton);
    tools->addStretch();
    tools->addWidget(findButton);

    m_find->setObjectName(u"findEdit"_s);
    m_find->setPlaceholderText(u"Find in page"_s);
    m_find->setAccessibleName(u"Find in page"_s);
    auto* next = toolButton(u"Next"_s, u"findNextButton"_s, {});
    auto* previous = toolButton(u"Previous"_s, u"findPreviousButton"_s, {});
    auto* closeFind = toolButton(u"Close"_s, u"findCloseButton"_s, {});
    m_findStatus->setObjectName(u"findStatus"_s);
    auto* findLayout = new QHBoxLayout(m_findBar);
    findLayout->setContentsMargins(0, 0, 0, 0);
    findLayout->addWidget(m_find, 1);
    findLayout->addWidget(previous);
    findLayout->addWidget(next);
    findLayout->addWidget(m_findStatus);
    findLayout->addWidget(closeFind);
    // Hidden until Find in Page or the Find shortcut calls showFindBar.
    m_findBar->hide();

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_search);
    leftLayout->addWidget(m_contents);
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addLayout(tools);
    rightLayout->addWidget(m_browser, 1);
    rightLayout->addWidget(m_findBar);
    auto* splitter = new QSplitter;
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    // The two initial sizes add up to the 900-pixel window width set above; the right pane takes
    // any extra because of its stretch factor.
    splitter->setSizes({230, 670});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    // The contents start with every topic, in table order; searches later replace this list.
    QStringList everything;
    for (const HelpTopic& topic : HelpTopics::all())
        everything.append(QString::fromUtf16(topic.id));
    buildContents(everything);

    // Both start disabled; the browser's history signals then switch them on and off as pages are
    // visited.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::openLink);
    connect(contentsButton, &QToolButton::clicked, this,
            [this] { showTopic(QString::fromUtf16(HelpTopics::Contents)); });
    // Activation (for example Enter) and a plain click both open the topic, so keyboard and mouse
    // users reach it alike.
    connect(m_contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showTopic(item->data(TopicRole).toString()); });
    connect(m_contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showTopic(item->data(TopicRole).toString()); });
    // Every keystroke rescans the text of all pages and rebuilds the list.
    connect(m_search, &QLineEdit::textChanged, this,
            [this](const QString& text) { buildContents(pagesMatching(text)); });
    connect(findButton, &QToolButton::clicked, this, &HelpWindow::showFindBar);
    connect(m_find, &QLineEdit::returnPressed, this, [this] { findInPage(false); });
    connect(next, &QToolButton::clicked, this, [this] { findInPage(false); });
    connect(previous, &QToolButton::clicked, this, [this] { findInPage(true); });
    connect(closeFind, &QToolButton::clicked, m_findBar, &QWidget::hide);

    auto* findAction = new QAction(this);
    findAction->setShortcut(QKeySequence::Find);
    // These shortcuts fire only while focus is somewhere inside this window, so the same keys stay
    // free in other windows.
    findAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(findAction, &QAction::triggered, this, &HelpWindow::showFindBar);
    addAction(findAction);
    auto* backAction = new QAction(this);
    backAction->setShortcut(QKeySequence::Back);
    backAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(backAction, &QAction::triggered, m_browser, &QTextBrowser::backward);
    addAction(backAction);
}

void HelpWindow::buildContents(const QStringList& topics)
{
    // The list is rebuilt from scratch; each id is looked up in the table for its title.
    m_contents->clear();
    for (const QString& id : topics) {
        const HelpTopic* topic = HelpTopics::find(id);
        auto* item = new QListWidgetItem(QString::fromUtf16(topic->title), m_contents);
        item->setData(TopicRole, id);
    }
    // An empty result becomes one disabled row with no topic data, so it can't be selected or
    // opened.
    if (topics.isEmpty()) {
        auto* none = new QListWidgetItem(u"No page holds these words."_s, m_contents);
        none->setFlags(Qt::NoItemFlags);
    }
}

QString HelpWindow::pageText(const HelpTopic& topic)
{
    // Same resource path that pageUrl builds; if the file can't be opened the page contributes no
    // text, so a search can still match it only on its title.
    QFile file(u":/guide/"_s + QString::fromUtf16(topic.page));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList HelpWindow::pagesMatching(const QString& search)
{
    // Example: "  Payee   CHECKS " becomes ["Payee", "CHECKS"]; a page qualifies only if each word
    // appears, ignoring case, somewhere in its title or raw Markdown. An empty search yields no
    // words, and all_of over none is true, so every page is listed.
    const QStringList words = search.simplified().split(u' ', Qt::SkipEmptyParts);
    QStringList pages;
    for (const HelpTopic& topic : HelpTopics::all()) {
        const QString text = QString::fromUtf16(topic.title) + u'\n' + pageText(topic);
        const bool all = std::all_of(words.begin(), words.end(), [&text](const QString& word) {
            return text.contains(word, Qt::CaseInsensitive);
        });
        if (all)
            pages.append(QString::fromUtf16(topic.id));
    }
    return pages;
}

void HelpWindow::showTopic(const QString& id)
{
    const HelpTopic* topic = HelpTopics::find(id);
    // An unknown id falls back to the contents page rather than leaving the browser unchanged.
    if (!topic)
        topic = HelpTopics::find(QString::fromUtf16(HelpTopics::Contents));
    m_browser->setSource(HelpTopics::pageUrl(*topic), QTextDocument::MarkdownResource);
    // An empty document after setSource means the resource could not be loaded, so a notice is
    // shown in its place.
    if (m_browser->document()->isEmpty())
        m_browser->setPlainText(u"This page of the guide is missing from this copy of Parvane."_s);
    setWindowTitle(QString::fromUtf16(topic->title) + u" - Parvane Help"_s);
    // Pictures are resized before scrolling, because their new heights move the blocks below them
    // and so the heading's position.
    fitPictures();
    scrollToHeading(QString::fromUtf16(topic->heading));
    // Selects the row only if the topic is in the current, possibly search-narrowed, list;
    // otherwise the selection stays as it was.
    for (int row = 0; row < m_contents->count(); ++row)
        if (m_contents->item(row)->data(TopicRole).toString() == QStringView(topic->id))
            m_contents->setCurrentRow(row);
}

// Pictures wider than the page are shown at the page's width, so a page never scrolls sideways.
void HelpWindow::fitPictures()
{
    QTextDocument* document = m_browser->document();
    // Leaves 40 pixels of margin but never goes below 200; a 640-pixel viewport gives 600.
    const int widest = std::max(200, m_browser->viewport()->width() - 40);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            if (!picture.isValid())
                continue;
            // The document may hold the image either as an image or as raw bytes, so both forms
            // are tried before giving up on its size.
            const QVariant resource =
                document->resource(QTextDocument::ImageResource, QUrl(picture.name()));
            QSize size;
            if (resource.canConvert<QImage>())
                size = resource.value<QImage>().size();
            if (size.isEmpty())
                size = QImage::fromData(resource.toByteArray()).size();
            // Images whose size can't be read, or that already fit, are left untouched.
            if (size.isEmpty() || size.width() <= widest)
                continue;
            picture.setWidth(widest);
            // Keeps the aspect ratio: a 1200 by 800 picture with widest 600 becomes 600 by 400.
            picture.setHeight(double(size.height()) * widest / size.width());
            // The cursor selects just this image's fragment so the new size is applied to it
            // alone.
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
        }
    }
}

// Headings carry no anchors when Markdown is shown, so the page is scrolled to the heading's
// block instead.
void HelpWindow::scrollToHeading(const QString& heading)
{
    if (heading.isEmpty())
        return;
    QTextDocument* document = m_browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Matches the first heading block whose text equals the given text exactly, including
        // case.
        if (block.blockFormat().headingLevel() > 0 && block.text() == heading) {
            const QRectF box = document->documentLayout()->blockBoundingRect(block);
            // Uses the block's top from the current layout, so the page must already be loaded and
            // resized.
            m_browser->verticalScrollBar()->setValue(int(box.top()));
            return;
        }
    }
}

void HelpWindow::openLink(const QUrl& url)
{
    // Web links never load in the browser; when the Prompter can't open one, the message gives the
    // address so the user can open it by hand.
    if (url.scheme() == u"https"_s) {
        if (!m_prompter.openUrl(url))
            m_prompter.message(u"The browser could not be opened for "_s + url.toString() +
                                   u".\n\nYou can copy the address and open it yourself."_s,
                               Prompter::Icon::Exclamation);
        return;
    }
    // Only pages of the guide itself open here; any other scheme is ignored.
    const QUrl resolved = m_browser->source().resolved(url);
    if (resolved.scheme() != u"qrc"_s)
        return;
    // The fragment is removed because the browser can't jump to it in Markdown; the fragment text
    // is used below as the heading to scroll to.
    m_browser->setSource(resolved.adjusted(QUrl::RemoveFragment), QTextDocument::MarkdownResource);
    fitPictures();
    // The title comes from the table entry whose file name matches; unlike showTopic, the contents
    // row is not reselected here.
    const QString page = resolved.fileName();
    for (const HelpTopic& topic : HelpTopics::all()) {
        if (page == QStringView(topic.page)) {
            setWindowTitle(QString::fromUtf16(topic.title) + u" - Parvane Help"_s);
            if (resolved.hasFragment())
                scrollToHeading(resolved.fragment());
        }
    }
}

void HelpWindow::showFindBar()
{
    m_findBar->show();
    m_find->setFocus();
    m_find->selectAll();
}

void HelpWindow::findInPage(bool backwards)
{
    const QString text = m_find->text();
    if (text.isEmpty())
        return;
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // Searches from the current cursor; when nothing more is found the cursor jumps to the start,
    // or to the end when going backwards, and the search runs once more, so finds wrap around.
    bool found = m_browser->find(text, flags);
    if (!found) {
        // Go round from the other end once.
        QTextCursor cursor = m_browser->textCursor();
        cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        m_browser->setTextCursor(cursor);
        found = m_browser->find(text, flags);
    }
    // Success clears any earlier "Not found".
    m_findStatus->setText(found ? QString() : u"Not found"_s);
}

HelpWindowDesk::~HelpWindowDesk()
{
    // The QPointer is null once a closed window has deleted itself, and deleting null does
    // nothing.
    delete m_window;
}

void HelpWindowDesk::show(const QString& topic, QWidget* beside)
{
    // The owner is the top-level window of the asking widget; a window already parented to another
    // owner is deleted and rebuilt, so the help window always belongs to the latest asker. A null
    // beside gives a window with no parent.
    QWidget* owner = beside ? beside->window() : nullptr;
    if (m_window && m_window->parentWidget() != owner)
        delete m_window;
    if (!m_window)
        m_window = new HelpWindow(m_prompter, owner);
    // The topic is loaded before showing; raise and activate bring an existing window to the
    // front.
    m_window->showTopic(topic);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
