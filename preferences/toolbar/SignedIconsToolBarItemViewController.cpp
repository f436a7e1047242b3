/*
 * Turns an item, a configurator and a set of state flags into a styled icon and title. View events
 * arrive through a forwarder, change one flag and pass through setState, which leads to
 * updateAppearance. That method also caches the sizes which layoutContent and the natural-size
 * methods read. A press goes to the delegate as a selection and then as a click.
 */
#include "preferences/toolbar/SignedIconsToolBarItemViewController.h"

#include "platform/ui/drawing/GraphicsContext.h"
#include "preferences/toolbar/SignedIconsToolBarItemViewControllerDelegate.h"

#include <algorithm>

using namespace controls;

namespace preferences {

// Lets the view hold a shared delegate without sharing ownership of the controller. The reference
// is plain, so the forwarder must not be called once the controller is gone; the destructor
// deletes the view for that reason too.
class SignedIconsToolBarItemViewController::EventForwarder : public ZTEventAnnouncerViewDelegate {
public:
    explicit EventForwarder(SignedIconsToolBarItemViewController& owner) : m_owner(owner) {}
    void isInKeyWindowChanged(ZTEventAnnouncerView&) override { m_owner.isInKeyWindowChanged(); }
    void isHoveredChanged(ZTEventAnnouncerView&) override { m_owner.isHoveredChanged(); }
    void isPressedChanged(ZTEventAnnouncerView&) override { m_owner.isPressedChanged(); }
    void shouldSelect(ZTEventAnnouncerView&) override { m_owner.shouldSelect(); }

private:
    SignedIconsToolBarItemViewController& m_owner;
};

SignedIconsToolBarItemViewController::SignedIconsToolBarItemViewController()
    : m_view(new SignedIconsToolBarItemView(ui::Rect(0, 0, 112, 60))),
      m_imageView(new ui::ImageView),
      m_titleLabel(ui::TextField::labelWithString(QString())),
      m_forwarder(std::make_shared<EventForwarder>(*this))
{
    m_titleLabel->setDrawsBackground(false);
    m_titleLabel->setBordered(false);
    // The item view carries the label itself, so the icon and title must not show up as separate
    // elements.
    m_imageView->setAccessibilityElement(false);
    m_titleLabel->setAccessibilityElement(false);
    m_view->addSubview(m_imageView);
    m_view->addSubview(m_titleLabel);
    m_view->setLayoutHandler([this] { layoutContent(); });
    m_view->awakeFromNib();
    // Returns at once here, as neither an item nor a configurator is set yet. Being called from
    // the constructor, it does not reach an override in a subclass.
    updateAppearance();
}

SignedIconsToolBarItemViewController::~SignedIconsToolBarItemViewController()
{
    // The pointer is null if the view hierarchy has already deleted the view. Otherwise the
    // handler, which captures this, is dropped before the view goes.
    if (m_view) {
        m_view->setLayoutHandler({});
        delete m_view.data();
    }
}

void SignedIconsToolBarItemViewController::setItem(std::optional<SignedIconsToolBarItem> item)
{
    m_item = std::move(item);
    updateAppearance();
}

void SignedIconsToolBarItemViewController::setConfigurator(
    std::shared_ptr<SignedIconsToolBarItemStateConfigurator> configurator)
{
    m_configurator = std::move(configurator);
    updateAppearance();
}

void SignedIconsToolBarItemViewController::setState(const SignedIconsToolBarItemState& state)
{
    // Repeated events with the same flags cost no restyle and do not advance the counter.
    if (state == m_state)
        return;
    m_state = state;
    updateAppearance();
}

void SignedIconsToolBarItemViewController::updateAppearance()
{
    // Item and configurator may be set in either order; styling starts once both are there.
    // Setting the item to nullopt later leaves the last look in place.
    if (!m_view || !m_item || !m_configurator)
        return;
    ++m_appearanceUpdates;
    const SignedIconsToolBarItem& item = *m_item;
    const SignedIconsToolBarItemStateConfigurator& c = *m_configurator;
    m_view->setAccessibilityValue(m_state.isSelected);
    m_view->setAccessibilityLabel(item.title);
    m_view->setAccessibilityIdentifier(item.accessibilityIdentifier.value_or(QString()));
    m_view->setCornerRadius(c.cornerRadius());
    m_view->setBackgroundColor(c.backgroundColor(m_state));
    m_view->setBorderColor(c.borderColor(m_state));
    m_view->setBorderWidth(c.borderWidth());
    m_view->setDelegate(m_forwarder);
    // Drawn on demand, so the tint is the colour of the state at drawing time.
    QPointer<SignedIconsToolBarItemViewController> self(this);
    // Copied into the handler, so drawing does not depend on m_item, which may have changed by
    // then.
    const ui::Image icon = item.templateIcon;
    m_imageView->setImage(ui::Image::withDrawingHandler(
        icon.size(), false, [self, icon](ui::GraphicsContext& context, const ui::Rect& rect) {
            // The image may outlive the controller, in which case nothing is drawn.
            if (!self || !self->m_configurator)
                return false;
            icon.tinted(self->m_configurator->iconColor(self->m_state)).draw(context, rect);
            return true;
        }));
    m_imageView->setNeedsDisplay();
    m_titleLabel->setAttributedStringValue(c.titleStyle(c.titleColor(m_state))->convertString(item.title));
    // Cached for layoutContent, naturalWidth and naturalHeight, whose results change with the
    // look; hence the new layout requested below.
    m_insets = c.itemInsets();
    m_iconSize = c.iconFrameSize();
    m_iconTitleOffset = c.iconTitleOffset();
    m_view->setNeedsLayout();
    m_view->setNeedsDisplay();
}

// The wider of title and icon counts. With side insets of 11 and an icon of 32, a title 50 wide
// gives 50 + 22 = 72, and one 20 wide gives 32 + 22 = 54.
double SignedIconsToolBarItemViewController::naturalWidth() const
{
    const double title = m_titleLabel ? m_titleLabel->intrinsicContentSize().width : 0;
    return std::max(title, m_iconSize.width) + m_insets.left + m_insets.right;
}

// Follows the stacking in layoutContent, so both must change together. With insets of 7 and 6, an
// icon of 32, a gap of 3 and a title 16 high, the sum is 64.
double SignedIconsToolBarItemViewController::naturalHeight() const
{
    const double title = m_titleLabel ? m_titleLabel->intrinsicContentSize().height : 0;
    return m_insets.top + m_iconSize.height + m_iconTitleOffset + title + m_insets.bottom;
}

void SignedIconsToolBarItemViewController::layoutContent()
{
    if (!m_view)
        return;
    const ui::Rect b = m_view->bounds();
    m_imageView->setFrame(
        ui::Rect(b.midX() - m_iconSize.width / 2, b.minY() + m_insets.top, m_iconSize.width, m_iconSize.height));
    const ui::Size title = m_titleLabel->intrinsicContentSize();
    // The title is cut to the space between the insets, while the icon keeps its size. In an item
    // 60 wide with side insets of 11, 38 is left, so a title 50 wide gets 38 and starts at 11.
    const double available = std::max(0.0, b.width() - m_insets.left - m_insets.right);
    const double width = std::min(std::max(0.0, title.width), available);
    m_titleLabel->setFrame(ui::Rect(b.midX() - width / 2,
        b.minY() + m_insets.top + m_iconSize.height + m_iconTitleOffset, width, std::max(0.0, title.height)));
}

void SignedIconsToolBarItemViewController::isInKeyWindowChanged()
{
    // Works on a copy so that the other flags survive and setState can compare old with new. A
    // missing view reads as false.
    SignedIconsToolBarItemState s = m_state;
    s.isInKeyWindow = m_view && m_view->isInKeyWindow();
    setState(s);
}

void SignedIconsToolBarItemViewController::isHoveredChanged()
{
    SignedIconsToolBarItemState s = m_state;
    s.isHovered = m_view && m_view->isHovered();
    setState(s);
}

void SignedIconsToolBarItemViewController::isPressedChanged()
{
    SignedIconsToolBarItemState s = m_state;
    s.isPressed = m_view && m_view->isPressed();
    setState(s);
}

void SignedIconsToolBarItemViewController::shouldSelect()
{
    // Accessibility presses come through here too, so a disabled item ignores them like clicks.
    if (m_state.isDisabled)
        return;
    // The selection callback may make the toolbar rebuild its items, which destroys this
    // controller; the click is then not reported.
    QPointer<SignedIconsToolBarItemViewController> self(this);
    if (m_delegate)
        m_delegate->itemViewControllerDidSelect(*this);
    if (self && m_delegate)
        m_delegate->itemViewControllerDidClick(*this);
}

} // namespace preferences
