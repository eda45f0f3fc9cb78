// Every dialog walked as a screen-reader user walks it: each input reached by Tab, in reading
// order, and each with a name. The checks read state (names, buddies, the focus chain), not
// accessibility events, which do not fire off screen.
#include "controls/errormarker.h"
#include "gui/payees/payeetestdata.h"
#include "gui/support/dialogtestcontext.h"
#include "gui/support/guitestpayers.h"
#include "model/report.h"
#include "shell/mainwindow.h"
#include "shell/workflowview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GuiTestPayers;

namespace {

// The controls a user types into, ticks or presses; the parts inside a combo box or a spin box
// belong to it.
bool isInput(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
        return false;
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget);
}

bool reachable(const QWidget* widget, const QWidget* window)
{
    return widget->isVisibleTo(window) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) != 0;
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    return access ? access->text(QAccessible::Name) : QString();
}

QString describe(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QList<QWidget*> inputsOf(QWidget* window)
{
    QList<QWidget*> inputs;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (isInput(widget) && reachable(widget, window))
            inputs.append(widget);
    }
    return inputs;
}

// The inputs in the order Tab visits them, from the window round to the window again.
QList<QWidget*> tabOrder(QWidget* window)
{
    QList<QWidget*> order;
    for (QWidget* next = window->nextInFocusChain(); next && next != window;
         next = next->nextInFocusChain()) {
        if (isInput(next) && reachable(next, window) && !order.contains(next))
            order.append(next);
    }
    return order;
}

