/*
 * Implements a pop-up button from an image view, a label and a private menu. A click or an
 * accessibility press opens the menu; choosing an item goes through menuItemPressed(), which
 * updates the selection and then sends the control's action. The background is painted in
 * drawRect(), while the border belongs to the layer and is reapplied when the appearance changes.
 * awakeFromNib() must be called after construction, since only there are the arrow and label added
 * to the view.
 */
#include "preferences/controls/ZTPopupButton.h"

#include "controls/colors/ColorHelpers.h"
#include "controls/views/NSUnsmoothableTextFieldCell.h"
#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/layers/Layer.h"
#include "styles/ImageResource.h"

#include <algorithm>

using namespace controls;
using namespace styles;

namespace preferences {

namespace {
// Shown until a selection is made and whenever the selected index has no item; in the latter case
// it also becomes the accessibility value.
const QString kEmptyTitle = QStringLiteral(" ");
}

ZTPopupButton::ZTPopupButton(const ui::Rect& frame)
    : Control(frame),
      m_backgroundColor(ui::Color::gray()),
      m_imageView(new ui::ImageView),
      m_titleLabel(ui::TextField::labelWithString(QString())),
      m_privateMenu(std::make_unique<ui::Menu>())
{
    // The menu does not decide by itself which items are enabled; they keep the state they are
    // given.
    m_privateMenu->setAutoenablesItems(false);
    setAccessibilityElement(true);
    setAccessibilityRole(ui::AccessibilityRole::PopUpButton);
}

ZTPopupButton::~ZTPopupButton() = default;

void ZTPopupButton::awakeFromNib()
{
    const ui::Image arrow = ImageResource::sort_arrow_icon().image();
    m_imageView->setImage(arrow);
    // The fallback size keeps room for the arrow in layout() when there is no picture.
    m_arrowSize = arrow.isEmpty() ? ui::Size(10, 10) : arrow.size();
    addSubview(m_imageView);
    m_titleLabel->setCell(std::make_unique<NSUnsmoothableTextFieldCell>());
    m_titleLabel->setDrawsBackground(false);
    m_titleLabel->setBordered(false);
    m_titleLabel->setEditable(false);
    m_titleLabel->setSelectable(false);
    m_titleLabel->setStringValue(kEmptyTitle);
    addSubview(m_titleLabel);
    setNeedsLayout();
    layoutSubtreeIfNeeded();
}

// Places the arrow 12 from the right edge and gives the label what remains, less a gap of 9. At
// width 200 with a 10-wide arrow, the arrow starts at 178 and the label runs from 12 with width
// 157. In a control too narrow for both, the label's width becomes 0.
void ZTPopupButton::layout()
{
    const ui::Rect b = bounds();
    const ui::Rect arrow(
        b.maxX() - 12 - m_arrowSize.width, b.midY() - m_arrowSize.height / 2, m_arrowSize.width, m_arrowSize.height);
    m_imageView->setFrame(arrow);
    double labelHeight = m_titleLabel->intrinsicContentSize().height;
    if (labelHeight <= 0)
        labelHeight = b.height();
    const double left = b.minX() + 12;
    m_titleLabel->setFrame(
        ui::Rect(left, b.midY() - labelHeight / 2, std::max(0.0, arrow.minX() - 9 - left), labelHeight));
    Control::layout();
}

void ZTPopupButton::setBackgroundColor(const ui::Color& color)
{
    m_backgroundColor = color;
    setNeedsDisplay();
}

void ZTPopupButton::setRadius(double radius)
{
    m_radius = radius;
    setNeedsDisplay();
}

void ZTPopupButton::setTarget(QObject* target, ui::Action action)
{
    Control::setTarget(target);
    setAction(std::move(action));
}

// Updates label, check marks and accessibility value together, without sending the action. An
// index with no item blanks the title and leaves every item unchecked, yet is still stored.
void ZTPopupButton::setIndexOfSelectedItem(int index)
{
    m_indexOfSelectedItem = index;
    ui::MenuItem* item = m_privateMenu->itemAtIndex(index);
    const QString title = item ? item->title() : kEmptyTitle;
    m_titleLabel->setAttributedStringValue(ui::AttributedString(title, m_titleAttributes));
    const auto& items = m_privateMenu->items();
    for (int i = 0; i < int(items.size()); ++i)
        items[i]->setState(i == index ? ui::ControlStateValue::On : ui::ControlStateValue::Off);
    setAccessibilityValue(title);
    setNeedsLayout();
}

void ZTPopupButton::addItemWithTitle(const QString& title)
{
    ui::MenuItem* item = m_privateMenu->addItemWithTitle(title, {}, QString());
    // The action may outlive the control, so it holds a guarded pointer that turns null when the
    // control is destroyed.
    QPointer<ZTPopupButton> self(this);
    item->setTarget(this);
    item->setAction([self, item](QObject*) {
        if (self)
            self->menuItemPressed(item);
    });
}

// Empties only the list; the stored index and the visible title stay until
// setIndexOfSelectedItem() is called again.
void ZTPopupButton::removeAllItems()
{
    m_privateMenu->removeAllItems();
}

void ZTPopupButton::menuItemPressed(ui::MenuItem* item)
{
    const int index = m_privateMenu->indexOfItem(item);
    // The selection changes before the action goes out, so the receiver already sees the new
    // index. Choosing the current item again sends the action too.
    setIndexOfSelectedItem(index);
    if (hasAction())
        sendAction();
}

void ZTPopupButton::setBorder(std::optional<ui::Color> color, double width, double cornerRadius)
{
    m_borderColor = std::move(color);
    m_borderWidth = width;
    // Comes before the corner code because updateBorder() is what requests the layer. A radius of
    // 0 or less leaves the layer's existing corners as they are.
    updateBorder();
    if (layer() && cornerRadius > 0) {
        layer()->setCornerRadius(cornerRadius);
        layer()->setMasksToBounds(true);
    }
}

// Applies the stored border to the layer. An absent colour or width leaves the layer's present
// value in place rather than clearing it.
void ZTPopupButton::updateBorder()
{
    setWantsLayer(true);
    if (!layer())
        return;
    if (m_borderColor)
        layer()->setBorderColor(appropriateAppearanceColor(*m_borderColor));
    // Tests whether a width was ever set, not its value, so a width of 0 is applied as well.
    if (m_borderWidth)
        layer()->setBorderWidth(*m_borderWidth);
    setNeedsDisplay();
}

void ZTPopupButton::viewDidChangeEffectiveAppearance()
{
    Control::viewDidChangeEffectiveAppearance();
    // The stored colour is the unadapted one, so it can be adapted afresh for the new appearance.
    updateBorder();
}

void ZTPopupButton::drawRect(const ui::Rect& dirtyRect)
{
    Control::drawRect(dirtyRect);
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->saveGraphicsState();
    context->setFillColor(m_backgroundColor);
    // Uses the radius from setRadius(), which is separate from the layer's corner radius given to
    // setBorder().
    context->fillPath(ui::BezierPath::roundedRect(bounds(), m_radius, m_radius));
    context->restoreGraphicsState();
}

void ZTPopupButton::mouseDown(const ui::Event&)
{
    // Mouse and accessibility share one path, so the enabled check there covers both.
    accessibilityPerformPress();
}

bool ZTPopupButton::accessibilityPerformPress()
{
    if (!isEnabled())
        return false;
    // The list drops from the control's bottom-left corner, no item under the pointer, at least
    // as wide as the control, and the desktop is told it is a drop-down menu.
    m_privateMenu->setMinimumWidth(bounds().width());
    m_privateMenu->popUpAtScreenLocation(convertPointToScreen(ui::Point(0, 0)), this, ui::MenuKind::DropDown);
    return true;
}

} // namespace preferences
