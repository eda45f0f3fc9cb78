#include "shell/dialoglook.h"

#include "shell/dialogcontext.h"
#include "shell/weblinks.h"

#include <QAbstractButton>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace DialogLook {

void setHeading(QLabel* heading)
{
    QFont font = heading->font();
    font.setFamilies({u"Tahoma"_s, u"DejaVu Sans"_s, u"Sans Serif"_s});
    font.setPointSize(14);
    heading->setFont(font);
}

void setUp(QDialog* dialog, const DialogContext& context, QAbstractButton* helpButton)
{
    dialog->setWindowIcon(QIcon(u":/icons/parvane.svg"_s));
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (!helpButton)
        return;
    const ProductInfo* product = &context.product;
    Prompter* prompter = &context.prompter;
    auto openHelp = [product, prompter] { WebLinks::openHelp(*product, *prompter); };
    QObject::connect(helpButton, &QAbstractButton::clicked, dialog, openHelp);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), dialog);
    QObject::connect(f1, &QShortcut::activated, dialog, openHelp);
}

} // namespace DialogLook
