/*
 * A clickable control that holds title, image, type and state, and leaves measuring and drawing to
 * its ButtonCell. A mouse release inside the bounds, a matching key equivalent and an
 * accessibility press all end in performClick(), which updates the state and then sends the
 * action. Setters that can change the preferred size invalidate it and request a redraw. The
 * accessibility overrides let a value set on the view win, then fall back to one derived from
 * type, title or state.
 */
#include "platform/ui/controls/Button.h"

#include "platform/ui/drawing/GraphicsContext.h"

#include <QKeyEvent>

namespace ui {

namespace {

TextAttributes titleAttributes(const Font& font, TextAlignment alignment)
{
    TextAttributes a;
    a.font = font;
    a.foregroundColor = Color::controlTextColor();
    auto style = std::make_shared<ParagraphStyle>();
    // Natural turns into Center, so a title is centred unless an alignment was chosen; Left, as
    // checkboxes use, passes through.
    style->alignment = alignment == TextAlignment::Natural ? TextAlignment::Center : alignment;
    style->lineBreakMode = LineBreakMode::ByTruncatingTail;
    a.paragraphStyle = style;
    return a;
}

bool togglesState(ButtonType t)
{
    return t == ButtonType::PushOnPushOff || t == ButtonType::Toggle || t == ButtonType::Switch
        || t == ButtonType::Radio || t == ButtonType::OnOff;
}

} // namespace

Button::Button(const Rect& frame) : Control(frame), m_cell(std::make_unique<ButtonCell>()) {}

Button::~Button() = default;

Button* Button::buttonWithTitle(const QString& title, Action action)
{
    auto* b = new Button;
    b->setTitle(title);
    b->setAction(std::move(action));
    b->sizeToFit();
    return b;
}

Button* Button::checkboxWithTitle(const QString& title, Action action)
{
    auto* b = new Button;
    b->setButtonType(ButtonType::Switch);
    // Comes before setTitle(), which copies the current alignment into the title's attributes.
    b->setAlignment(TextAlignment::Left);
    b->setTitle(title);
    b->setAction(std::move(action));
    b->sizeToFit();
    return b;
}

Button* Button::buttonWithImage(const Image& image, Action action)
{
    auto* b = new Button;
    b->setBordered(false);
    b->setImage(image);
    b->setImagePosition(ImagePosition::ImageOnly);
    b->setAction(std::move(action));
    if (image.isValid())
        b->setFrameSize(image.size());
    return b;
}

void Button::setCell(std::unique_ptr<ButtonCell> cell)
{
    // Null installs a default cell, so m_cell is never null; intrinsicContentSize() and drawRect()
    // use it unchecked.
    m_cell = cell ? std::move(cell) : std::make_unique<ButtonCell>();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void Button::setTitle(const QString& title)
{
    m_titleIsAttributed = false;
    m_attributedTitle = AttributedString(title, titleAttributes(font(), alignment()));
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void Button::setAttributedTitle(const AttributedString& title)
{
    m_titleIsAttributed = true;
    m_attributedTitle = title;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void Button::setAlternateTitle(const QString& title)
{
    m_attributedAlternateTitle = AttributedString(title, titleAttributes(font(), alignment()));
    setNeedsDisplay();
}

void Button::setAttributedAlternateTitle(const AttributedString& title)
{
    m_attributedAlternateTitle = title;
    setNeedsDisplay();
}

void Button::setImage(const Image& image)
{
    m_image = image;
    // A valid image replaces NoImage with a position that shows it: ImageLeft beside an existing
    // title, ImageOnly without one. The choice is made here only, so a title set afterwards leaves
    // ImageOnly in place. Any other position is kept.
    if (m_imagePosition == ImagePosition::NoImage && image.isValid())
        m_imagePosition = m_attributedTitle.isEmpty() ? ImagePosition::ImageOnly : ImagePosition::ImageLeft;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void Button::setAlternateImage(const Image& image)
{
    m_alternateImage = image;
    setNeedsDisplay();
}

void Button::setImagePosition(ImagePosition position)
{
    m_imagePosition = position;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void Button::setImageScaling(ImageScaling scaling)
{
    m_imageScaling = scaling;
    setNeedsDisplay();
}

void Button::setContentTintColor(std::optional<Color> color)
{
    m_tint = color;
    setNeedsDisplay();
}

void Button::setButtonType(ButtonType type)
{
    m_type = type;
    // Switch and Radio drop the border; going back to another type does not restore it.
    if (type == ButtonType::Switch || type == ButtonType::Radio)
        m_bordered = false;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

// With mixed allowed the cycle is Off, Mixed, On, Off; without it, Off and On alternate. Mixed
// moves to On even if mixed is not allowed.
ControlStateValue Button::nextState() const
{
    switch (state()) {
    case ControlStateValue::Off:
        return m_allowsMixed ? ControlStateValue::Mixed : ControlStateValue::On;
    case ControlStateValue::Mixed:
        return ControlStateValue::On;
    case ControlStateValue::On:
        return ControlStateValue::Off;
    }
    return ControlStateValue::Off;
}

// On shows the alternate content for every type; MomentaryChange also shows it while highlighted.
bool Button::showsAlternateContent() const
{
    return state() == ControlStateValue::On || (m_type == ButtonType::MomentaryChange && isHighlighted());
}

void Button::performClick()
{
    if (!isEnabled())
        return;
    // A radio button is turned on rather than toggled, so clicking one that is already on leaves
    // it on and still sends the action. The group is every radio button directly under the same
    // superview, so independent groups need separate superviews.
    if (m_type == ButtonType::Radio) {
        setState(ControlStateValue::On);
        // The other radio buttons beside it turn off.
        if (View* parent = superview())
            for (View* v : parent->subviews())
                if (auto* other = qobject_cast<Button*>(v);
                    other && other != this && other->buttonType() == ButtonType::Radio)
                    other->setState(ControlStateValue::Off);
    } else if (togglesState(m_type)) {
        setState(nextState());
    }
    // Sent after the state change, so the action's handler reads the new state. Types that do not
    // toggle get here with their state unchanged.
    sendAction();
}

bool Button::performKeyEquivalent(const QKeyEvent* event)
{
    // A disabled or hidden button declines the key, leaving the caller free to offer it to another
    // button.
    if (m_key.isEmpty() || !isEnabled() || isHiddenOrHasHiddenAncestor() || !m_key.matches(event))
        return false;
    performClick();
    return true;
}

Size Button::intrinsicContentSize() const
{
    return m_cell->cellSize(*this);
}

void Button::drawRect(const Rect&)
{
    if (GraphicsContext* context = GraphicsContext::current())
        m_cell->drawWithFrame(*context, bounds(), *this);
}

bool Button::trackingInside(const Event& event) const
{
    return bounds().containsPoint(convertPointFromView(event.locationInWindow(), nullptr));
}

void Button::mouseDown(const Event& event)
{
    if (!isEnabled())
        return;
    // Only a press on an enabled button starts tracking; mouseDragged() and mouseUp() do nothing
    // without it.
    m_tracking = true;
    highlight(true);
}

void Button::mouseDragged(const Event& event)
{
    // Leaving the bounds removes the highlight but not the tracking, so dragging back in
    // highlights again and a release there still clicks.
    if (m_tracking)
        highlight(trackingInside(event));
}

void Button::mouseUp(const Event& event)
{
    if (!m_tracking)
        return;
    // Tracking and highlight are cleared before the click, so the action runs with the button at
    // rest. Enabled is tested again because it may have changed since the press.
    m_tracking = false;
    const bool inside = trackingInside(event);
    highlight(false);
    if (inside && isEnabled())
        performClick();
}

} // namespace ui

namespace ui {

bool Button::isAccessibilityElement() const
{
    return explicitElementFlag().value_or(true);
}

AccessibilityRole Button::accessibilityRole() const
{
    const AccessibilityRole role = View::accessibilityRole();
    if (role != AccessibilityRole::Unknown)
        return role;
    switch (m_type) {
    case ButtonType::Switch:
        return AccessibilityRole::CheckBox;
    case ButtonType::Radio:
        return AccessibilityRole::RadioButton;
    default:
        return AccessibilityRole::Button;
    }
}

QString Button::accessibilityLabel() const
{
    const QString label = View::accessibilityLabel();
    if (!label.isEmpty())
        return label;
    // The title comes before the subrole, so a titled close button is announced by its title.
    if (!title().isEmpty())
        return title();
    // A title-bar button draws only a dot: its subrole names it, as the platform's own do.
    switch (accessibilitySubrole()) {
    case AccessibilitySubrole::CloseButton:
        return QStringLiteral("Close");
    case AccessibilitySubrole::MinimizeButton:
        return QStringLiteral("Minimize");
    case AccessibilitySubrole::ZoomButton:
        return QStringLiteral("Zoom");
    case AccessibilitySubrole::FullScreenButton:
        return QStringLiteral("Full Screen");
    default:
        return {};
    }
}

QVariant Button::accessibilityValue() const
{
    const QVariant value = View::accessibilityValue();
    if (value.isValid())
        return value;
    // Off gives 0, On gives 1 and Mixed gives 2. These are the types togglesState() lists, so a
    // new toggling type belongs in both places; other types return an invalid QVariant.
    if (m_type == ButtonType::Switch || m_type == ButtonType::Radio || m_type == ButtonType::Toggle
        || m_type == ButtonType::PushOnPushOff || m_type == ButtonType::OnOff)
        return state() == ControlStateValue::Mixed ? 2 : int(state() == ControlStateValue::On);
    return {};
}

bool Button::isAccessibilityEnabled() const
{
    return View::isAccessibilityEnabled() && isEnabled();
}

std::optional<std::vector<AccessibilityElement*>> Button::accessibilityChildren() const
{
    if (auto custom = View::accessibilityChildren())
        return custom;
    // An empty list rather than nullopt: the button states that it has no accessible children.
    return std::vector<AccessibilityElement*>{};
}

bool Button::accessibilityPerformPress()
{
    // The same enabled and visible conditions as for a key equivalent; false tells the caller that
    // no click took place.
    if (!isEnabled() || isHiddenOrHasHiddenAncestor())
        return false;
    performClick();
    return true;
}

} // namespace ui
