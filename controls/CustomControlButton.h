#pragma once

#include <memory>

#include "platform/ui/Button.h"

// A title-bar button of WindowWithCustomControls: one image while the pointer is outside,
// another while it hovers.
class CustomControlButton : public ui::Button {
    Q_OBJECT
public:
    explicit CustomControlButton(const ui::Rect& frame = ui::Rect());

    const ui::Image& mainImage() const { return mainImage_; }
    void setMainImage(const ui::Image& image);
    const ui::Image& hoveredImage() const { return hoveredImage_; }
    void setHoveredImage(const ui::Image& image);
    bool isHovered() const { return isHovered_; }

    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseDown(const ui::Event& event) override;
    // Drags never start anything here.
    void mouseDragged(const ui::Event&) override {}

private:
    void showImage();

    ui::Image mainImage_;
    ui::Image hoveredImage_;
    bool isHovered_ = false;
    std::shared_ptr<ui::TrackingArea> trackingArea_;
};
