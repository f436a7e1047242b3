/*
 * Draws one image inside the view's bounds. imageRect does the layout: it scales with the helper
 * shared with buttons, then places the result by the alignment, and drawRect paints into that
 * rect. Setters only store and ask for a redraw, but a new image also invalidates the intrinsic
 * size, which comes from the image alone.
 */
#include "platform/ui/controls/ImageView.h"

#include "platform/ui/drawing/GraphicsContext.h"

#include <algorithm>

namespace ui {

ImageView::ImageView(const Rect& frame) : Control(frame) {}
ImageView::~ImageView() = default;

ImageView* ImageView::imageViewWithImage(const Image& image)
{
    // The frame starts at the image's own size, so at first the image is drawn unscaled. The
    // caller receives a bare pointer and must see to its lifetime.
    auto* v = new ImageView(Rect(Point(), image.size()));
    v->setImage(image);
    return v;
}

void ImageView::setImage(const Image& image)
{
    m_image = image;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void ImageView::setImageScaling(ImageScaling scaling)
{
    m_scaling = scaling;
    setNeedsDisplay();
}

void ImageView::setImageAlignment(ImageAlignment alignment)
{
    m_alignment = alignment;
    setNeedsDisplay();
}

void ImageView::setContentTintColor(std::optional<Color> color)
{
    m_tint = color;
    setNeedsDisplay();
}

Size ImageView::intrinsicContentSize() const
{
    return m_image.isValid() ? m_image.size() : Size(NoIntrinsicMetric, NoIntrinsicMetric);
}

Rect ImageView::imageRect() const
{
    const Rect b = bounds();
    if (m_image.size().isEmpty() || b.isEmpty())
        return Rect();
    const Size s = scaledImageSize(m_image.size(), b.size, m_scaling);
    // Centred first; an edge alignment then replaces one coordinate and a corner both. A 40x20
    // image at TopRight in bounds of 100x60 from 0 gets x = 100 - 40 = 60 and y = 60 - 20 = 40.
    double x = b.midX() - s.width / 2, y = b.midY() - s.height / 2;
    // y up: the top is the high edge.
    switch (m_alignment) {
    case ImageAlignment::Top:
        y = b.maxY() - s.height;
        break;
    case ImageAlignment::TopLeft:
        x = b.minX();
        y = b.maxY() - s.height;
        break;
    case ImageAlignment::TopRight:
        x = b.maxX() - s.width;
        y = b.maxY() - s.height;
        break;
    case ImageAlignment::Left:
        x = b.minX();
        break;
    case ImageAlignment::Bottom:
        y = b.minY();
        break;
    case ImageAlignment::BottomLeft:
        x = b.minX();
        y = b.minY();
        break;
    case ImageAlignment::BottomRight:
        x = b.maxX() - s.width;
        y = b.minY();
        break;
    case ImageAlignment::Right:
        x = b.maxX() - s.width;
        break;
    case ImageAlignment::Center:
        break;
    }
    return Rect(x, y, s.width, s.height);
}

void ImageView::drawRect(const Rect&)
{
    GraphicsContext* context = GraphicsContext::current();
    if (!context || !m_image.isValid())
        return;
    const Image shown = m_tint && m_image.isTemplate() ? m_image.tinted(*m_tint) : m_image;
    context->painter().setRenderHint(QPainter::SmoothPixmapTransform, m_smooth);
    // A disabled view shows its image at half strength, as ButtonCell does by default.
    context->drawImage(shown, imageRect(), isEnabled() ? 1.0 : 0.5);
}

} // namespace ui

namespace ui {

bool ImageView::isAccessibilityElement() const
{
    // An explicitly set flag wins either way. Without one, the view counts as an element only if
    // it has a label.
    return explicitElementFlag().value_or(!View::accessibilityLabel().isEmpty());
}

AccessibilityRole ImageView::accessibilityRole() const
{
    const AccessibilityRole role = View::accessibilityRole();
    // A role set on the view is kept; Image only stands in for Unknown.
    return role != AccessibilityRole::Unknown ? role : AccessibilityRole::Image;
}

} // namespace ui
