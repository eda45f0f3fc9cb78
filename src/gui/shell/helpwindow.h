#pragma once

#include "gui/shell/helpdesk.h"

#include <QPointer>
#include <QWidget>

class Prompter;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;
struct HelpTopic;

// The user guide in a window of its own: the contents (narrowed by a search over all pages)
// beside the page, Back and Forward, and a find bar for the page shown. Links to other pages
// of the guide open here; https links open in the browser; nothing is fetched from the web.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(Prompter& prompter, QWidget* parent = nullptr);

    void showTopic(const QString& topic);

private:
    // The pages whose text holds every word of the search, in contents order (by topic id).
    static QStringList pagesMatching(const QString& search);
    // The Markdown of a page; empty when the page is missing.
    static QString pageText(const HelpTopic& topic);

    void buildContents(const QStringList& topics);
    void openLink(const QUrl& url);
    void findInPage(bool backwards);
    void scrollToHeading(const QString& heading);
    void fitPictures();
    void showFindBar();

    Prompter& m_prompter;
    QLineEdit* m_search;
    QListWidget* m_contents;
    QTextBrowser* m_browser;
    QToolButton* m_back;
    QToolButton* m_forward;
    QWidget* m_findBar;
    QLineEdit* m_find;
    QLabel* m_findStatus;
};

// The program's help desk: one help window, kept beside the window that last asked for it.
class HelpWindowDesk final : public HelpDesk {
public:
    explicit HelpWindowDesk(Prompter& prompter) : m_prompter(prompter) {}
    ~HelpWindowDesk() override;
    void show(const QString& topic, QWidget* beside) override;

private:
    Prompter& m_prompter;
    QPointer<HelpWindow> m_window;
};
