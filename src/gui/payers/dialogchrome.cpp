/*
 * Gives the payer dialogs a shared look and behaviour: the heading font, the window icon and
 * caption buttons, Help and F1 wiring, and one label width across separately laid out grids. Each
 * function works only on the widgets it is handed.
 */
#include "payers/dialogchrome.h"

#include "shell/dialogcontext.h"
#include "shell/weblinks.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QShortcut>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace DialogChrome {

void setHeading(QLabel* heading)
{
    QFont font = heading->font();
    // The later families are used when Tahoma is not installed.
    font.setFamilies({u"Tahoma"_s, u"DejaVu Sans"_s, u"Sans Serif"_s});
    font.setPointSize(14);
    heading->setFont(font);
}

void setUp(QDialog* dialog, const DialogContext& context, QAbstractButton* helpButton)
{
    dialog->setWindowIcon(QIcon(u":/icons/parvane.svg"_s));
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Without a Help button, no F1 shortcut is made either.
    if (helpButton == nullptr)
        return;
    // The lambda holds pointers to the context's product and prompter, so both must outlive the
    // dialog's connections.
    const ProductInfo* product = &context.product;
    Prompter* prompter = &context.prompter;
    auto openHelp = [product, prompter] { WebLinks::openHelp(*product, *prompter); };
    QObject::connect(helpButton, &QAbstractButton::clicked, dialog, openHelp);
    // Parented to the dialog, so the shortcut goes with it.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), dialog);
    QObject::connect(f1, &QShortcut::activated, dialog, openHelp);
}

void alignLabels(const QList<QLabel*>& labels, const QGroupBox* group)
{
    int widest = 0;
    for (const QLabel* label : labels)
        widest = std::max(widest, label->sizeHint().width());
    const int inset = group != nullptr && group->layout() != nullptr
                          ? group->layout()->contentsMargins().left() + 2
                          : 0;
    for (QLabel* label : labels) {
        const bool inGroup = group != nullptr && group->isAncestorOf(label);
        // Labels outside the box are widened by the box's inset so that their fields line up with
        // those inside it: with a widest label of 120 and a left margin of 9, labels inside get
        // 120 and those outside get 131.
        label->setMinimumWidth(inGroup ? widest : widest + inset);
    }
}

} // namespace DialogChrome
