/*
 * Turns colour tokens into style modifiers for two kinds of privacy policy button. The base class
 * does all the building: defaultModifier gives the parts that do not depend on state, and
 * setZtAppearance gives the colours for each state. The primary and secondary buttons differ here
 * only in the tokens they return, which setZtAppearance reads each time it runs.
 */
#include "windows/consent/PrivacyPolicyButtons.h"

#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "styles/commoncontrols/CommonFigmaColor.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsFigmaTextStyle.h"
#include "styles/sharedstyles/FigmaButtonStyle.h"

using namespace controls;
using namespace styles;

namespace windows {

namespace {

using Token = ZTCommonCocoaControls_FigmaColor;
using Mod = CustomButtonStyleDefaultModifier;

// Tokens travel as plain ints and are turned back into the enum here, so the int must come from a
// Token value.
ui::Color colorOf(int token, ZTCommonCocoaControlsFigmaAppearance appearance)
{
    return CommonFigmaColor(Token(token), appearance).color();
}

} // namespace

CustomButtonStyleModifierPtr PrivacyPolicyButton::defaultModifier() const
{
    std::vector<CustomButtonStyleModifierPtr> entries;
    entries.push_back(std::make_shared<CompoundCustomButtonStyleModifier>(
        ZTFigmaStyles::FigmaButtonStyle::apply(ZTCommonCocoaControlsFigmaTextStyle(
            ZTCommonCocoaControlsFigmaTextStyle::popups_privacy_policy_buttons_body3))));
    entries.push_back(Mod::textMargin(5.0, 5.0).shared());
    entries.push_back(Mod::baseLineOffset(1.5f).shared());
    // An alpha of 1.0 leaves the disabled look to the disabled colour tokens, with no extra
    // fading.
    if (keepsAlphaWhenDisabled())
        entries.push_back(Mod::alphaValueForDisabledState(1.0).shared());
    entries.push_back(Mod::borderWidth(0.5).shared());
    entries.push_back(Mod::bgCornerRadius(cornerRadius()).shared());
    return std::make_shared<CompoundCustomButtonStyleModifier>(std::move(entries));
}

// Colours are resolved during this call and stored in the modifiers, so a change of appearance
// needs another call. It relies on the subclass's tokens(), which cannot be reached while the base
// constructor is still running.
void PrivacyPolicyButton::setZtAppearance(ZTCommonCocoaControlsFigmaAppearance appearance)
{
    m_appearance = appearance;
    const Tokens t = tokens();
    const auto paint = [&](int token) { return ButtonPaintStyle::color(colorOf(token, appearance)); };
    // Both lambdas capture locals by reference, which works because they are used only before this
    // method returns. The modifiers they build hold finished colours and no reference to t.
    const auto state = [&](int text, int bg, int stroke, bool pressed) {
        std::vector<CustomButtonStyleModifierPtr> m{Mod::textColor(colorOf(text, appearance)).shared(),
            Mod::bgFill(paint(bg)).shared(), Mod::border(paint(stroke)).shared()};
        // The pressed look changes the fill to bgClick but keeps the normal stroke.
        if (pressed) {
            m.push_back(Mod::altBgFill(paint(t.bgClick)).shared());
            m.push_back(Mod::altBorder(paint(t.strokeState)).shared());
        }
        return std::make_shared<CompoundCustomButtonStyleModifier>(std::move(m));
    };
    // The first two sets differ only in their resting fill, bgState or bgHover, and share one
    // pressed look. The disabled set has no pressed look.
    setStateModifiers(state(t.textState, t.bgState, t.strokeState, true),
        state(t.textState, t.bgHover, t.strokeState, true),
        state(t.textDisabled, t.bgDisabled, t.strokeDisabled, false));
}

// Values are matched to the fields of Tokens by position: two for text, four for background, two
// for stroke. All are ints, so two swapped lines would still compile and show up only as wrong
// colours.
PrivacyPolicyButton::Tokens PrivacyPolicyPrimaryButton::tokens() const
{
    return {int(Token::var_popups_privacy_policy_buttons_txt_main_state),
        int(Token::var_popups_privacy_policy_buttons_txt_main_disabled),
        int(Token::var_popups_privacy_policy_buttons_main_bg_state),
        int(Token::var_popups_privacy_policy_buttons_main_bg_hover),
        int(Token::var_popups_privacy_policy_buttons_main_bg_click),
        int(Token::var_popups_privacy_policy_buttons_main_bg_disabled),
        int(Token::var_popups_privacy_policy_buttons_main_stroke_state),
        int(Token::var_popups_privacy_policy_buttons_main_stroke_disabled)};
}

// Must keep the same order as the primary button's list, as both fill the same struct.
PrivacyPolicyButton::Tokens PrivacyPolicySecondaryButton::tokens() const
{
    return {int(Token::var_popups_privacy_policy_buttons_txt_second_state),
        int(Token::var_popups_privacy_policy_buttons_txt_second_disabled),
        int(Token::var_popups_privacy_policy_buttons_second_bg_state),
        int(Token::var_popups_privacy_policy_buttons_second_bg_hover),
        int(Token::var_popups_privacy_policy_buttons_second_bg_click),
        int(Token::var_popups_privacy_policy_buttons_second_bg_disabled),
        int(Token::var_popups_privacy_policy_buttons_second_stroke_state),
        int(Token::var_popups_privacy_policy_buttons_second_stroke_disabled)};
}

} // namespace windows
