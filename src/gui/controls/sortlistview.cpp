/*
 * Shows a SortListModel as a read-only table of whole-row selections, sorted by clicking its
 * headings. A click goes from the header's sectionClicked to headingClicked, which picks the
 * direction from the model's current sort, then to sortBy, which records the sort in SortMemory,
 * sets the header's arrow and has the model reorder its rows. setUp sets the headings and may
 * restore saved column widths; once those are read, setDesignedWidth changes no width.
 */
#include "gui/controls/sortlistview.h"

#include "core/settings/settingsstore.h"
#include "gui/controls/sortlistmodel.h"
#include "gui/controls/sortmemory.h"
#include "gui/shell/prompter.h"

#include <QHeaderView>
#include <QPainter>
#include <QProxyStyle>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Draws the sort arrow pointing up for an ascending sort and down for a descending one. The
// header's own styles do not agree on the direction (one style's ascending arrow points down),
// so the arrow is drawn here from the header's sort order itself.
class SortArrowStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // Only the sort arrow of a QHeaderView is redrawn here; every other element, and an arrow
        // on any other widget, goes to the base style.
        const auto* header = qobject_cast<const QHeaderView*>(widget);
        if (element != PE_IndicatorHeaderArrow || header == nullptr) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QRect area = option->rect;
        // The arrow is three quarters of the smaller side of its area, at least 6 pixels, and half
        // as high plus one. For a 16 by 12 area the side is 9 and the box is 9 by 5, starting 4
        // pixels left of and 2 above the centre.
        const int side = std::max(6, std::min(area.width(), area.height()) * 3 / 4);
        const QRect box(area.center().x() - side / 2, area.center().y() - side / 4, side,
                        side / 2 + 1);
        QPolygon arrow;
        if (header->sortIndicatorOrder() == Qt::AscendingOrder)
            arrow << QPoint(box.left(), box.bottom()) << QPoint(box.right(), box.bottom())
                  << QPoint(box.center().x(), box.top());
        else
            arrow << QPoint(box.left(), box.top()) << QPoint(box.right(), box.top())
                  << QPoint(box.center().x(), box.bottom());
        // Saving and restoring keeps the pen, brush and antialiasing set here out of the rest of
        // the header's painting.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(option->palette.color(QPalette::Shadow));
        painter->setBrush(option->palette.color(QPalette::WindowText));
        painter->drawPolygon(arrow);
        painter->restore();
    }
};

} // namespace

SortListView::SortListView(QWidget* parent) : QTableView(parent), m_model(new SortListModel(this))
{
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    // Fixed row heights keep a list of a hundred thousand rows as quick as a short one.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(true);
    // The arrow stays hidden until the first sortBy shows it, so a list that was never sorted
    // shows none.
    header->setSortIndicatorShown(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setTextElideMode(Qt::ElideRight);
    // The header is made the style's parent so that the style is deleted with it, since setStyle
    // does not take ownership.
    auto* arrows = new SortArrowStyle;
    arrows->setParent(header);
    header->setStyle(arrows);
    connect(header, &QHeaderView::sectionClicked, this, &SortListView::headingClicked);
}

QString SortListView::conversionMessage()
{
    return u"Does not convert to a valid integer."_s;
}

void SortListView::setUp(const QStringList& headers, const QString& listId,
                         const SettingsStore* settings)
{
    m_model->setHeaders(headers);
    if (settings && !listId.isEmpty())
        applyWidths(settings->rawValue(QString::fromUtf16(SettingsSections::ListCtrls), listId));
}

// The stored header state is the column count followed by each column's width.
void SortListView::applyWidths(const QString& stored)
{
    // Commas and whitespace both separate the numbers, so "3,120,80,200" and "3 120 80 200" read
    // alike.
    const QStringList parts = stored.split(QRegularExpression(u"[,\\s]+"_s), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return;
    bool ok = false;
    const int count = parts.constFirst().toInt(&ok);
    // Widths stored for another number of columns, or with a count that disagrees with the number
    // of widths that follow, are ignored whole.
    if (!ok || count != m_model->columnCount() || parts.size() != count + 1)
        return;
    // Every width is checked before any is set, so one bad value leaves all the columns as they
    // were and m_savedWidths empty.
    std::vector<int> widths;
    for (int i = 1; i <= count; ++i) {
        const int width = parts[i].toInt(&ok);
        if (!ok || width < 0 || width > 10000)
            return;
        widths.push_back(width);
    }
    for (int column = 0; column < count; ++column)
        setColumnWidth(column, widths[std::size_t(column)]);
    m_savedWidths = std::move(widths);
}

void SortListView::setDesignedWidth(int column, int width)
{
    if (m_savedWidths.empty())
        setColumnWidth(column, width);
}

void SortListView::sortBy(int column, bool ascending)
{
    // An out-of-range column, such as one remembered from a list with more columns, is dropped
    // before anything is remembered or shown.
    if (SortMemory::suspended() || column < 0 || column >= m_model->columnCount())
        return;
    SortMemory::remember(column, ascending);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column,
                                         ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    const bool converted = m_model->sortRows(column, ascending);
    // Said once per sort, not once for every pair of rows compared.
    if (!converted && m_prompter)
        m_prompter->message(conversionMessage());
}

void SortListView::sortAsRemembered()
{
    // A column of -1 means that no sort has been chosen yet.
    if (SortMemory::column() >= 0)
        sortBy(SortMemory::column(), SortMemory::ascending());
}

void SortListView::headingClicked(int column)
{
    // Only a click on the column already sorted ascending reverses it: with column 2 sorted
    // ascending, a click on it sorts it descending, the next click sorts it ascending again, and a
    // click on any other column sorts that column ascending.
    const bool reverse = column == m_model->sortColumn() && m_model->sortAscending();
    sortBy(column, !reverse);
}
