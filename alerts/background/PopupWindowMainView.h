#pragma once

#include <optional>

#include "controls/views/NSViewWindowDraggable.h"
#include "platform/ui/drawing/Color.h"

namespace alerts {

// The rounded background of the popup-style windows: a fill, an optional header band, and a
// solid border (the layer's) and/or a radial-gradient border, following the appearance. The
// window can be dragged by it.
class PopupWindowMainView : public controls::NSViewWindowDraggable {
    Q_OBJECT
public:
    struct PopupGradientBorderConfig {
        ui::Color firstColor;
        ui::Color secondColor;
        double lineWidth = 1;
    };

    explicit PopupWindowMainView(const ui::Rect& frame = ui::Rect());

    double headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(double height);
    bool drawHeader() const { return m_drawHeader; }
    void setDrawHeader(bool on);
    const ui::Color& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const ui::Color& color);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    const std::optional<PopupGradientBorderConfig>& gradientBorderConfig() const { return m_gradientBorderConfig; }
    void setGradientBorderConfig(std::optional<PopupGradientBorderConfig> config);
    const std::optional<ui::Color>& solidBorder() const { return m_solidBorder; }
    void setSolidBorder(std::optional<ui::Color> color);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);

    // The layer's border: the solid colour under the application's appearance, and the width.
    void applySolidBorder();
    void updateBorderColor() { applySolidBorder(); }

    void viewDidChangeEffectiveAppearance() override;
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    double m_headerHeight = 48;
    bool m_drawHeader = true;
    ui::Color m_backgroundColor;
    double m_cornerRadius = 12;
    std::optional<PopupGradientBorderConfig> m_gradientBorderConfig;
    std::optional<ui::Color> m_solidBorder;
    double m_borderWidth = 0.5;
};

} // namespace alerts
