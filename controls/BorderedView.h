/*
 * Declares a view whose colours are optional, where an empty one skips its layer. All colours
 * start empty, so a new view paints nothing of its own.
 */
#pragma once

#include <optional>

#include "platform/ui/Color.h"
#include "platform/ui/View.h"

// A square background behind a rounded, filled and stroked outline. Every setter redraws.
class BorderedView : public ui::View {
    Q_OBJECT
public:
    explicit BorderedView(const ui::Rect& frame = ui::Rect());

    std::optional<ui::Color> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<ui::Color> color);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    std::optional<ui::Color> borderColor() const { return borderColor_; }
    void setBorderColor(std::optional<ui::Color> color);
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);
    std::optional<ui::Color> fillColor() const { return fillColor_; }
    void setFillColor(std::optional<ui::Color> color);

    void drawRect(const ui::Rect& dirtyRect) override;

private:
    // Covers the full bounds, so it also shows in the corners outside the rounded outline.
    std::optional<ui::Color> backgroundColor_;
    double cornerRadius_ = 0;
    std::optional<ui::Color> borderColor_;
    // Insets the filled shape even when no border colour is set.
    double borderWidth_ = 0;
    std::optional<ui::Color> fillColor_;
};
