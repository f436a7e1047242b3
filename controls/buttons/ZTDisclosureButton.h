#pragma once

#include <QPointer>

#include <numbers>
#include <optional>

#include "controls/buttons/ZTDisclosureButtonConfiguration.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/views/View.h"

namespace controls {

// A disclosure arrow that turns between collapsed and expanded. A press turns the arrow with a
// short rotation, sends the action (the receiver already reads the new state) and shows the new
// state's image when the rotation ends; while it turns, presses and changes are ignored.
class ZTDisclosureButton : public ui::View {
    Q_OBJECT
public:
    explicit ZTDisclosureButton(const ui::Rect& frame = ui::Rect(0, 0, 16, 16));
    ~ZTDisclosureButton() override;

    std::optional<ui::Image> collapsedImage() const { return m_collapsedImage; }
    void setCollapsedImage(std::optional<ui::Image> image);
    std::optional<ui::Image> expandedImage() const { return m_expandedImage; }
    void setExpandedImage(std::optional<ui::Image> image);
    std::optional<ui::Image> collapsedActiveImage() const { return m_collapsedActiveImage; }
    void setCollapsedActiveImage(std::optional<ui::Image> image);
    std::optional<ui::Image> expandedActiveImage() const { return m_expandedActiveImage; }
    void setExpandedActiveImage(std::optional<ui::Image> image);
    double rotationAngle() const { return m_rotationAngle; }
    void setRotationAngle(double radians) { m_rotationAngle = radians; }
    double animationDuration() const { return m_animationDuration; }
    void setAnimationDuration(double seconds) { m_animationDuration = seconds; }
    std::optional<ui::Color> contentTintColor() const { return m_btn->contentTintColor(); }
    void setContentTintColor(std::optional<ui::Color> color);
    bool isEnabled() const { return m_btn->isEnabled(); }
    void setEnabled(bool enabled) { m_btn->setEnabled(enabled); }

    ui::ControlStateValue state() const { return m_mState; }
    // Expanded exactly for on; no animation, no action.
    void setState(ui::ControlStateValue state);
    bool isExpanded() const { return m_isExpanded; }
    // No animation, no action; the state is left as it is.
    void setIsExpanded(bool expanded);
    QObject* target() const { return m_target.data(); }
    void setTarget(QObject* target) { m_target = target; }
    void setAction(ui::Action action) { m_action = std::move(action); }

    void configure(const ZTDisclosureButtonConfiguration& configuration);
    void setImages(const ui::Image& collapsed, const ui::Image& expanded);
    // A change from code, without an action; ignored while turning or when unchanged.
    void setExpanded(bool expanded, bool animated);
    // The arrow's press.
    void onBtnPressed();
    // Presses as the arrow does, also while disabled; answers true.
    bool accessibilityPerformPress();
    bool isUserActionPerforming() const { return m_isUserActionPerforming; }

    ui::Button* arrow() const { return m_btn; }
    // The image the arrow should show for a state now.
    std::optional<ui::Image> imageForState(bool expanded) const;

    void viewDidMoveToWindow() override;
    ui::Rect accessibilityFrame() const override;

private:
    void setupButton();
    void applyTransform();
    void animateRotation(bool toExpanded, bool animated);
    void animationDidStop();
    void showImage(bool expanded);

    std::optional<ui::Image> m_collapsedImage;
    std::optional<ui::Image> m_expandedImage;
    std::optional<ui::Image> m_collapsedActiveImage;
    std::optional<ui::Image> m_expandedActiveImage;
    double m_rotationAngle = -std::numbers::pi / 2;
    double m_animationDuration = 0.2;
    ui::ControlStateValue m_mState = ui::ControlStateValue::Off;
    bool m_isExpanded = false;
    QPointer<QObject> m_target;
    ui::Action m_action;
    ui::Button* m_btn = nullptr;
    bool m_isUserActionPerforming = false;
};

} // namespace controls
