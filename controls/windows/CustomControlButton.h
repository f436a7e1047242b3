#pragma once

#include <memory>

#include "platform/ui/controls/Button.h"

namespace controls {

// A title-bar button of WindowWithCustomControls: one image while the pointer is outside,
// another while it hovers.
class CustomControlButton : public ui::Button {
    Q_OBJECT
public:
    explicit CustomControlButton(const ui::Rect& frame = ui::Rect());

    const ui::Image& mainImage() const { return m_mainImage; }
    void setMainImage(const ui::Image& image);
    const ui::Image& hoveredImage() const { return m_hoveredImage; }
    void setHoveredImage(const ui::Image& image);
    bool isHovered() const { return m_isHovered; }

    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseDown(const ui::Event& event) override;
    // Drags never start anything here.
    void mouseDragged(const ui::Event&) override {}

private:
    void showImage();

    ui::Image m_mainImage;
    ui::Image m_hoveredImage;
    bool m_isHovered = false;
    std::shared_ptr<ui::TrackingArea> m_trackingArea;
};

} // namespace controls
