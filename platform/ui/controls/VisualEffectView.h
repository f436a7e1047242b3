/*
 * Declares a view whose look is set through a few properties and painted as one fill. Each setter
 * stores its value and then asks for a redraw, so a change shows at the next paint without further
 * calls. The drawing code reads the stored values at that time and caches no colour.
 */
#pragma once

#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/View.h"

namespace ui {

enum class VisualEffectMaterial {
    Titlebar,
    Selection,
    Menu,
    Popover,
    Sidebar,
    HeaderView,
    Sheet,
    WindowBackground,
    HUDWindow,
    FullScreenUI,
    ToolTip,
    ContentBackground,
    UnderWindowBackground,
    UnderPageBackground
};
enum class VisualEffectBlendingMode { BehindWindow, WithinWindow };
enum class VisualEffectState { FollowsWindowActiveState, Active, Inactive };

// Stands in for the platform's blur: a translucent fill in the material's colour (there is no
// blur of what lies behind a window here).
class VisualEffectView : public View {
    Q_OBJECT
public:
    explicit VisualEffectView(const Rect& frame = Rect());
    ~VisualEffectView() override;

    VisualEffectMaterial material() const { return m_material; }
    // There is no comparison with the old value, so setting the same material again still requests
    // a redraw.
    void setMaterial(VisualEffectMaterial m)
    {
        m_material = m;
        setNeedsDisplay();
    }
    VisualEffectBlendingMode blendingMode() const { return m_blending; }
    void setBlendingMode(VisualEffectBlendingMode b)
    {
        m_blending = b;
        setNeedsDisplay();
    }
    VisualEffectState state() const { return m_state; }
    void setState(VisualEffectState s)
    {
        m_state = s;
        setNeedsDisplay();
    }
    bool isEmphasized() const { return m_emphasized; }
    void setEmphasized(bool on)
    {
        m_emphasized = on;
        setNeedsDisplay();
    }
    double cornerRadius() const { return m_radius; }
    void setCornerRadius(double r)
    {
        m_radius = r;
        setNeedsDisplay();
    }

    // The fill drawn for the material.
    Color fillColor() const;
    // Fills the whole bounds whatever dirty rectangle is passed in.
    void drawRect(const Rect& dirtyRect) override;

private:
    // With this default, fillColor takes its default branch: the window background colour at 0.9
    // alpha.
    VisualEffectMaterial m_material = VisualEffectMaterial::WindowBackground;
    VisualEffectBlendingMode m_blending = VisualEffectBlendingMode::BehindWindow;
    VisualEffectState m_state = VisualEffectState::FollowsWindowActiveState;
    bool m_emphasized = false;
    // Used for both axes of every corner; 0 gives square corners.
    double m_radius = 0;
};

} // namespace ui
