/*
 * Paints the pane in layers: a translucent white base, the optional tint, then a thin outline, all
 * along the same rounded path. Each setter stores its value and asks for a redraw, where the
 * appearance is read afresh.
 */
#include "controls/fx/GlassEffectView.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/ui/drawing/GraphicsContext.h"

namespace controls {

void GlassEffectView::setStyle(Style style)
{
    m_style = style;
    setNeedsDisplay();
}

void GlassEffectView::setTintColor(std::optional<ui::Color> color)
{
    m_tint = std::move(color);
    setNeedsDisplay();
}

void GlassEffectView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    setNeedsDisplay();
}

void GlassEffectView::drawRect(const ui::Rect&)
{
    // Outside a drawing pass there may be no current context, and then nothing is painted.
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    QPainter& painter = context->painter();
    // The whole pane is painted whatever the dirty rectangle, as the outline depends on the full
    // size.
    const QRectF r(0, 0, bounds().size.width, bounds().size.height);
    QPainterPath path;
    path.addRoundedRect(r, m_cornerRadius, m_cornerRadius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = effectiveAppearance().isDark();
    QColor base = dark ? QColor(255, 255, 255, 40) : QColor(255, 255, 255, 150);
    // The clear style halves the base's opacity: 40 becomes 20 in dark, 150 becomes 75 in light.
    // Tint and outline are unaffected.
    if (m_style == Style::Clear)
        base.setAlpha(base.alpha() / 2);
    painter.fillPath(path, base);
    if (m_tint)
        painter.fillPath(path, m_tint->toQColor());
    painter.setPen(QPen(dark ? QColor(255, 255, 255, 60) : QColor(0, 0, 0, 30), 1));
    painter.drawPath(path);
    painter.restore();
}

} // namespace controls
