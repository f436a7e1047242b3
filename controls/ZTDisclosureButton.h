#pragma once

#include <QPointer>

#include <numbers>
#include <optional>

#include "controls/ZTDisclosureButtonConfiguration.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"

// A disclosure arrow that turns between collapsed and expanded. A press turns the arrow with a
// short rotation, sends the action (the receiver already reads the new state) and shows the new
// state's image when the rotation ends; while it turns, presses and changes are ignored.
class ZTDisclosureButton : public ui::View {
    Q_OBJECT
public:
    explicit ZTDisclosureButton(const ui::Rect& frame = ui::Rect(0, 0, 16, 16));
    ~ZTDisclosureButton() override;

    std::optional<ui::Image> collapsedImage() const { return collapsedImage_; }
    void setCollapsedImage(std::optional<ui::Image> image);
    std::optional<ui::Image> expandedImage() const { return expandedImage_; }
    void setExpandedImage(std::optional<ui::Image> image);
    std::optional<ui::Image> collapsedActiveImage() const { return collapsedActiveImage_; }
    void setCollapsedActiveImage(std::optional<ui::Image> image);
    std::optional<ui::Image> expandedActiveImage() const { return expandedActiveImage_; }
    void setExpandedActiveImage(std::optional<ui::Image> image);
    double rotationAngle() const { return rotationAngle_; }
    void setRotationAngle(double radians) { rotationAngle_ = radians; }
    double animationDuration() const { return animationDuration_; }
    void setAnimationDuration(double seconds) { animationDuration_ = seconds; }
    std::optional<ui::Color> contentTintColor() const { return btn_->contentTintColor(); }
    void setContentTintColor(std::optional<ui::Color> color);
    bool isEnabled() const { return btn_->isEnabled(); }
    void setEnabled(bool enabled) { btn_->setEnabled(enabled); }

    ui::ControlStateValue state() const { return mState_; }
    // Expanded exactly for on; no animation, no action.
    void setState(ui::ControlStateValue state);
    bool isExpanded() const { return isExpanded_; }
    // No animation, no action; the state is left as it is.
    void setIsExpanded(bool expanded);
    QObject* target() const { return target_.data(); }
    void setTarget(QObject* target) { target_ = target; }
    void setAction(ui::Action action) { action_ = std::move(action); }

    void configure(const ZTDisclosureButtonConfiguration& configuration);
    void setImages(const ui::Image& collapsed, const ui::Image& expanded);
    // A change from code, without an action; ignored while turning or when unchanged.
    void setExpanded(bool expanded, bool animated);
    // The arrow's press.
    void onBtnPressed();
    // Presses as the arrow does, also while disabled; answers true.
    bool accessibilityPerformPress();
    bool isUserActionPerforming() const { return isUserActionPerforming_; }

    ui::Button* arrow() const { return btn_; }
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

    std::optional<ui::Image> collapsedImage_;
    std::optional<ui::Image> expandedImage_;
    std::optional<ui::Image> collapsedActiveImage_;
    std::optional<ui::Image> expandedActiveImage_;
    double rotationAngle_ = -std::numbers::pi / 2;
    double animationDuration_ = 0.2;
    ui::ControlStateValue mState_ = ui::ControlStateValue::Off;
    bool isExpanded_ = false;
    QPointer<QObject> target_;
    ui::Action action_;
    ui::Button* btn_ = nullptr;
    bool isUserActionPerforming_ = false;
};
