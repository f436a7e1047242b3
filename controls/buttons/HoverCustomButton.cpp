/*
 * Changes a button's style as it moves between normal, hovered and disabled. Mouse, window and
 * visibility events update the hover and pressed flags, and a changed hover or enabled flag leads
 * to the modifier stored for the current state being written into the style. Pressing is not a
 * state of its own: it switches drawing to the alternate image, fill and border. The image and
 * background setters only build modifiers for the state map, so they need the style loaded first.
 */
#include "controls/buttons/HoverCustomButton.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "controls/buttons/HoverCustomButtonCell.h"
#include "controls/views/ViewExtensions.h"
#include "platform/core/Bundle.h"
#include "platform/ui/app/Window.h"

namespace controls {

namespace {

using DM = CustomButtonStyleDefaultModifier;

// Wraps several small modifiers into one, since the state map holds a single modifier per state.
CustomButtonStyleModifierPtr compound(std::vector<DM> list)
{
    return CompoundCustomButtonStyleModifier::withDefaultModifiers(std::move(list)).shared();
}

// Lets a missing click paint fall back to the paint of the state; with both empty the result is
// empty.
template <typename T>
std::optional<T> firstOf(const std::optional<T>& a, const std::optional<T>& b)
{
    return a ? a : b;
}

} // namespace

HoverCustomButton::HoverCustomButton(const ui::Rect& frame, Origin origin) : CustomButton(frame, origin)
{
    setCell(std::make_unique<HoverCustomButtonCell>());
    // The flag belongs to the cell, so it is set after the new cell is installed.
    cell()->setDimsWhenDisabled(false);
}

HoverCustomButton::~HoverCustomButton()
{
    // Cut before the base destructors run, so the signal cannot reach a partly destroyed button.
    // Disconnecting an empty connection does nothing.
    QObject::disconnect(m_resignKeyConnection);
}

void HoverCustomButton::loadStyleFromButton()
{
    CustomButton::loadStyleFromButton();
    if (m_didRunHoverCommonInit)
        return;
    // Set before the calls below, so that the defaults are not installed twice if one of them
    // leads back here.
    m_didRunHoverCommonInit = true;
    // A null default adds no entry, which leaves that state to the fallback in apply().
    for (State s : {State::Normal, State::Hovered, State::Disabled})
        if (auto m = defaultModifier(s))
            m_stateModifiers[s] = std::move(m);
    setTrackingEnable(true);
    reapplyCurrentState();
}

CustomButtonStyleModifierPtr HoverCustomButton::defaultModifier(State) const
{
    return nullptr;
}

// Disabled wins over hover. The flag is believed without looking at the window again, so whoever
// learns that the window no longer allows hover has to clear it. With the flag off, the pointer
// position is still checked, which covers a pointer that was already there before any enter event.
HoverCustomButton::State HoverCustomButton::currentState() const
{
    if (!isEnabled())
        return State::Disabled;
    if (m_isHovered)
        return State::Hovered;
    if (ViewExtensions::isMouseOverView(this) && windowAllowsHover())
        return State::Hovered;
    return State::Normal;
}

bool HoverCustomButton::windowAllowsHover() const
{
    const QWidget* top = windowWidget();
    if (!top)
        return false;
    // A panel that never takes focus is never the active window; its buttons ask for areas that
    // are always active.
    if (trackingAreaOptions() & ui::TrackingArea::ActiveAlways)
        return true;
    // Any active window of this application is enough here, not just the button's own.
    if (trackingAreaOptions() & ui::TrackingArea::ActiveInActiveApp)
        return QApplication::activeWindow() != nullptr;
    return top->isActiveWindow();
}

bool HoverCustomButton::showsAlternateContent() const
{
    // The pressed flag alone is not enough; the highlight must be on as well.
    return CustomButton::showsAlternateContent() || (m_isPressed && isHighlighted());
}

// Looks for the state's own modifier, then the Normal one, then the default: with only Normal
// stored, a disabled button gets the Normal look. Nothing is reset between states, because a
// modifier writes only its own fields. If Hovered sets a text colour and Normal does not, the
// hover colour stays after the pointer leaves.
void HoverCustomButton::apply(State state)
{
    CustomButtonStyleModifierPtr modifier;
    if (auto it = m_stateModifiers.find(state); it != m_stateModifiers.end())
        modifier = it->second;
    else if (auto normal = m_stateModifiers.find(State::Normal); normal != m_stateModifiers.end())
        modifier = normal->second;
    else
        modifier = defaultModifier();
    if (modifier)
        modifier->apply(style());
    // Must follow the modifier, which changes only the style object; the title generators get the
    // new values from this push.
    pushStyle();
    refreshAppearance();
    setNeedsDisplay(true);
}

// A null argument keeps the entry already stored, so this cannot remove a state's modifier.
void HoverCustomButton::setStateModifiers(
    CustomButtonStyleModifierPtr normal, CustomButtonStyleModifierPtr hovered, CustomButtonStyleModifierPtr disabled)
{
    // loadStyleFromButton() writes defaults into the same map on its first run; if that happened
    // after the lines below, it would replace the caller's modifiers.
    ensureStyleLoaded();
    if (normal)
        m_stateModifiers[State::Normal] = std::move(normal);
    if (hovered)
        m_stateModifiers[State::Hovered] = std::move(hovered);
    if (disabled)
        m_stateModifiers[State::Disabled] = std::move(disabled);
    reapplyCurrentState();
}

void HoverCustomButton::setHovered(bool on)
{
    if (m_isHovered == on)
        return;
    // Recorded even while the style is fixed, so setStyleChangeable(true) can pick up the right
    // state later.
    m_isHovered = on;
    if (m_isStyleChangeable) {
        setNeedsDisplay(true);
        reapplyCurrentState();
    }
}

void HoverCustomButton::setPressed(bool on)
{
    if (m_isPressed == on)
        return;
    m_isPressed = on;
    setNeedsDisplay(true);
    // The pointer may have moved on or off the button while it was held, so hover is read again at
    // both ends of a press.
    updateHoverFromMouse();
}

void HoverCustomButton::setStyleChangeable(bool on)
{
    if (m_isStyleChangeable == on)
        return;
    m_isStyleChangeable = on;
    if (on) {
        reapplyCurrentState();
        return;
    }
    // Goes back to the Normal look whatever the current state is. This comes before the alternate
    // image is replaced, because image() must already be the Normal picture by then.
    if (auto normal = m_stateModifiers.find(State::Normal); normal != m_stateModifiers.end() && normal->second)
        CustomButton::apply(*normal->second);
    // The image no longer changes while pressed.
    setAlternateImage(image());
}

void HoverCustomButton::updateHoverFromMouse()
{
    setHovered(ViewExtensions::isMouseOverView(this) && windowAllowsHover() && !isHiddenOrHasHiddenAncestor());
}

// Skips the state map and the current state: the image setters use it to show the normal picture
// at once, even under the pointer.
void HoverCustomButton::applyDirect(const CustomButtonStyleModifier& modifier)
{
    modifier.apply(style());
    pushStyle();
    refreshAppearance();
}

void HoverCustomButton::setWithImage(
    std::optional<ui::Image> image, std::optional<ui::Image> hoverImage, std::optional<ui::Image> alternativeImage)
{
    ensureStyleLoaded();
    auto normal = compound({DM::customImage(image), DM::customAlternateImage(alternativeImage)});
    m_stateModifiers[State::Normal] = normal;
    // The alternate image is the same in both entries, so a press looks alike with or without
    // hover. A missing hoverImage is stored as empty, not replaced by the normal image.
    m_stateModifiers[State::Hovered]
        = compound({DM::customImage(hoverImage), DM::customAlternateImage(alternativeImage)});
    applyDirect(*normal);
}

void HoverCustomButton::set(const ImagesSet& imagesSet)
{
    setWithImage(imagesSet.image, imagesSet.hoverImage, imagesSet.alternativeImage);
}

void HoverCustomButton::setImages(std::optional<ui::Image> normal, std::optional<ui::Image> hover,
    std::optional<ui::Image> click, std::optional<ui::Image> disabled)
{
    ensureStyleLoaded();
    auto normalModifier = compound({DM::customImage(normal), DM::customAlternateImage(click)});
    m_stateModifiers[State::Normal] = normalModifier;
    m_stateModifiers[State::Hovered] = compound({DM::customImage(hover), DM::customAlternateImage(click)});
    // Without a disabled picture an earlier Disabled entry stays; if there is none, apply() falls
    // back to Normal. The picture is also the alternate, so both looks match.
    if (disabled)
        m_stateModifiers[State::Disabled] = compound({DM::customImage(disabled), DM::customAlternateImage(disabled)});
    applyDirect(*normalModifier);
}

// The base name "close" loads close, close_hover, close_click and close_disabled, from the main
// bundle's resources when no folder is given. A picture that fails to load becomes std::nullopt.
void HoverCustomButton::setImages(const QString& baseName, const QString& folder)
{
    const QString where = folder.isEmpty() ? platform::Bundle::main().resourcePath() : folder;
    auto load = [&where](const QString& name) -> std::optional<ui::Image> {
        ui::Image image = ui::Image::named(name, where);
        if (!image.isValid())
            return std::nullopt;
        return image;
    };
    setImages(load(baseName), load(baseName + QStringLiteral("_hover")), load(baseName + QStringLiteral("_click")),
        load(baseName + QStringLiteral("_disabled")));
}

void HoverCustomButton::setBackground(
    const ButtonPaintSet& fill, const std::optional<ButtonPaintSet>& border, double borderWidth, double cornerRadius)
{
    // Reads one member of the border set through a member pointer, giving no paint when there is
    // no border at all.
    auto b = [&border](auto member) -> std::optional<ButtonPaintStyle> {
        if (!border)
            return std::nullopt;
        return (*border).*member;
    };
    const auto bState = b(&ButtonPaintSet::state), bHover = b(&ButtonPaintSet::hover);
    const auto bClick = b(&ButtonPaintSet::click), bDisabled = b(&ButtonPaintSet::disabled);
    // The pressed paint falls back to the paint of the same state. With grey for state, blue for
    // hover and no click paint, pressing the button under the pointer keeps it blue, while the
    // Normal entry uses grey for both.
    auto normal = compound({DM::bgCornerRadius(cornerRadius), DM::borderWidth(borderWidth), DM::bgFill(fill.state),
        DM::altBgFill(firstOf(fill.click, fill.state)), DM::border(bState), DM::altBorder(firstOf(bClick, bState))});
    auto hovered = compound({DM::bgCornerRadius(cornerRadius), DM::borderWidth(borderWidth), DM::bgFill(fill.hover),
        DM::altBgFill(firstOf(fill.click, fill.hover)), DM::border(bHover), DM::altBorder(firstOf(bClick, bHover))});
    CustomButtonStyleModifierPtr disabled;
    // The fill alone decides whether there is a Disabled entry; a disabled border without a fill
    // is ignored, and the null pointer leaves the stored entry in place.
    if (fill.disabled)
        disabled = compound({DM::bgCornerRadius(cornerRadius), DM::borderWidth(borderWidth), DM::bgFill(fill.disabled),
            DM::border(bDisabled)});
    setStateModifiers(normal, hovered, disabled);
}

ButtonPaintSet HoverCustomButton::paintsOf(const ColorsSet& colors)
{
    auto paint = [](const std::optional<ui::Color>& c) -> std::optional<ButtonPaintStyle> {
        if (!c)
            return std::nullopt;
        return ButtonPaintStyle::color(*c);
    };
    // Unset colours stay unset, so the fallbacks in setBackground() can still see the gaps.
    return ButtonPaintSet(paint(colors.state), paint(colors.hover), paint(colors.click), paint(colors.disabled));
}

void HoverCustomButton::setBackground(
    const ColorsSet& colors, std::optional<ui::Color> borderColor, double borderWidth, double cornerRadius)
{
    std::optional<ButtonPaintSet> border;
    if (borderColor)
        border = ButtonPaintSet(ButtonPaintStyle::color(*borderColor));
    setBackground(paintsOf(colors), border, borderWidth, cornerRadius);
}

void HoverCustomButton::setBackground(
    const ColorsSet& colors, const std::optional<ColorsSet>& borderColors, double borderWidth, double cornerRadius)
{
    std::optional<ButtonPaintSet> border;
    if (borderColors)
        border = paintsOf(*borderColors);
    setBackground(paintsOf(colors), border, borderWidth, cornerRadius);
}

void HoverCustomButton::setBackground(const ColorsSet& colors, std::optional<ui::Gradient> borderGradient, double angle,
    double borderWidth, double cornerRadius)
{
    // The border set is passed even when borderGradient is empty, unlike the colour overloads,
    // which pass none.
    setBackground(paintsOf(colors), ButtonPaintSet(ButtonPaintStyle::nsGradient(std::move(borderGradient), angle)),
        borderWidth, cornerRadius);
}

void HoverCustomButton::setBackground(std::optional<ui::Gradient> gradient, double angle,
    const std::optional<ColorsSet>& borderColors, double borderWidth, double cornerRadius)
{
    std::optional<ButtonPaintSet> border;
    if (borderColors)
        border = paintsOf(*borderColors);
    setBackground(
        ButtonPaintSet(ButtonPaintStyle::nsGradient(std::move(gradient), angle)), border, borderWidth, cornerRadius);
}

void HoverCustomButton::setBackground(std::optional<ui::Gradient> gradient, double angle,
    std::optional<ui::Gradient> borderGradient, double borderAngle, double borderWidth, double cornerRadius)
{
    setBackground(ButtonPaintSet(ButtonPaintStyle::nsGradient(std::move(gradient), angle)),
        ButtonPaintSet(ButtonPaintStyle::nsGradient(std::move(borderGradient), borderAngle)), borderWidth,
        cornerRadius);
}

void HoverCustomButton::drawBackground(const ui::Rect& rect)
{
    std::optional<ButtonBackgroundDrawer> drawer;
    // Only the pressed flag counts here, not the highlight. Without an alternate drawer a pressed
    // button keeps its normal background, and with neither drawer nothing is drawn.
    if (m_isPressed)
        drawer = style().alternateBackgroundDrawer();
    if (!drawer)
        drawer = style().backgroundDrawer();
    if (drawer)
        drawer->draw(rect);
}

void HoverCustomButton::setEnabled(bool enabled)
{
    const bool before = isEnabled();
    CustomButton::setEnabled(enabled);
    // Compares with what isEnabled() reports after the base call, not with the argument, so a call
    // that changes nothing causes no restyling.
    if (before != isEnabled() && m_isStyleChangeable) {
        setNeedsDisplay(true);
        reapplyCurrentState();
    }
}

void HoverCustomButton::updateTrackingAreas()
{
    CustomButton::updateTrackingAreas();
    // The pointer may already be inside a rebuilt area, so its position is read instead of waiting
    // for an enter event.
    if (isTrackingEnable() && isEnabled())
        updateHoverFromMouse();
}

void HoverCustomButton::mouseEntered(const ui::Event&)
{
    setHovered(true);
}

void HoverCustomButton::mouseExited(const ui::Event&)
{
    setHovered(false);
}

// A press is tracked between the press and its release (the widget keeps the mouse grab), so
// the pressed flag spans the two events; a disabled button tracks nothing.
void HoverCustomButton::mouseDown(const ui::Event& event)
{
    setPressed(true);
    CustomButton::mouseDown(event);
    // Checked after the base call, so it also covers a button that was disabled while the press
    // was being handled.
    if (!isEnabled())
        setPressed(false);
}

void HoverCustomButton::mouseUp(const ui::Event& event)
{
    // The base handles the release while the pressed flag is still on; clearing the flag then
    // reads hover again.
    CustomButton::mouseUp(event);
    setPressed(false);
}

void HoverCustomButton::viewDidHide()
{
    CustomButton::viewDidHide();
    // A button hidden in the middle of a press may not get the release, so the press ends here.
    setPressed(false);
    if (m_resetHoverOnHiding)
        updateHoverFromMouse();
}

void HoverCustomButton::viewDidUnhide()
{
    CustomButton::viewDidUnhide();
    if (m_resetHoverOnHiding) {
        updateHoverFromMouse();
        // Needed even after the line above, because setHovered() returns early when the flag has
        // not changed.
        reapplyCurrentState();
    }
}

void HoverCustomButton::viewDidMoveToWindow()
{
    CustomButton::viewDidMoveToWindow();
    // The old window's signal is dropped before the new one is connected; otherwise the button
    // would still react to a window it has left.
    QObject::disconnect(m_resignKeyConnection);
    m_resignKeyConnection = {};
    setPressed(false);
    if (ui::Window* w = window())
        m_resignKeyConnection = connect(w, &ui::Window::didResignKey, this, &HoverCustomButton::windowDidResignKey);
}

void HoverCustomButton::windowDidResignKey()
{
    // Losing key status does not always end hover: a button whose tracking area is always active
    // keeps it.
    if (!windowAllowsHover())
        setHovered(false);
}

void HoverCustomButton::changeEvent(QEvent* event)
{
    // Windows that are plain widgets tell only through activation changes.
    if (event->type() == QEvent::ActivationChange && !window()) {
        // A button in a ui::Window skips this, since windowDidResignKey() makes the same check
        // there.
        if (!windowAllowsHover())
            setHovered(false);
    }
    CustomButton::changeEvent(event);
}

} // namespace controls
