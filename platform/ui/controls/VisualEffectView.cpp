/*
 * Paints a view's background as a single translucent shape. At each paint, drawRect builds the
 * rounded outline from the view's bounds and asks fillColor for the colour that suits the
 * material.
 */
#include "platform/ui/controls/VisualEffectView.h"

#include "platform/ui/drawing/GraphicsContext.h"

#include <QPainterPath>

namespace ui {

VisualEffectView::VisualEffectView(const Rect& frame) : View(frame) {}
VisualEffectView::~VisualEffectView() = default;

Color VisualEffectView::fillColor() const
{
    switch (m_material) {
    case VisualEffectMaterial::Selection:
        return Color::selectedContentBackgroundColor().withAlphaComponent(0.9);
    // This fill is a fixed dark grey in both appearances, while the other branches start from
    // dynamic colours and follow light and dark.
    case VisualEffectMaterial::HUDWindow:
    case VisualEffectMaterial::FullScreenUI:
        return Color::fromWhite(0.1, 0.85);
    case VisualEffectMaterial::Menu:
    case VisualEffectMaterial::Popover:
    case VisualEffectMaterial::ToolTip:
        return Color::controlBackgroundColor().withAlphaComponent(0.94);
    case VisualEffectMaterial::ContentBackground:
        return Color::controlBackgroundColor().withAlphaComponent(0.9);
    default:
        return Color::windowBackgroundColor().withAlphaComponent(0.9);
    }
}

void VisualEffectView::drawRect(const Rect&)
{
    GraphicsContext* context = GraphicsContext::current();
    // Without a current context there is nothing to paint on, so the call does nothing.
    if (!context)
        return;
    QPainterPath path;
    path.addRoundedRect(bounds().toQt(), m_radius, m_radius);
    context->fillPath(path, fillColor());
}

} // namespace ui
