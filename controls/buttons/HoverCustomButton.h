#pragma once

#include <QMetaObject>

#include <map>
#include <optional>

#include "controls/buttons/ButtonPaintSet.h"
#include "controls/buttons/ColorsSet.h"
#include "controls/buttons/CustomButton.h"
#include "platform/ui/drawing/Gradient.h"
#include "platform/ui/drawing/Image.h"

namespace controls {

// A styled button whose look follows its state: one modifier each for normal, hovered and
// disabled; the alternate background, title and image while pressed. Hover follows the pointer
// while the button's window is key, and is cleared when that window resigns key; with tracking
// options that are always active (a panel that never takes focus) it follows the pointer in any
// shown window.
class HoverCustomButton : public CustomButton {
    Q_OBJECT
public:
    enum class State { Normal, Hovered, Disabled };
    struct ImagesSet {
        std::optional<ui::Image> image;
        std::optional<ui::Image> hoverImage;
        std::optional<ui::Image> alternativeImage;
    };

    explicit HoverCustomButton(const ui::Rect& frame = ui::Rect(0, 0, 80, 24), Origin origin = Origin::Code);
    ~HoverCustomButton() override;

    const std::map<State, CustomButtonStyleModifierPtr>& stateModifiers() const { return m_stateModifiers; }
    bool isStyleChangeable() const { return m_isStyleChangeable; }
    void setStyleChangeable(bool on);
    bool isHovered() const { return m_isHovered; }
    void setHovered(bool on);
    bool resetHoverOnHiding() const { return m_resetHoverOnHiding; }
    void setResetHoverOnHiding(bool on) { m_resetHoverOnHiding = on; }
    bool isPressed() const { return m_isPressed; }
    void setPressed(bool on);

    // The hover test: pointer over the view, window key (or merely shown, where the tracking
    // options make the area always active), view not hidden.
    void updateHoverFromMouse();
    // The alternate title and image also show while a press over the button is held, whatever
    // the button type.
    bool showsAlternateContent() const override;
    // Disabled first, then hovered (flag, or pointer over the view in the key window), else normal.
    State currentState() const;
    // The state's modifier (else the normal one, else the class default), pushed and shown.
    void apply(State state);
    using CustomButton::apply;
    // Each given modifier replaces its state's entry; then the current state is shown again.
    void setStateModifiers(CustomButtonStyleModifierPtr normal, CustomButtonStyleModifierPtr hovered,
        CustomButtonStyleModifierPtr disabled);
    // Per-state modifiers a subclass gives at load; the base gives none.
    virtual CustomButtonStyleModifierPtr defaultModifier(State state) const;
    using CustomButton::defaultModifier;

    void set(const ImagesSet& imagesSet);
    void setWithImage(
        std::optional<ui::Image> image, std::optional<ui::Image> hoverImage, std::optional<ui::Image> alternativeImage);
    void setImages(std::optional<ui::Image> normal, std::optional<ui::Image> hover, std::optional<ui::Image> click,
        std::optional<ui::Image> disabled);
    // N, N_click, N_hover and N_disabled from folder (default: the main bundle's resources).
    void setImages(const QString& baseName, const QString& folder = QString());

    void setBackground(const ButtonPaintSet& fill, const std::optional<ButtonPaintSet>& border, double borderWidth,
        double cornerRadius);
    void setBackground(
        const ColorsSet& colors, std::optional<ui::Color> borderColor, double borderWidth, double cornerRadius);
    void setBackground(
        const ColorsSet& colors, const std::optional<ColorsSet>& borderColors, double borderWidth, double cornerRadius);
    void setBackground(const ColorsSet& colors, std::optional<ui::Gradient> borderGradient, double angle,
        double borderWidth, double cornerRadius);
    void setBackground(std::optional<ui::Gradient> gradient, double angle, const std::optional<ColorsSet>& borderColors,
        double borderWidth, double cornerRadius);
    void setBackground(std::optional<ui::Gradient> gradient, double angle, std::optional<ui::Gradient> borderGradient,
        double borderAngle, double borderWidth, double cornerRadius);

    void loadStyleFromButton() override;
    void drawBackground(const ui::Rect& rect) override;
    bool isEnabled() const override { return CustomButton::isEnabled(); }
    void setEnabled(bool enabled) override;

    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void viewDidMoveToWindow() override;
    void viewDidHide() override;
    void viewDidUnhide() override;
    void windowDidResignKey();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Whether the window lets the button hover, as its tracking options say.
    bool windowAllowsHover() const;
    void reapplyCurrentState() { apply(currentState()); }
    void applyDirect(const CustomButtonStyleModifier& modifier);
    static ButtonPaintSet paintsOf(const ColorsSet& colors);

    std::map<State, CustomButtonStyleModifierPtr> m_stateModifiers;
    bool m_didRunHoverCommonInit = false;
    bool m_isStyleChangeable = true;
    bool m_isHovered = false;
    bool m_resetHoverOnHiding = false;
    bool m_isPressed = false;
    QMetaObject::Connection m_resignKeyConnection;
};

} // namespace controls
