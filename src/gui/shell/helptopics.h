#pragma once

#include <QString>
#include <QUrl>
#include <span>

class QWidget;

// One page of the user guide (docs/guide, compiled in under :/guide). The table in
// helptopics.cpp is the only place that ties a window to its page.
struct HelpTopic {
    // What a window names in its "helpTopic" property.
    const char16_t* id;
    // The Markdown file under :/guide.
    const char16_t* page;
    // The page's title in the help window's contents.
    const char16_t* title;
    // The dialog (by object name) whose Help button and F1 open the page; empty for none.
    const char16_t* dialog = u"";
    // A heading of the page to open at; empty for the top.
    const char16_t* heading = u"";
};

namespace HelpTopics {

inline constexpr char16_t Contents[] = u"contents";
inline constexpr char16_t MainWindow[] = u"main-window";
inline constexpr char16_t About[] = u"about";
inline constexpr char16_t Updates[] = u"updates";

// Every page, in the order of the contents.
std::span<const HelpTopic> all();
const HelpTopic* find(const QString& id);
// The page a dialog of the given object name belongs to; null for none.
const HelpTopic* forDialog(const QString& objectName);
QUrl pageUrl(const HelpTopic& topic);
// The topic nearest the widget: its own "helpTopic" property or its nearest parent's, up to
// its window; the contents when none has one.
QString topicAt(const QWidget* widget);

} // namespace HelpTopics
