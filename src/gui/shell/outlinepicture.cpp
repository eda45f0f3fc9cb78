/*
 * Paints the workflow outline by hand: a title, then one rounded box per entry of Steps stacked
 * down the widget, each with a numbered circle on its left and an arrow down to the next circle,
 * then a closing note in green. The box height is worked out from the widget's height on every
 * paint, so the picture stretches and shrinks with the dialog. The last step's circle is green
 * like the note, marking where the process ends.
 */
#include "gui/shell/outlinepicture.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// A step's heading and its one-line purpose, kept as UTF-16 literals and turned into QStrings on
// each paint.
struct Step {
    const char16_t* name;
    const char16_t* purpose;
};

constexpr Step Steps[] = {
    {u"1. Payer", u"Choose the employer from the Payer List, or add a new Payer."},
    {u"2. Date", u"Choose the fortnight ended date this Report covers."},
    {u"3. Payees", u"Add Payees by hand, from a tab-delimited file or from completed PDF "
                   u"declarations, then Check All."},
    {u"4. Supplier", u"Enter who sends the file to the ATO; Load Default saves typing."},
    {u"5. Ref No.", u"Optional: the Supplier's own reference for this Report."},
    {u"6. Data Review", u"Look over every Payee and correct any marked with an error."},
    {u"7. Generate Files", u"Write TFNDEC.N01 and its summary, ready to lodge with the ATO."},
};
// Drives both the loop and the height share of each box, so an entry added to Steps gets its own
// box and makes every box shorter.
constexpr int StepCount = int(std::size(Steps));

const QColor Blue(0, 0, 255);
const QColor DarkBlue(0x1f, 0x2f, 0x7a);
const QColor Paper(0xf4, 0xf7, 0xfd);
const QColor Green(0x1f, 0x9d, 0x45);

// Draws a downward arrow ending at to: the shaft stops 5 pixels short so it does not poke through
// the tip, and the head is a triangle 10 wide and 7 deep filled with the pen's colour. It points
// down only when from lies above to.
void drawArrow(QPainter& painter, QPointF from, QPointF to)
{
    painter.drawLine(from, to - QPointF(0, 5));
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to + QPointF(-5, -7));
    head.lineTo(to + QPointF(5, -7));
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

} // namespace

OutlinePicture::OutlinePicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"outlinePicture"_s);
    // paintEvent fills the whole rectangle white first, so Qt need not erase the background before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void OutlinePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);

    const qreal margin = 16;
    const qreal titleHeight = 40;
    const qreal footHeight = 44;
    const qreal gap = 14;
    const qreal available = height() - 2 * margin - titleHeight - footHeight;
    // Worked example at the preferred 600 height: available is 600 - 32 - 40 - 44 = 484, and (484
    // - 6 * 14) / 7 gives boxes about 57 high; at the 480 minimum they are 40. The floor of 30
    // keeps a name and a line of text readable on very short widgets, at the cost of the boxes
    // running past the bottom.
    const qreal boxHeight = std::max<qreal>(30, (available - gap * (StepCount - 1)) / StepCount);
    // Leaves 44 pixels left of the boxes: the 30-wide circle at the margin plus a 14-pixel gap.
    const qreal boxLeft = margin + 44;
    const qreal boxWidth = width() - boxLeft - margin;

    QFont title = font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.5);
    painter.setFont(title);
    painter.setPen(DarkBlue);
    painter.drawText(QRectF(margin, margin, width() - 2 * margin, titleHeight - 8), Qt::AlignCenter,
                     u"The seven steps of a TFN Declaration Report"_s);

    QFont nameFont = font();
    nameFont.setBold(true);
    QFont purposeFont = font();
    qreal top = margin + titleHeight;
    for (int i = 0; i < StepCount; ++i) {
        const QRectF box(boxLeft, top, boxWidth, boxHeight);
        painter.setPen(QPen(Blue, 1.5));
        painter.setBrush(Paper);
        painter.drawRoundedRect(box, 8, 8);

        // The step's number in a circle left of its box.
        const QRectF circle(margin, top + boxHeight / 2 - 15, 30, 30);
        painter.setBrush(i == StepCount - 1 ? Green : Blue);
        // The circle is filled with no outline; the pen turns white only for the digit drawn
        // inside it.
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(circle);
        painter.setPen(Qt::white);
        painter.setFont(nameFont);
        painter.drawText(circle, Qt::AlignCenter, QString::number(i + 1));

        const QRectF text = box.adjusted(12, 4, -12, -4);
        painter.setPen(DarkBlue);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, QString::fromUtf16(Steps[i].name));
        painter.setFont(purposeFont);
        painter.setPen(Qt::black);
        // The purpose starts one bold line height plus 2 pixels below the box's top text edge, so
        // it never overlaps the name.
        const qreal nameHeight = QFontMetricsF(nameFont).height();
        painter.drawText(text.adjusted(0, nameHeight + 2, 0, 0),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QString::fromUtf16(Steps[i].purpose));

        // The last box gets no arrow.
        if (i + 1 < StepCount) {
            painter.setPen(QPen(Blue, 2));
            const qreal x = margin + 15;
            // The shaft starts 17 below this circle's centre (radius 15 plus 2) and the tip ends
            // 16 above the next circle's centre, which lies one box height and one gap further
            // down.
            drawArrow(painter, QPointF(x, top + boxHeight / 2 + 17),
                      QPointF(x, top + boxHeight + gap + boxHeight / 2 - 16));
        }
        top += boxHeight + gap;
    }

    painter.setFont(nameFont);
    painter.setPen(Green);
    // After the loop top is one gap past the last box, so taking off the gap and adding 8 places
    // the note 8 pixels under that box.
    painter.drawText(QRectF(margin, top - gap + 8, width() - 2 * margin, footHeight - 8),
                     Qt::AlignCenter | Qt::TextWordWrap,
                     u"Save the Report (File > Save) at any step to continue later."_s);
}
