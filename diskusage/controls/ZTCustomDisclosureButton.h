#pragma once

#include <optional>

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ControlState.h"
#include "platform/ui/controls/TargetAction.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/views/View.h"

namespace diskusage {

// A disclosure triangle: a press flips it and turns its picture a quarter turn in 0.2 s; at the
// end of each turn it settles on the state its owner last asked for.
class ZTCustomDisclosureButton : public ui::View {
    Q_OBJECT
public:
    static constexpr double kTurnDuration = 0.2;

    explicit ZTCustomDisclosureButton(const ui::Rect& frame = ui::Rect(0, 0, 16, 16));

    ui::Button* btn() const { return m_btn; }
    bool enabled() const { return m_btn->isEnabled(); }
    void setEnabled(bool on) { m_btn->setEnabled(on); }
    ui::ControlStateValue state() const { return m_mState; }
    void setState(ui::ControlStateValue state);
    // Sent on each press with the button as sender.
    void setAction(ui::Action action) { m_action = std::move(action); }

    void setImages(std::optional<ui::Image> collapsed, std::optional<ui::Image> activeCollapsed,
        std::optional<ui::Image> expanded, std::optional<ui::Image> activeExpanded);
    bool isExpanded() const { return m_isExpanded; }
    void setIsExpanded(bool expanded);
    void setIsExpandedAnimate(bool expanded);
    std::optional<bool> actualIsExpandedValue() const { return m_actualIsExpandedValue; }
    bool isUserActionPerforming() const { return m_isUserActionPerforming; }

    void onBtnPressed();
    void animationDidStop();

private:
    void setupButton();
    void update(bool expanded, bool animated);
    void redrawUnlessBusy();

    ui::Button* m_btn;
    ui::ControlStateValue m_mState = ui::ControlStateValue::Off;
    ui::Action m_action;
    std::optional<ui::Image> m_colapsedImg;
    std::optional<ui::Image> m_activeCollapsedImg;
    std::optional<ui::Image> m_expandedImge;
    std::optional<ui::Image> m_activeExpandedImg;
    bool m_isExpanded = false;
    bool m_ignoreUpdate = false;
    std::optional<bool> m_actualIsExpandedValue;
    bool m_isUserActionPerforming = false;
};

} // namespace diskusage
