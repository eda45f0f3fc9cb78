// Every dialog walked as a screen-reader user walks it: each input reached by Tab, in reading
// order, and each with a name. The checks read state (names, buddies, the focus chain), not
// accessibility events, which do not fire off screen.
#include "core/model/report.h"
#include "gui/controls/errormarker.h"
#include "gui/payees/payeetestdata.h"
#include "gui/payees/spreadsheetimportdialog.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/workflowview.h"
#include "gui/support/dialogtestcontext.h"
#include "gui/support/guitestpayers.h"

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
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GuiTestPayers;

namespace {

// The controls a user types into, ticks or presses, that Tab can reach; the parts inside a
// combo box or a spin box belong to it.
bool isReachableInput(const QWidget* widget, const QWidget* window)
{
    const QWidget* parent = widget->parentWidget();
    if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
        return false;
    // Only these input classes count, so labels, frames and group boxes never do. Hidden and
    // disabled widgets, and widgets that take no Tab focus, are left out because Tab cannot reach
    // them.
    return (qobject_cast<const QAbstractButton*>(widget) ||
            qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
            qobject_cast<const QAbstractSpinBox*>(widget) ||
            qobject_cast<const QAbstractItemView*>(widget)) &&
           widget->isVisibleTo(window) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) != 0;
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    // A widget with no accessible interface gets an empty name, which the caller reports as a
    // missing name.
    return access ? access->text(QAccessible::Name) : QString();
}

std::string describe(const QWidget* widget)
{
    // Used in failure messages: the object name, or the class name when the widget has none.
    return (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                           : widget->objectName())
        .toStdString();
}

// The inputs in the order Tab visits them, from the window round to the window again.
QList<QWidget*> tabOrder(QWidget* window)
{
    QList<QWidget*> order;
    // Follows nextInFocusChain until it comes round to the window again; the null check ends a
    // chain that breaks off.
    for (QWidget* next = window->nextInFocusChain(); next && next != window;
         next = next->nextInFocusChain()) {
        // The chain holds every focusable widget. Only reachable inputs are kept, and a repeat
        // keeps its first place.
        if (isReachableInput(next, window) && !order.contains(next))
            order.append(next);
    }
    return order;
}

// A group box's inputs are visited together, and within one column an input below another is
// visited after it.
void expectReadingOrder(const QList<QWidget*>& order, QWidget* window, const std::string& where)
{
    for (const QGroupBox* group : window->findChildren<QGroupBox*>()) {
        QList<int> inside;
        for (int i = 0; i < order.size(); ++i) {
            if (group->isAncestorOf(order[i]))
                inside.append(i);
        }
        if (!inside.isEmpty()) {
            // A group's inputs must sit at consecutive Tab positions. Positions 3, 4, 5 pass (5 -
            // 3 + 1 = 3 items); 3, 4, 7 fail (7 - 3 + 1 = 5, but only 3 items).
            EXPECT_EQ(inside.last() - inside.first() + 1, inside.size())
                << where << ": Tab leaves the group " << group->title().toStdString();
        }
    }
    const auto place = [window](const QWidget* w) {
        // Maps each widget into window coordinates, so widgets under different parents can be
        // compared.
        return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    };
    for (int i = 0; i < order.size(); ++i) {
        for (int j = i + 1; j < order.size(); ++j) {
            const QRect earlier = place(order[i]);
            const QRect later = place(order[j]);
            // Two inputs share a column when their horizontal spans overlap. Because the
            // comparisons are strict, boxes that only touch at an edge count as different columns.
            const bool sameColumn =
                earlier.left() < later.right() && later.left() < earlier.right();
            // Only an input lying wholly above an earlier one fails; vertical overlap passes.
            // Earlier at y 100..120 and later at y 40..60 fails, since 60 < 100.
            EXPECT_FALSE(sameColumn && later.bottom() < earlier.top())
                << where << ": " << describe(order[j]) << " is above " << describe(order[i])
                << " but reached after it";
        }
    }
}

