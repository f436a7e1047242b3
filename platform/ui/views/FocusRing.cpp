/*
 * Keeps one focus ring for the application and moves it from view to view with the keyboard focus.
 * install connects the focus signal to follow, which creates the ring when first needed and
 * attaches it to the focused view or detaches it; paintEvent then strokes a rounded rectangle
 * around that view's mask. The colour is static state shared with setColor, which repaints the
 * ring if one exists.
 */
#include "platform/ui/views/FocusRing.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>

#include <cmath>

#include "platform/ui/views/View.h"

namespace ui {

namespace {

// Puts the ring over the window's other widgets, with room for its width outside the view.
class RingStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // The frame must hold the whole stroke: 1.5 + 3 rounds up to 5, and one more pixel for
        // soft edges makes 6.
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return int(std::ceil(FocusRing::kGap + FocusRing::kWidth)) + 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        if (hint == SH_FocusFrame_Mask)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QPointer<FocusRing>& theRing()
{
    // QFocusFrame reparents itself near the widget it follows, so it can be deleted along with
    // that window. The QPointer then reads null and follow makes a new ring.
    static QPointer<FocusRing> ring;
    return ring;
}

Color& ringColor()
{
    static Color color = Color::controlAccentColor();
    return color;
}

} // namespace

FocusRing::FocusRing() : QFocusFrame(nullptr)
{
    auto* style = new RingStyle;
    // setStyle doesn't take ownership, so the ring is made the parent to have the style deleted
    // with it.
    style->setParent(this);
    setStyle(style);
    setObjectName(QStringLiteral("ui.focusRing"));
}

void FocusRing::install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    // Set only once an application exists, so a call made too early can be repeated.
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) { follow(now); });
}

FocusRing* FocusRing::shown()
{
    FocusRing* ring = theRing();
    return ring && ring->isVisible() && ring->m_view ? ring : nullptr;
}

View* FocusRing::view() const
{
    return m_view;
}

Color FocusRing::color()
{
    return ringColor();
}

void FocusRing::setColor(const Color& color)
{
    ringColor() = color;
    if (FocusRing* ring = theRing())
        ring->update();
}

void FocusRing::follow(QWidget* now)
{
    auto* view = qobject_cast<View*>(now);
    const bool ringed = view && view->focusRingType() != View::FocusRingType::None && view->window() != nullptr;
    FocusRing* ring = theRing();
    if (!ringed) {
        if (ring) {
            ring->m_view = nullptr;
            ring->setWidget(nullptr);
        }
        return;
    }
    if (!ring) {
        ring = new FocusRing;
        theRing() = ring;
    }
    ring->m_view = view;
    ring->setWidget(view);
    ring->update();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    View* v = m_view;
    if (!v || !v->hasFocus())
        return;
    const Rect mask = v->focusRingMaskBounds();
    if (mask.isEmpty())
        return;
    // The mask in the view's top-left coordinates, then in the ring's.
    const QRectF local = v->toQtLocal(mask);
    // Both positions are in the ring's parent: a view at (50, 60) with the ring at (44, 54) gives
    // an offset of (6, 6).
    const QPointF offset = QPointF(v->mapTo(parentWidget(), QPoint(0, 0)) - pos());
    // A pen is centred on its path, so the path lies 1.5 + 3 / 2 = 3 outside the mask and the
    // stroke covers 1.5 to 4.5.
    const double out = kGap + kWidth / 2;
    const QRectF ring = local.translated(offset).adjusted(-out, -out, out, out);
    // Growing the radius by the same distance keeps the corners concentric with the view's: 5
    // becomes 8.
    const double radius = std::max(0.0, v->focusRingCornerRadius()) + out;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(ringColor().toQColor(v->effectiveAppearance()));
    pen.setWidthF(kWidth);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The radius is capped at half the height, so a ring 10 high with radius 8 is drawn with 5 and
    // gets round ends.
    p.drawRoundedRect(ring, std::min(radius, ring.height() / 2), std::min(radius, ring.height() / 2));
}

} // namespace ui
