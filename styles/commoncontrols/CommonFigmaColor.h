#pragma once

#include <cstddef>
#include <functional>

#include "styles/ZTFigmaStyles/FigmaColor.h"
#include "styles/commoncontrols/ZTCommonCocoaControls_FigmaColor.h"

// A shared-window token in the palette of one appearance.
class CommonFigmaColor : public ZTFigmaStyles::FigmaColor {
public:
    constexpr CommonFigmaColor(ZTCommonCocoaControls_FigmaColor color,
                               ZTCommonCocoaControlsFigmaAppearance appearance = ZTCommonCocoaControlsFigmaAppearance::VL)
        : color_(color), appearance_(appearance) {}

    constexpr ZTCommonCocoaControls_FigmaColor token() const { return color_; }
    constexpr ZTCommonCocoaControlsFigmaAppearance appearance() const { return appearance_; }
    // The token in its appearance's palette; an appearance outside the five reads as VL.
    ui::Color color() const override { return ZTCommonCocoaControlsPalette::color(color_, appearance_); }

    friend constexpr bool operator==(const CommonFigmaColor& a, const CommonFigmaColor& b)
    {
        return a.color_ == b.color_ && a.appearance_ == b.appearance_;
    }

private:
    ZTCommonCocoaControls_FigmaColor color_;
    ZTCommonCocoaControlsFigmaAppearance appearance_;
};

template <>
struct std::hash<CommonFigmaColor> {
    std::size_t operator()(const CommonFigmaColor& c) const noexcept
    {
        return std::hash<int>()(int(c.token()) * 8 + int(c.appearance()));
    }
};