void expectNamedAndReachable(QWidget* window, const std::string& where)
{
    const QList<QWidget*> order = tabOrder(window);
    int inputs = 0;
    // Walks every descendant, not just the Tab order, so an input missing from the chain is still
    // found and reported.
    for (QWidget* input : window->findChildren<QWidget*>()) {
        if (!isReachableInput(input, window))
            continue;
        ++inputs;
        // Trimmed, so a name made only of white space counts as empty.
        const QString name = accessibleName(input).trimmed();
        EXPECT_FALSE(name.isEmpty()) << where << ": " << describe(input);
        // Without a buddy an input inside a group box is named after the box: not its own name.
        const auto* group = qobject_cast<const QGroupBox*>(input->parentWidget());
        // Buttons name themselves with their own text, so only other inputs are checked against
        // the title of the box holding them.
        EXPECT_FALSE(group && !qobject_cast<const QAbstractButton*>(input) &&
                     name == group->title())
            << where << ": " << describe(input) << " has no label of its own";
        EXPECT_TRUE(order.contains(input)) << where << ": " << describe(input) << " not in Tab";
    }
    // Keeps a dialog that showed no inputs at all from passing with nothing checked.
    EXPECT_GT(inputs, 0) << where;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window))
            continue;
        const std::string text = label->text().toStdString();
        // A single & marks a mnemonic, and "&&" is a literal ampersand. Any "&&" in the text makes
        // the label count as having no mnemonic.
        const bool shortcut = label->text().contains(u'&') && !label->text().contains(u"&&"_s);
        // A label with a buddy must name a visible field. A label without a buddy must not offer a
        // mnemonic, since it would have nowhere to send it.
        EXPECT_TRUE(label->buddy() ? label->buddy()->isVisibleTo(window) : !shortcut)
            << where << ": the label " << text << " names no visible field";
    }
    expectReadingOrder(order, window, where);
}

struct DialogCase {
    const char* name;
    DialogKind kind;
    // Passed to the dialog factory: empty for most kinds, the payer's key for EditPayer, and payee
    // id 1 for EditPayee.
    QVariant argument;
};

// The matching dialog on a workbook of two sheets, so that its sheet drop-down shows.
QVariant spreadsheetRequest()
{
    auto source =
        SheetImport::readFile(QStringLiteral(PARVANE_FIXTURES_DIR "/sheets/two-sheets.xlsx"));
    // If the fixture workbook cannot be read, the dialog gets an empty argument instead.
    if (!source)
        return {};
    return QVariant::fromValue(SpreadsheetImportRequest{
        u"two-sheets.xlsx"_s,
        std::make_shared<const SheetImport::Source>(std::move(source).value())});
}

class KeyboardAccess : public ::testing::TestWithParam<DialogCase> {
protected:
    // A new context for each row, so no dialog sees another row's payers or payees.
    DialogTestContext bed;
};

