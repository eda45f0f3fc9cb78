/*
 * Draws the E or W square and keeps the field's accessible description in step with the markers
 * beside it. setField() saves the field's own description once, in a dynamic property. showAs()
 * rebuilds the description from that saved text and from every shown marker of the window on the
 * same field, and hideAll() puts the saved text back. focusFirstMarked() walks the window's focus
 * chain to choose where the focus lands.
 */
#include "gui/controls/errormarker.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The description a field had of its own, kept while reasons are added to it.
constexpr char OwnDescription[] = "parvaneOwnDescription";

// Falls back to the live description for a field that was never given to setField().
QString ownDescription(const QWidget* field)
{
    const QVariant own = field->property(OwnDescription);
    return own.isValid() ? own.toString() : field->accessibleDescription();
}

} // namespace

ErrorMarker::ErrorMarker(QWidget* parent) : QWidget(parent)
{
    setFixedSize(Side, Side);
    // Keeps its place in the layout while hidden, so fields do not move when it appears.
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void ErrorMarker::setField(QWidget* field)
{
    // The description is saved only the first time, so a later setField() cannot save a
    // description that already holds marker reasons.
    if (field != nullptr && !field->property(OwnDescription).isValid())
        field->setProperty(OwnDescription, field->accessibleDescription());
    m_field = field;
}

QString ErrorMarker::spoken() const
{
    // For example, an error with the reason "Required." is spoken as "Error: Required.".
    const QString kind = m_kind == Kind::Error ? u"Error"_s : u"Warning"_s;
    return m_reason.isEmpty() ? kind : kind + u": "_s + m_reason;
}

void ErrorMarker::showAs(Kind kind, const QString& reason)
{
    m_kind = kind;
    m_reason = reason;
    setToolTip(reason.isEmpty() ? (kind == Kind::Error ? u"Error"_s : u"Warning"_s) : reason);
    setAccessibleName(kind == Kind::Error ? u"Error"_s : u"Warning"_s);
    setAccessibleDescription(reason);
    show();
    // show() does nothing for a marker that is already visible, so update() repaints it when only
    // the kind has changed.
    update();
    if (m_field)
        describe(window(), m_field);
}

void ErrorMarker::describe(QWidget* window, QWidget* field)
{
    QStringList lines;
    if (const QString own = ownDescription(field); !own.isEmpty())
        lines.append(own);
    // Every marker of the window is searched, so two shown markers on one field both reach its
    // description, one line each.
    for (const ErrorMarker* marker : window->findChildren<ErrorMarker*>()) {
        if (marker->m_field == field && !marker->isHidden())
            lines.append(marker->spoken());
    }
    field->setAccessibleDescription(lines.join(u'\n'));
}

void ErrorMarker::hideAll(QWidget* window)
{
    for (ErrorMarker* marker : window->findChildren<ErrorMarker*>()) {
        marker->hide();
        // The reason is cleared, so reason() reads empty for a hidden marker.
        marker->m_reason.clear();
        if (marker->m_field)
            marker->m_field->setAccessibleDescription(ownDescription(marker->m_field));
    }
}

bool ErrorMarker::anyShown(const QWidget* window)
{
    for (const ErrorMarker* marker : window->findChildren<ErrorMarker*>()) {
        if (!marker->isHidden())
            return true;
    }
    return false;
}

QWidget* ErrorMarker::focusFirstMarked(QWidget* window)
{
    QList<QWidget*> marked;
    for (const ErrorMarker* marker : window->findChildren<ErrorMarker*>()) {
        if (!marker->isHidden() && marker->m_field && marker->m_field->isEnabled())
            marked.append(marker->m_field);
    }
    if (marked.isEmpty())
        return nullptr;
    // A match inside a marked field also counts, such as the line edit of an editable combo box.
    const auto isMarked = [&marked](const QWidget* widget) {
        for (const QWidget* field : marked) {
            if (widget == field || field->isAncestorOf(widget))
                return true;
        }
        return false;
    };
    // The Tab order decides which is first; a field outside it is taken last.
    QWidget* first = marked.constFirst();
    for (QWidget* next = window->nextInFocusChain(); next != nullptr && next != window;
         next = next->nextInFocusChain()) {
        if (isMarked(next) && next->focusPolicy() & Qt::TabFocus) {
            first = next;
            break;
        }
    }
    first->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(first))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(first); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    return first;
}

void ErrorMarker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect square = rect();
    painter.fillRect(square, m_kind == Kind::Error ? QColor(255, 0, 0) : QColor(255, 165, 0));
    QFont font = painter.font();
    font.setBold(true);
    // Side - 6 gives 14 pixels, so the letter fits inside the 20-pixel square.
    font.setPixelSize(Side - 6);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(square, Qt::AlignCenter, m_kind == Kind::Error ? u"E"_s : u"W"_s);
}
