#pragma once

#include <QPointer>

#include "controls/buttons/HoverButtonAppearance.h"
#include "controls/fx/GlassEffectView.h"
#include "controls/views/NSUnsmoothableImageView.h"
#include "platform/ui/drawing/Color.h"

namespace controls {

// A pill of glass with an icon on top, tinted per state and springing larger while pressed.
class GlassPillAppearance : public HoverButtonAppearance {
public:
    GlassPillAppearance();
    ~GlassPillAppearance() override;

    void install(ui::View* button) override;
    void apply(const HoverButtonStyle& style) override;
    void update(HoverButtonState state, bool animated) override;
    void layout(const ui::Rect& bounds) override;
    float disabledStateOpacity() const override { return m_disabledStateOpacity; }
    void setDisabledStateOpacity(float opacity) override { m_disabledStateOpacity = opacity; }

    GlassEffectView* glassView() const { return m_glassView.data(); }
    NSUnsmoothableImageView* iconView() const { return m_iconView.data(); }
    const std::optional<GlassTintSet>& tints() const { return m_tints; }
    HoverButtonState lastState() const { return m_lastState; }

    // Frames the press animation moves to: 1.11 times the bounds about their centre when pressed.
    static ui::Rect pressedRect(const ui::Rect& rect, bool pressed);

private:
    void runPressAnimation(bool pressed);

    // Owned by the button once installed; held weakly here.
    QPointer<GlassEffectView> m_glassView;
    QPointer<NSUnsmoothableImageView> m_iconView;
    QPointer<ui::View> m_button;
    std::optional<GlassTintSet> m_tints;
    ui::Color m_iconColor;
    HoverButtonState m_lastState = HoverButtonState::none;
    float m_disabledStateOpacity = 1.0f;
};

} // namespace controls
