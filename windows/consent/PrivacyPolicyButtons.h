#pragma once

#include "controls/buttons/HoverCustomButton.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsFigmaAppearance.h"

namespace windows {

// A consent-window button: its font, margins, radius and border come with the class; its
// colours per state from the palette of its appearance.
class PrivacyPolicyButton : public controls::HoverCustomButton {
    Q_OBJECT
public:
    explicit PrivacyPolicyButton(const ui::Rect& frame = ui::Rect(0, 0, 120, 36)) : controls::HoverCustomButton(frame)
    {
        // The style draws the whole face.
        setBordered(false);
        setAlignment(ui::TextAlignment::Center);
    }

    styles::ZTCommonCocoaControlsFigmaAppearance ztAppearance() const { return m_appearance; }
    // Rebuilds the state looks.
    void setZtAppearance(styles::ZTCommonCocoaControlsFigmaAppearance appearance);

protected:
    struct Tokens {
        int textState, textDisabled, bgState, bgHover, bgClick, bgDisabled, strokeState, strokeDisabled;
    };
    virtual Tokens tokens() const = 0;
    virtual double cornerRadius() const = 0;
    virtual bool keepsAlphaWhenDisabled() const = 0;
    using controls::HoverCustomButton::defaultModifier;
    controls::CustomButtonStyleModifierPtr defaultModifier() const override;

private:
    styles::ZTCommonCocoaControlsFigmaAppearance m_appearance = styles::ZTCommonCocoaControlsFigmaAppearance::VL;
};

// Accept.
class PrivacyPolicyPrimaryButton : public PrivacyPolicyButton {
    Q_OBJECT
public:
    using PrivacyPolicyButton::PrivacyPolicyButton;

protected:
    Tokens tokens() const override;
    double cornerRadius() const override { return 8; }
    bool keepsAlphaWhenDisabled() const override { return true; }
};

// Quit App.
class PrivacyPolicySecondaryButton : public PrivacyPolicyButton {
    Q_OBJECT
public:
    using PrivacyPolicyButton::PrivacyPolicyButton;

protected:
    Tokens tokens() const override;
    double cornerRadius() const override { return 10; }
    bool keepsAlphaWhenDisabled() const override { return false; }
};

} // namespace windows