TEST_P(KeyboardAccess, EveryInputIsNamedAndReachedInReadingOrder)
{
    // Two payers and two payees (ids 1 and 2) give the list dialogs rows to show. The EditPayer
    // row opens the first payer written here, and the EditPayee row opens payee 1.
    writeLiveList(bed.payerFolder(),
                  {payer(u"Alpha Bakery"_s), payer(u"Bravo Bricks"_s, OtherAbn)});
    bed.report().PutPayee(PayeeTestData::validPayee(1, u"Able"_s, u"Yes"_s));
    bed.report().PutPayee(PayeeTestData::validPayee(2, u"Baker"_s, u"No"_s));
    // Kept in step with the largest id put into the report.
    bed.report().SetHighestPayeeId(2);
    std::unique_ptr<QDialog> dialog =
        bed.extensions.dialogs.create(GetParam().kind, bed.context, nullptr, GetParam().argument);
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    // Lets layout finish, so the geometry that expectReadingOrder compares is real.
    QApplication::processEvents();
    expectNamedAndReachable(dialog.get(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, KeyboardAccess,
                         ::testing::ValuesIn(std::vector<DialogCase>{
                             {"ReportPayer", DialogKind::ReportPayer, {}},
                             {"ChooseDate", DialogKind::ChooseDate, {}},
                             {"PayeeList", DialogKind::PayeeList, {}},
                             {"Supplier", DialogKind::Supplier, {}},
                             {"FileReference", DialogKind::FileReference, {}},
                             {"DataReview", DialogKind::DataReview, {}},
                             {"GenerateFiles", DialogKind::GenerateFiles, {}},
                             {"Outline", DialogKind::OutlineOfProcess, {}},
                             {"PdfDeclaration", DialogKind::PdfDeclaration, {}},
                             {"Preferences", DialogKind::Preferences, {}},
                             {"About", DialogKind::About, {}},
                             {"PayerList", DialogKind::PayerList, {}},
                             {"AddPayer", DialogKind::AddPayer, {}},
                             {"EditPayer", DialogKind::EditPayer, keyOf(payer(u"Alpha Bakery"_s))},
                             {"NewPayee", DialogKind::PayeeDetails, {}},
                             {"EditPayee", DialogKind::PayeeDetails, 1},
                             {"AddPayeeChooser", DialogKind::AddPayeeChooser, {}},
                             {"VerifyLodgement", DialogKind::VerifyLodgement, {}},
                             {"SpreadsheetImport", DialogKind::SpreadsheetImport,
                              spreadsheetRequest()}}),
                         [](const auto& test) { return std::string(test.param.name); });

// The main window's value boxes are read by Tab, and stay read-only.
TEST(KeyboardAccessMain, TheValueBoxesAreReachedAndReadOnly)
{
    TestShell bed;
    // Gives the date and reference boxes text to hold.
    bed.report().SetEndDate(u"03/07/2020"_s);
    bed.report().SetFileReference(u"JULY"_s);
    MainWindow window(bed.context, bed.document, {});
    window.show();
    auto* view = window.findChild<WorkflowView*>();
    ASSERT_NE(view, nullptr);
    // The Tab order is taken within the workflow view only, not across the whole main window.
    const QList<QWidget*> order = tabOrder(view);
    // Each box's object name, paired with the accessible name it must carry: the text of its
    // visible label.
    const std::pair<const char*, const char*> boxes[] = {
        {"endDateEdit", "Fortnight ended:"},
        {"payeesIncludedEdit", "Payees included:"},
        {"fileReferenceEdit", "Supplier's File Ref No:"},
        {"payeesToCheckEdit", "Payees to be checked:"},
    };
    for (const auto& [name, label] : boxes) {
        auto* box = view->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << label;
        // Reachable by Tab, so a screen-reader user can read the value, yet read-only, so it
        // cannot be changed from there.
        EXPECT_TRUE(order.contains(box) && box->isReadOnly()) << label;
        EXPECT_EQ(accessibleName(box), QString::fromLatin1(label));
    }
    expectReadingOrder(order, view, "main window");
}

// After a refused Save the first marked field has the focus and says why it was marked.
TEST(KeyboardAccessRefusal, TheFirstMarkedFieldTakesTheFocusAndItsReason)
{
    // For each dialog, its save button and the field that must take the focus when a save of the
    // unfilled dialog is refused.
    const struct {
        DialogKind kind;
        const char16_t* saveButton;
        const char16_t* firstField;
    } cases[] = {
        {DialogKind::AddPayer, u"saveButton", u"legalNameEdit"},
        {DialogKind::Supplier, u"updateButton", u"nameEdit"},
        {DialogKind::PayeeDetails, u"saveButton", u"surnameEdit"},
    };
    for (const auto& refused : cases) {
        // A new context for each case, so no case sees state left by another.
        DialogTestContext bed;
        std::unique_ptr<QDialog> dialog =
            bed.extensions.dialogs.create(refused.kind, bed.context, nullptr, {});
        dialog->show();
        // Presses save on a freshly built, unfilled dialog. The prompter having shown something is
        // the sign that the save was refused.
        dialog->findChild<QAbstractButton*>(QString::fromUtf16(refused.saveButton))->click();
        ASSERT_FALSE(bed.prompter.shown().empty());
        QWidget* focused = dialog->focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName(), QString::fromUtf16(refused.firstField));
        // The reason is carried in the accessible description, so a screen reader announces it
        // along with the field.
        EXPECT_TRUE(focused->accessibleDescription().startsWith(u"Error: "_s));
        // The next check starts clean: the reasons leave with the markers.
        ErrorMarker::hideAll(dialog.get());
        EXPECT_TRUE(focused->accessibleDescription().isEmpty());
    }
}

} // namespace
