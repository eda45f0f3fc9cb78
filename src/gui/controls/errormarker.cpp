#include "controls/errormarker.h"

#include <QPainter>

using namespace Qt::StringLiterals;

ErrorMarker::ErrorMarker(QWidget* parent) : QWidget(parent)
{
    setFixedSize(Side, Side);
    // Keeps its place in the layout while hidden, so fields do not move when it appears.
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

void ErrorMarker::showAs(Kind kind)
{
    m_kind = kind;
    setToolTip(kind == Kind::Error ? u"Error"_s : u"Warning"_s);
    show();
    update();
}

void ErrorMarker::hideAll(QWidget* window)
{
    for (ErrorMarker* marker : window->findChildren<ErrorMarker*>())
        marker->hide();
}

bool ErrorMarker::anyShown(const QWidget* window)
{
    for (const ErrorMarker* marker : window->findChildren<ErrorMarker*>()) {
        if (!marker->isHidden())
            return true;
    }
    return false;
}

void ErrorMarker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect square = rect();
    painter.fillRect(square, m_kind == Kind::Error ? QColor(255, 0, 0) : QColor(255, 165, 0));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(Side - 6);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(square, Qt::AlignCenter, m_kind == Kind::Error ? u"E"_s : u"W"_s);
}
