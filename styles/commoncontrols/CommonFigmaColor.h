/*
 * Pairs a colour token with an appearance and looks the colour up in the palette each time color()
 * is called. Equality and hash both use the token and the appearance, so values can serve as keys
 * in unordered containers.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "styles/commoncontrols/ZTCommonCocoaControls_FigmaColor.h"
#include "styles/sharedstyles/FigmaColor.h"

namespace styles {

// A shared-window token in the palette of one appearance.
class CommonFigmaColor : public ZTFigmaStyles::FigmaColor {
public:
    // Not explicit, so a bare token converts to a colour in the VL palette.
    constexpr CommonFigmaColor(ZTCommonCocoaControls_FigmaColor color,
        ZTCommonCocoaControlsFigmaAppearance appearance = ZTCommonCocoaControlsFigmaAppearance::VL)
        : m_color(color), m_appearance(appearance)
    {
    }

    constexpr ZTCommonCocoaControls_FigmaColor token() const { return m_color; }
    constexpr ZTCommonCocoaControlsFigmaAppearance appearance() const { return m_appearance; }
    // The token in its appearance's palette; an appearance outside the five reads as VL.
    ui::Color color() const override { return ZTCommonCocoaControlsPalette::color(m_color, m_appearance); }

    friend constexpr bool operator==(const CommonFigmaColor& a, const CommonFigmaColor& b)
    {
        return a.m_color == b.m_color && a.m_appearance == b.m_appearance;
    }

private:
    ZTCommonCocoaControls_FigmaColor m_color;
    ZTCommonCocoaControlsFigmaAppearance m_appearance;
};

} // namespace styles

template <>
struct std::hash<styles::CommonFigmaColor> {
    std::size_t operator()(const styles::CommonFigmaColor& c) const noexcept
    {
        // The five appearances are 0 to 4 and so fit below the factor 8: token 2 in VL gives 2 * 8
        // + 4 = 20, which no other token shares.
        return std::hash<int>()(int(c.token()) * 8 + int(c.appearance()));
    }
};
