#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/controls/TextField.h"

namespace ui {
class TrackingArea;
}

namespace foundation {
class AttributedStringGenerator;
}

namespace app {

// A text field that acts like a link: it takes its hovered style while the pointer is over it
// (and, with a resting origin, lifts itself by one point), and sends its action on the press.
class ClickableTextfield : public ui::TextField {
    Q_OBJECT
public:
    explicit ClickableTextfield(const ui::Rect& frame = ui::Rect(0, 0, 120, 17));
    ~ClickableTextfield() override;

    bool isTrackingEnabled() const { return m_trackingEnabled; }
    void setTrackingEnabled(bool on) { m_trackingEnabled = on; }
    bool isDisabled() const { return m_disabled; }
    void setDisabled(bool on) { m_disabled = on; }
    bool isHovered() const { return m_hovered; }

    const std::shared_ptr<foundation::AttributedStringGenerator>& mainStyle() const { return m_mainStyle; }
    void setMainStyle(std::shared_ptr<foundation::AttributedStringGenerator> style) { m_mainStyle = std::move(style); }
    const std::shared_ptr<foundation::AttributedStringGenerator>& hoveredStyle() const { return m_hoveredStyle; }
    void setHoveredStyle(std::shared_ptr<foundation::AttributedStringGenerator> style)
    {
        m_hoveredStyle = std::move(style);
    }
    // The style that applies now: the hovered one while hovered.
    std::shared_ptr<foundation::AttributedStringGenerator> currentStyle() const;

    std::optional<double> originY() const { return m_originY; }
    void setOriginY(std::optional<double> y) { m_originY = y; }

    void setClickAction(std::function<void()> action) { m_clickAction = std::move(action); }

    // The plain text, shown through the current style.
    void setText(const QString& text);
    QString text() const { return m_text; }
    void updateStyle();

    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseMoved(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    void mouseDown(const ui::Event& event) override;
    void setHiddenState(bool hidden);
    void updateTrackingAreas() override;

private:
    void createTrackingArea();

    std::shared_ptr<ui::TrackingArea> m_trackingArea;
    bool m_trackingEnabled = true;
    bool m_disabled = false;
    bool m_hovered = false;
    std::shared_ptr<foundation::AttributedStringGenerator> m_mainStyle;
    std::shared_ptr<foundation::AttributedStringGenerator> m_hoveredStyle;
    std::optional<double> m_originY;
    std::function<void()> m_clickAction;
    QString m_text;
};

} // namespace app
