#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "controls/buttons/HoverButtonAppearance.h"
#include "controls/views/ViewWithTrackingAreas.h"
#include "platform/core/ObserverToken.h"
#include "platform/ui/views/Cursor.h"

namespace platform::dispatch {
class Queue;
}

namespace controls {

// A view that acts as a push button with four looks (normal, hovered, pressed, disabled). Its
// appearance object draws it; the button runs actionBlock on a press.
class HoverLayerBasedButton : public ViewWithTrackingAreas {
    Q_OBJECT
public:
    using ButtonState = HoverButtonState;

    explicit HoverLayerBasedButton(const ui::Rect& frame = ui::Rect());
    ~HoverLayerBasedButton() override;

    // Made on first use: the glass look from feature level 27 on, the legacy look before.
    HoverButtonAppearance& buttonAppearance();
    void setButtonAppearance(std::unique_ptr<HoverButtonAppearance> appearance);
    const std::function<void()>& actionBlock() const { return m_actionBlock; }
    void setActionBlock(std::function<void()> block) { m_actionBlock = std::move(block); }
    float disabledStateOpacity() { return buttonAppearance().disabledStateOpacity(); }
    void setDisabledStateOpacity(float opacity) { buttonAppearance().setDisabledStateOpacity(opacity); }

    void apply(const HoverButtonStyle& style, bool animated);

    bool isEnabled() const { return m_isEnabled; }
    virtual void setIsEnabled(bool enabled);
    bool isHovered() const { return m_isHovered; }
    virtual void setIsHovered(bool hovered);
    bool isClicked() const { return m_isClicked; }
    void setIsClicked(bool clicked) { m_isClicked = clicked; }
    bool isEffectivelyVisible() const { return !isHidden() && alphaValue() != 0; }
    bool isPending() const { return m_isPending; }
    void setIsPending(bool pending) { m_isPending = pending; }
    const platform::ObserverToken& keyWindowObserver() const { return m_keyWindowObserver; }
    void removeKeyWindowObserver();
    const std::optional<ui::Cursor>& useCursor() const { return m_useCursor; }
    void setUseCursor(std::optional<ui::Cursor> cursor);

    ButtonState state() const;
    // Presses closer together than the action's run plus 0.2 s are dropped.
    virtual void performActionIfPossible();
    // The queue that runs the press and clears the pending flag (tests drive a manual one).
    void setActionQueue(platform::dispatch::Queue* queue) { m_queue = queue; }

    void layout() override;
    void viewDidChangeEffectiveAppearance() override;
    void viewDidHide() override;
    void viewDidUnhide() override;
    void viewDidMoveToWindow() override;
    bool isAccessibilityElement() const override { return true; }
    ui::Rect accessibilityFrame() const override;
    bool accessibilityPerformPress() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void resetCursorRects() override;

    static constexpr double kPressInterval = 0.2;

private:
    void installAppearanceIfNeeded();
    void refresh();
    platform::dispatch::Queue& queue() const;

    std::unique_ptr<HoverButtonAppearance> m_buttonAppearance;
    std::function<void()> m_actionBlock;
    bool m_isAppearanceInstalled = false;
    bool m_isEnabled = true;
    bool m_isHovered = false;
    bool m_isClicked = false;
    platform::ObserverToken m_keyWindowObserver;
    bool m_isPending = false;
    std::optional<ui::Cursor> m_useCursor;
    platform::dispatch::Queue* m_queue = nullptr;
};

} // namespace controls
