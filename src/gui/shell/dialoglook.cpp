/*
 * Gives every dialog the program icon, the heading font and the help wiring. The Help button and
 * the F1 action each ask the context for a guide topic, found from the widget they start at.
 */
#include "gui/shell/dialoglook.h"

#include "gui/shell/dialogcontext.h"
#include "gui/shell/helptopics.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace DialogLook {

QIcon applicationIcon()
{
    QIcon icon;
    // The seven sizes let Qt pick the closest image wherever the icon is drawn; each file name
    // carries its size.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(u":/icons/parvane-%1.png"_s.arg(size), QSize(size, size));
    return icon;
}

void setHeading(QLabel* heading)
{
    QFont font = heading->font();
    // The later families are used in turn when Tahoma is not installed.
    font.setFamilies({u"Tahoma"_s, u"DejaVu Sans"_s, u"Sans Serif"_s});
    font.setPointSize(14);
    heading->setFont(font);
}

void setUp(QDialog* dialog, const DialogContext& context, QAbstractButton* helpButton)
{
    dialog->setWindowIcon(applicationIcon());
    // Removes the title bar's help button, so help comes only through the Help button and F1.
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connectHelp(dialog, context, helpButton);
}

void connectHelp(QDialog* dialog, const DialogContext& context, QAbstractButton* helpButton)
{
    // A topic already set, for example in the .ui file, wins; a dialog with no table entry keeps
    // no topic.
    if (!dialog->property("helpTopic").isValid())
        if (const HelpTopic* topic = HelpTopics::forDialog(dialog->objectName()))
            dialog->setProperty("helpTopic", QString::fromUtf16(topic->id));
    // A copy: the context passed in may not outlive the dialog (it is a bundle of references).
    const DialogContext shared = context;
    if (helpButton)
        QObject::connect(helpButton, &QAbstractButton::clicked, dialog, [shared, helpButton] {
            shared.showHelp(HelpTopics::topicAt(helpButton), helpButton->window());
        });
    auto* f1 = new QAction(dialog);
    f1->setObjectName(u"helpAction"_s);
    f1->setShortcut(QKeySequence::HelpContents);
    // F1 fires only while the focus is inside this dialog or its children.
    f1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    dialog->addAction(f1);
    QObject::connect(f1, &QAction::triggered, dialog, [shared, dialog] {
        const QWidget* focus = QApplication::focusWidget();
        // When the focus is outside the dialog, or nothing has focus, the topic comes from the
        // dialog itself.
        const bool inside = focus && dialog->isAncestorOf(focus);
        shared.showHelp(HelpTopics::topicAt(inside ? focus : dialog), dialog);
    });
}

} // namespace DialogLook
