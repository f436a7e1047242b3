#include "diskusage/diagram/UniversalDiagramSegmentView.h"

#include <QPainterPath>

#include "foundation/text/ByteSizeFormatter.h"
#include "platform/ui/app/Popover.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/drawing/GraphicsContext.h"

UniversalDiagramSegmentView::UniversalDiagramSegmentView(const ui::Rect& frame) : ZTEventAnnouncerView(frame)
{
    setHidden(true);
    setHoveredCursor(ui::Cursor::pointingHand());
    awakeFromNib();
}

UniversalDiagramSegmentView::~UniversalDiagramSegmentView() = default;

void UniversalDiagramSegmentView::setCategory(int index, const QString& name, std::optional<ui::Color> color)
{
    m_categoryIndex = index;
    m_categoryName = name;
    setBackgroundColor(std::move(color));
}

void UniversalDiagramSegmentView::setDisplayType(DiagramLayout::DisplayType type)
{
    m_displayType = type;
    setNeedsDisplay();
}

void UniversalDiagramSegmentView::setCustomCornerRadius(double radius)
{
    m_cornerRadius = radius;
    setNeedsDisplay();
}

std::optional<QString> UniversalDiagramSegmentView::popoverText() const
{
    if (m_isDummy)
        return m_dummyHintText;
    const qint64 bytes = m_size && *m_size >= 1 ? *m_size : 0;
    return m_categoryName + QStringLiteral(": ")
        + ByteSizeFormatter()
              .withCountStyle(m_countStyle)
              .withUsesShortByteUnit(true)
              .withZeroPadded(true)
              .string(quint64(bytes));
}

void UniversalDiagramSegmentView::setPopoverLabelStyle(const ui::Font& font, const ui::Color& color)
{
    if (!m_label) {
        m_label = ui::TextField::labelWithString(QString());
    }
    m_label->setFont(font);
    m_label->setTextColor(color);
}

bool UniversalDiagramSegmentView::isPopoverShown() const
{
    return m_popover && m_popover->isShown();
}

void UniversalDiagramSegmentView::showInfoPopover()
{
    const auto text = popoverText();
    if (!text)
        return;
    if (!m_label)
        m_label = ui::TextField::labelWithString(QString());
    m_label->setStringValue(*text);
    m_label->sizeToFit();
    const ui::Size size = m_label->frame().size;
    auto* content = new ui::View(ui::Rect(0, 0, size.width + 16, size.height + 8));
    m_label->setFrameOrigin(ui::Point(8, 4));
    content->addSubview(m_label);
    if (!m_popover) {
        m_popover = std::make_unique<ui::Popover>();
        m_popover->setBehavior(ui::PopoverBehavior::ApplicationDefined);
    }
    m_popover->setContentSize(content->frame().size);
    m_popover->setContentView(content);
    m_popover->show(bounds(), this, ui::RectEdge::MaxY);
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
    context->restoreGraphicsState();
}