QRect placeOf(const QWidget* widget, const QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// A group box's inputs are visited together, and within one column an input below another is
// visited after it.
void expectReadingOrder(const QList<QWidget*>& order, QWidget* window, const std::string& where)
{
    for (const QGroupBox* group : window->findChildren<QGroupBox*>()) {
        int first = -1;
        int last = -1;
        int inside = 0;
        for (int i = 0; i < order.size(); ++i) {
            if (group->isAncestorOf(order[i])) {
                first = first < 0 ? i : first;
                last = i;
                ++inside;
            }
        }
        if (inside > 0) {
            EXPECT_EQ(last - first + 1, inside)
                << where << ": Tab leaves the group " << group->title().toStdString()
                << " and comes back";
        }
    }
    for (int i = 0; i < order.size(); ++i) {
        for (int j = i + 1; j < order.size(); ++j) {
            const QRect earlier = placeOf(order[i], window);
            const QRect later = placeOf(order[j], window);
            const bool sameColumn =
                earlier.left() < later.right() && later.left() < earlier.right();
            EXPECT_FALSE(sameColumn && later.bottom() < earlier.top())
                << where << ": " << describe(order[j]).toStdString() << " is above "
                << describe(order[i]).toStdString() << " but reached after it";
        }
    }
}

void expectNamedAndReachable(QWidget* window, const std::string& where)
{
    const QList<QWidget*> inputs = inputsOf(window);
    ASSERT_FALSE(inputs.isEmpty()) << where;
    const QList<QWidget*> order = tabOrder(window);
    for (QWidget* input : inputs) {
        const QString name = accessibleName(input).trimmed();
        EXPECT_FALSE(name.isEmpty()) << where << ": " << describe(input).toStdString();
        // Without a buddy an input inside a group box is named after the box: not its own name.
        if (const auto* group = qobject_cast<const QGroupBox*>(input->parentWidget());
            group && !qobject_cast<const QAbstractButton*>(input)) {
            EXPECT_NE(name, group->title())
                << where << ": " << describe(input).toStdString() << " has no label of its own";
        }
        EXPECT_TRUE(order.contains(input))
            << where << ": " << describe(input).toStdString() << " is not reached by Tab";
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QWidget* buddy = label->buddy();
        if (!label->isVisibleTo(window))
            continue;
        if (label->text().contains(u'&') && !label->text().contains(u"&&"_s)) {
            EXPECT_NE(buddy, nullptr) << where << ": the label " << label->text().toStdString()
                                      << " has a shortcut but no field";
        }
        if (buddy != nullptr) {
            EXPECT_TRUE(buddy->isVisibleTo(window))
                << where << ": the label " << label->text().toStdString()
                << " names a hidden field";
        }
    }
    expectReadingOrder(order, window, where);
}

struct DialogCase {
    const char* name;
    DialogKind kind;
    QVariant argument;
};

class KeyboardAccess : public ::testing::TestWithParam<DialogCase> {
protected:
    void SetUp() override
    {
        writeLiveList(bed.payerFolder(),
                      {payer(u"Alpha Bakery"_s), payer(u"Bravo Bricks"_s, OtherAbn)});
        Report& report = bed.report();
        report.PutPayee(PayeeTestData::validPayee(1, u"Able"_s, u"Yes"_s));
        report.PutPayee(PayeeTestData::validPayee(2, u"Baker"_s, u"No"_s));
        report.SetHighestPayeeId(2);
    }

    DialogTestContext bed;
};

TEST_P(KeyboardAccess, EveryInputIsNamedAndReachedInReadingOrder)
{
    const DialogCase& shown = GetParam();
    std::unique_ptr<QDialog> dialog =
        bed.extensions.dialogs.create(shown.kind, bed.context, nullptr, shown.argument);
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    QApplication::processEvents();
    expectNamedAndReachable(dialog.get(), shown.name);
}

QString alphaKey()
{
    return keyOf(payer(u"Alpha Bakery"_s));
}

INSTANTIATE_TEST_SUITE_P(
    EveryDialog, KeyboardAccess,
    ::testing::Values(DialogCase{"ReportPayer", DialogKind::ReportPayer, {}},
                      DialogCase{"ChooseDate", DialogKind::ChooseDate, {}},
                      DialogCase{"PayeeList", DialogKind::PayeeList, {}},
                      DialogCase{"Supplier", DialogKind::Supplier, {}},
                      DialogCase{"FileReference", DialogKind::FileReference, {}},
                      DialogCase{"DataReview", DialogKind::DataReview, {}},
                      DialogCase{"GenerateFiles", DialogKind::GenerateFiles, {}},
                      DialogCase{"Outline", DialogKind::OutlineOfProcess, {}},
                      DialogCase{"PdfDeclaration", DialogKind::PdfDeclaration, {}},
                      DialogCase{"Preferences", DialogKind::Preferences, {}},
                      DialogCase{"About", DialogKind::About, {}},
                      DialogCase{"PayerList", DialogKind::PayerList, {}},
                      DialogCase{"AddPayer", DialogKind::AddPayer, {}},
                      DialogCase{"EditPayer", DialogKind::EditPayer, alphaKey()},
                      DialogCase{"NewPayee", DialogKind::PayeeDetails, {}},
                      DialogCase{"EditPayee", DialogKind::PayeeDetails, 1},
                      DialogCase{"AddPayeeChooser", DialogKind::AddPayeeChooser, {}},
                      DialogCase{"VerifyLodgement", DialogKind::VerifyLodgement, {}}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

// The main window's value boxes are read by Tab, and stay read-only.
TEST(KeyboardAccessMain, TheValueBoxesAreReachedAndReadOnly)
{
    TestShell bed;
    bed.report().SetEndDate(u"03/07/2020"_s);
    bed.report().SetFileReference(u"JULY"_s);
    MainWindow window(bed.context, bed.document, {});
    window.show();
    const QList<QWidget*> order = tabOrder(window.view());
    const std::pair<const char*, const char*> boxes[] = {
        {"endDateEdit", "Fortnight ended:"},
        {"payeesIncludedEdit", "Payees included:"},
        {"fileReferenceEdit", "Supplier's File Ref No:"},
        {"payeesToCheckEdit", "Payees to be checked:"},
    };
    for (const auto& [name, label] : boxes) {
        auto* box = window.view()->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_TRUE(order.contains(box)) << name;
        EXPECT_TRUE(box->isReadOnly()) << name;
        EXPECT_EQ(accessibleName(box), QString::fromLatin1(label)) << name;
    }
    expectReadingOrder(order, window.view(), "main window");
}

// After a refused Save the first marked field has the focus and says why it was marked.
TEST(KeyboardAccessRefusal, TheFirstMarkedFieldTakesTheFocusAndItsReason)
{
    struct Case {
        const char* name;
        DialogKind kind;
        const char* saveButton;
        const char* firstField;
    };
    const Case cases[] = {
        {"AddPayer", DialogKind::AddPayer, "saveButton", "legalNameEdit"},
        {"Supplier", DialogKind::Supplier, "updateButton", "nameEdit"},
        {"NewPayee", DialogKind::PayeeDetails, "saveButton", "surnameEdit"},
    };
    for (const Case& refused : cases) {
        DialogTestContext bed;
        std::unique_ptr<QDialog> dialog =
            bed.extensions.dialogs.create(refused.kind, bed.context, nullptr, {});
        dialog->show();
        dialog->findChild<QAbstractButton*>(QString::fromLatin1(refused.saveButton))->click();
        ASSERT_FALSE(bed.prompter.shown().empty()) << refused.name;
        QWidget* focused = dialog->focusWidget();
        ASSERT_NE(focused, nullptr) << refused.name;
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(refused.firstField)) << refused.name;
        EXPECT_TRUE(focused->accessibleDescription().startsWith(u"Error: "_s))
            << refused.name << ": " << focused->accessibleDescription().toStdString();
        // The next check starts clean: the reasons leave with the markers.
        ErrorMarker::hideAll(dialog.get());
        EXPECT_TRUE(focused->accessibleDescription().isEmpty()) << refused.name;
    }
}

} // namespace
