/*
 * Paints progress as a filled bar, a sliding bar or a ring of spokes. While the timer runs, it
 * advances m_phase and asks for a redraw, and drawRect() turns the phase or the value into
 * geometry. Starting and stopping leave m_phase as it is, so a restarted animation goes on from
 * where it stood.
 */
#include "platform/ui/controls/ProgressIndicator.h"

#include "platform/ui/drawing/GraphicsContext.h"

#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace ui {

ProgressIndicator::ProgressIndicator(const Rect& frame) : View(frame), m_timer(new QTimer(this))
{
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // 0.05 per 50 ms tick gives a full cycle in 20 ticks, about one second; fmod wraps the
        // phase back below 1.
        m_phase = std::fmod(m_phase + 0.05, 1.0);
        setNeedsDisplay();
    });
}

ProgressIndicator::~ProgressIndicator() = default;

void ProgressIndicator::setDoubleValue(double v)
{
    // std::clamp needs the low bound first, so a reversed range is put in order here. NaN and
    // infinity become the low end.
    const double lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    m_value = std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
    setNeedsDisplay();
}

void ProgressIndicator::startAnimation(QObject*)
{
    if (!m_timer->isActive())
        m_timer->start();
    // An indicator hidden while stopped has to appear now, not at the first tick.
    setNeedsDisplay();
}

void ProgressIndicator::stopAnimation(QObject*)
{
    // A stopped indicator already shows its stopped picture.
    if (!m_timer->isActive())
        return;
    m_timer->stop();
    setNeedsDisplay();
}

bool ProgressIndicator::isAnimating() const
{
    return m_timer->isActive();
}

void ProgressIndicator::drawRect(const Rect&)
{
    GraphicsContext* context = GraphicsContext::current();
    if (!context || (!isAnimating() && !m_displayedWhenStopped))
        return;
    const Rect b = bounds();
    if (m_style == ProgressIndicatorStyle::Spinning) {
        const double r = std::min(b.width(), b.height()) / 2 - 1;
        if (r <= 0)
            return;
        const QPointF c = b.center().toQt();
        const int spokes = 12;
        for (int i = 0; i < spokes; ++i) {
            const double a = 2 * M_PI * (double(i) / spokes - m_phase);
            QPainterPath spoke;
            spoke.moveTo(c.x() + std::cos(a) * r * 0.5, c.y() + std::sin(a) * r * 0.5);
            spoke.lineTo(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r);
            // Opacity climbs from 0.25 at spoke 0 to about 0.94 at spoke 11, which gives the ring
            // its fading tail.
            Color color = Color::secondaryLabelColor().withAlphaComponent(0.25 + 0.75 * double(i) / spokes);
            context->strokePath(spoke, color, std::max(1.0, r / 6));
        }
        return;
    }
    QPainterPath track;
    track.addRoundedRect(b.toQt(), b.height() / 2, b.height() / 2);
    context->fillPath(track, Color::controlColor());
    QPainterPath bar;
    if (m_indeterminate) {
        const double w = b.width() / 3;
        // The piece enters from beyond the left edge and leaves past the right one. At width 160,
        // w is 53.3: phase 0 puts it at -53.3, phase 0.5 at 53.3, the middle.
        bar.addRoundedRect(
            QRectF(b.minX() + m_phase * (b.width() + w) - w, b.minY(), w, b.height()), b.height() / 2, b.height() / 2);
        // Cuts off what sticks out of the track at either end.
        bar = bar.intersected(track);
    } else {
        const double span = m_max - m_min;
        // A reversed range works too: min 100, max 0 and value 75 give -25 / -100 = 0.25. An empty
        // range draws no progress instead of dividing by zero.
        const double f = span == 0 ? 0 : (m_value - m_min) / span;
        bar.addRoundedRect(QRectF(b.minX(), b.minY(), b.width() * f, b.height()), b.height() / 2, b.height() / 2);
    }
    context->fillPath(bar, Color::controlAccentColor());
}

} // namespace ui
