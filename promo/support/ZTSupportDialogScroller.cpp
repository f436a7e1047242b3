/*
 * Draws the scroller itself, the rounded track first and the knob over it, while scrolling,
 * dragging and the knob's place stay with QScrollBar and its style.
 */
#include "promo/support/ZTSupportDialogScroller.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSlider>

ZTSupportDialogScroller::ZTSupportDialogScroller(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent), knobColor(ui::Color::fromWhite(0.5, 0.5))
{
    // Rounded corners leave part of the widget unpainted, so Qt must not assume that paintEvent
    // fills it all.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QSize ZTSupportDialogScroller::sizeHint() const
{
    const QSize base = QScrollBar::sizeHint();
    return orientation() == Qt::Vertical ? QSize(12, base.height()) : QSize(base.width(), 12);
}

QRectF ZTSupportDialogScroller::knobRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return QRectF(style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this));
}

void ZTSupportDialogScroller::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()), 5, 5);
    painter.fillPath(track, trackColor.toQColor());
    if (trackBorderColor) {
        painter.setPen(QPen(trackBorderColor->toQColor(), 0.2));
        painter.drawPath(track);
    }
    // With nothing to scroll, the track is drawn alone.
    if (maximum() <= minimum())
        return;
    QRectF knob = knobRect();
    const bool vertical = orientation() == Qt::Vertical;
    // A vertical knob 12 wide loses 3 on both sides and is drawn 6 wide; radius 3 then makes its
    // ends half circles.
    const double thickness = vertical ? knob.width() : knob.height();
    const double inset = knobInset(thickness);
    knob = vertical ? knob.adjusted(inset, 0, -inset, 0) : knob.adjusted(0, inset, 0, -inset);
    QPainterPath path;
    path.addRoundedRect(knob, inset, inset);
    painter.fillPath(path, knobColor.toQColor());
}
