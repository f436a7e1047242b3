#include "diskusage/diagram/UniversalDiagramSegmentView.h"

#include <QHideEvent>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>

#include "controls/views/ColoredView.h"
#include "diskusage/model/DiskUsageLocalizable.h"
#include "foundation/text/ByteSizeFormatter.h"
#include "platform/ui/app/Panel.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/layers/Animator.h"

using namespace foundation;
using namespace controls;

namespace diskusage {

UniversalDiagramSegmentView::UniversalDiagramSegmentView(const ui::Rect& frame)
    : ZTEventAnnouncerView(frame),
      m_shadowView(new ColoredView(ui::Rect(0, 0, 0, kShadowStripHeight))),
      m_popoverVC(std::make_unique<DiagramSegmentInfoPopoverVC>()),
      m_popover(std::make_unique<ui::Popover>())
{
    m_shadowView->setBackgroundColor(ui::Color::black());
    addSubview(m_shadowView);
    // The popover's frame holds its content above or below the arrow.
    m_popoverFrame = new ui::View(ui::Rect(0, 0, 120, 24 + PopoverBackgroundView::kArrowHeight));
    m_popoverFrame->addSubview(m_popoverVC->view());
    m_popover->setContentView(m_popoverFrame);
    m_popover->setContentSize(m_popoverFrame->frame().size);
    m_popover->setBehavior(ui::PopoverBehavior::ApplicationDefined);
    // A hint by the pointer while it hovers a segment: never managed, never focused.
    m_popover->setWindowRole(ui::WindowRole::Tooltip);
    connect(m_popover.get(), &ui::Popover::willShow, this, [this] {
        // Only what the frame paints shows: with a compositor the rest is see-through, without
        // one the window is cut to the painted outline.
        if (ui::Window* w = m_popover->window()) {
            w->setOpaque(false);
            w->setBackgroundColor(ui::Color::clear());
            w->setHasShadow(false);
            // A hint, not a window to work in: it takes neither focus nor the pointer, so
            // showing it never draws the pointer off the segment that asked for it.
            w->setStyleMask(ui::WindowStyleMaskBorderless | ui::WindowStyleMaskNonactivatingPanel);
            w->setIgnoresMouseEvents(true);
            w->setLevel(ui::WindowLevel::PopUpMenu);
            // Stacked by the display server, not the window manager: a window manager may map
            // a window that takes no focus below the focused one (openbox does), out of sight
            // under the panel.
            w->setExtraWindowFlags(Qt::X11BypassWindowManagerHint);
        }
    });
    setHidden(true);
    setHoveredCursor(ui::Cursor::pointingHand());
    awakeFromNib();
}

UniversalDiagramSegmentView::~UniversalDiagramSegmentView()
{
    hideInfoPopover();
    // A popover never shown has no window to own its frame.
    if (m_popoverFrame && !m_popover->window())
        delete m_popoverFrame.data();
}

void UniversalDiagramSegmentView::setCategory(int index, const QString& name, std::optional<ui::Color> color)
{
    m_categoryIndex = index;
    m_categoryName = name;
    setBackgroundColor(std::move(color));
}

void UniversalDiagramSegmentView::setDisplayType(DiagramLayout::DisplayType type)
{
    // The bar sets both on every layout: the same values draw the same picture.
    if (type == m_displayType)
        return;
    m_displayType = type;
    setNeedsDisplay();
}

void UniversalDiagramSegmentView::setCustomCornerRadius(double radius)
{
    if (radius == m_cornerRadius)
        return;
    m_cornerRadius = radius;
    setNeedsDisplay();
}

void UniversalDiagramSegmentView::setFrame(const ui::Rect& frame)
{
    ZTEventAnnouncerView::setFrame(frame);
    // The strip sits just above the segment's top edge, as wide as the segment. It is placed
    // again only when the segment is not moving: resizing a view lays its window out again,
    // and the strip, outside the segment, shows nothing of its own.
    const ui::View* self = this;
    if (!ui::Animator::isAnimating(self, QStringLiteral("frame"))
        || m_shadowView->frame().origin.y != frame.size.height)
        m_shadowView->setFrame(ui::Rect(0, frame.size.height, frame.size.width, kShadowStripHeight));
}

void UniversalDiagramSegmentView::applyStyle(bool hoveredCursor, std::optional<ui::Shadow> shadow)
{
    m_styled = true;
    m_shadow = std::move(shadow);
    setHoveredCursor(hoveredCursor ? std::optional<ui::Cursor>(ui::Cursor::pointingHand()) : std::nullopt);
    setNeedsDisplay();
}

std::optional<QString> UniversalDiagramSegmentView::popoverText() const
{
    if (m_isDummy)
        return m_dummyHintText;
    const qint64 bytes = m_size && *m_size >= 1 ? *m_size : 0;
    const QString figure = ByteSizeFormatter()
                               .withCountStyle(m_countStyle)
                               .withUsesShortByteUnit(true)
                               .withZeroPadded(true)
                               .string(quint64(bytes));
    return m_categoryName + QStringLiteral(": ")
        + (m_partial ? DiskUsageLocalizable::atLeastSizeWithSize(figure) : figure);
}

bool UniversalDiagramSegmentView::isPopoverShown() const
{
    return m_popover && m_popover->isShown();
}

void UniversalDiagramSegmentView::showInfoPopover()
{
    const auto text = popoverText();
    if (!text || !m_popoverFrame)
        return;
    m_popoverVC->configure(*text);
    PopoverContentViewWithColoredBackground* content = m_popoverVC->view();
    const ui::Size inner = content->frame().size;
    const ui::Size total(inner.width, inner.height + PopoverBackgroundView::kArrowHeight);

    // Where the popover will stand, as the popover places it: centred on the segment, kept
    // on the screen. Above the bar unless that covers the avoided view (the used share).
    const ui::Rect anchor = convertRectToScreen(bounds());
    double x = anchor.midX() - total.width / 2;
    std::optional<ui::Rect> visible;
    if (auto screen = ui::Screen::screenContaining(anchor.center()))
        visible = screen->visibleFrame();
    if (visible)
        x = std::clamp(x, visible->minX(), std::max(visible->minX(), visible->maxX() - total.width));
    x = std::round(x);
    m_popoverEdge = ui::RectEdge::MaxY;
    const ui::Rect overBar(x, anchor.maxY(), total.width, total.height);
    for (const QPointer<ui::View>& avoidedView : m_avoided) {
        if (!avoidedView || !avoidedView->window() || avoidedView->isHiddenOrHasHiddenAncestor())
            continue;
        ui::Rect area = avoidedView->bounds();
        // A label covers only where its text stands, not the room its frame leaves beside it.
        if (auto* label = qobject_cast<ui::TextField*>(avoidedView.data())) {
            const double text = std::min(area.size.width, std::max(0.0, label->intrinsicContentSize().width));
            if (label->alignment() == ui::TextAlignment::Right)
                area.origin.x = area.maxX() - text;
            else if (label->alignment() == ui::TextAlignment::Center)
                area.origin.x = area.midX() - text / 2;
            area.size.width = text;
        }
        const ui::Rect avoided = avoidedView->convertRectToScreen(area);
        if (overBar.intersects(avoided))
            m_popoverEdge = ui::RectEdge::MinY;
    }
    const bool above = m_popoverEdge == ui::RectEdge::MaxY;
    m_popoverFrame->setFrameSize(total);
    content->setFrameOrigin(ui::Point(0, above ? PopoverBackgroundView::kArrowHeight : 0));
    const double radius = m_popoverVC->styleConfigurator() ? m_popoverVC->styleConfigurator()->cornerRadius : 8;
    // The arrow points at the segment's middle from the edge that faces it.
    content->setArrow(above ? ui::RectEdge::MinY : ui::RectEdge::MaxY, anchor.midX() - x, radius);
    m_popover->setContentSize(total);
    m_popover->show(bounds(), this, m_popoverEdge);
}

void UniversalDiagramSegmentView::hideInfoPopover()
{
    if (!m_popover || !m_popover->isShown())
        return;
    m_popover->setAnimates(false);
    m_popover->close();
    m_popover->setAnimates(true);
}

void UniversalDiagramSegmentView::mouseEntered(const ui::Event& event)
{
    ZTEventAnnouncerView::mouseEntered(event);
    showInfoPopover();
}

void UniversalDiagramSegmentView::mouseExited(const ui::Event& event)
{
    ZTEventAnnouncerView::mouseExited(event);
    hideInfoPopover();
}

void UniversalDiagramSegmentView::hideEvent(QHideEvent* event)
{
    ZTEventAnnouncerView::hideEvent(event);
    // A segment that went away (the panel closed under the pointer) leaves no popover behind.
    hideInfoPopover();
}

QPainterPath UniversalDiagramSegmentView::clipPath(const QRectF& r, double radius, DiagramLayout::DisplayType type)
{
    auto leftRounded = [&] {
        QPainterPath p;
        p.moveTo(r.right(), r.bottom());
        p.lineTo(r.left() + radius, r.bottom());
        p.cubicTo(r.left(), r.bottom(), r.left(), r.bottom(), r.left(), r.bottom() - radius);
        p.lineTo(r.left(), r.top() + radius);
        p.cubicTo(r.left(), r.top(), r.left(), r.top(), r.left() + radius, r.top());
        p.lineTo(r.right(), r.top());
        p.closeSubpath();
        return p;
    };
    auto rightRounded = [&] {
        QPainterPath p;
        p.moveTo(r.left(), r.bottom());
        p.lineTo(r.right() - radius, r.bottom());
        p.cubicTo(r.right(), r.bottom(), r.right(), r.bottom(), r.right(), r.bottom() - radius);
        p.lineTo(r.right(), r.top() + radius);
        p.cubicTo(r.right(), r.top(), r.right(), r.top(), r.right() - radius, r.top());
        p.lineTo(r.left(), r.top());
        p.closeSubpath();
        return p;
    };
    switch (type) {
    case DiagramLayout::DisplayType::Left:
        return leftRounded();
    case DiagramLayout::DisplayType::Right:
        return rightRounded();
    case DiagramLayout::DisplayType::OnlyOne:
        return leftRounded().intersected(rightRounded());
    case DiagramLayout::DisplayType::Center:
        break;
    }
    QPainterPath all;
    all.addRect(r);
    return all;
}

void UniversalDiagramSegmentView::drawShadow()
{
    // The strip lies outside the segment, so only the shadow it casts inwards shows: a band
    // along the top edge, moved by the offset and softened by the blur.
    if (!m_shadow || !m_shadow->isVisible())
        return;
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    const ui::Rect b = bounds();
    const double reach = std::max(0.0, -m_shadow->offset.height) + m_shadow->blurRadius;
    if (!context || reach <= 0 || b.size.height <= 0)
        return;
    const double top = b.maxY();
    const double bottom = std::max(b.minY(), top - reach);
    QLinearGradient fade(QPointF(0, top), QPointF(0, bottom));
    const QColor color = m_shadow->color.toQColor();
    QColor clear = color;
    clear.setAlpha(0);
    fade.setColorAt(0, color);
    fade.setColorAt(1, clear);
    const double shift = m_shadow->offset.width;
    context->painter().fillRect(QRectF(b.minX() + shift, bottom, b.size.width, top - bottom), fade);
}

void UniversalDiagramSegmentView::drawRect(const ui::Rect& dirtyRect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->saveGraphicsState();
    const ui::Rect b = bounds();
    context->clipToPath(
        clipPath(QRectF(b.origin.x, b.origin.y, b.size.width, b.size.height), m_cornerRadius, m_displayType), false);
    ZTEventAnnouncerView::drawRect(dirtyRect);
    drawShadow();
    context->restoreGraphicsState();
}

} // namespace diskusage
