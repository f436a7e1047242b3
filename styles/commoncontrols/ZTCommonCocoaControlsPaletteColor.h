/*
 * Fixes the appearance as a template argument, so that each palette is a colour type of its own
 * and an object stores just its token. Name, fallback and colour queries pass that token and the
 * appearance A on to ZTCommonCocoaControlsPalette. The aliases at the end name one type for each
 * of the five appearances. Through the FigmaColor base, callers can use a colour without knowing
 * its palette.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "styles/commoncontrols/ZTCommonCocoaControls_FigmaColor.h"
#include "styles/sharedstyles/FigmaColor.h"

namespace styles {

// One shared-window palette: the tokens at their positions, coloured for one appearance.
template <ZTCommonCocoaControlsFigmaAppearance A>
class ZTCommonCocoaControlsPaletteColor : public ZTFigmaStyles::FigmaColor {
public:
    // Lets generic code read the palette from the type, without an object.
    static constexpr ZTCommonCocoaControlsFigmaAppearance appearance = A;

    // Not explicit, so a bare token converts to this palette's colour.
    constexpr ZTCommonCocoaControlsPaletteColor(ZTCommonCocoaControls_FigmaColor token) : m_token(token) {}
    // A position of the table gives its case; anything else none.
    static std::optional<ZTCommonCocoaControlsPaletteColor> fromRawValue(long long raw)
    {
        // The table lookup decides which numbers are valid, so no range is repeated here.
        if (auto token = ZTCommonCocoaControlsPalette::tokenAtPosition(raw))
            return ZTCommonCocoaControlsPaletteColor(*token);
        return std::nullopt;
    }

    constexpr ZTCommonCocoaControls_FigmaColor token() const { return m_token; }
    constexpr int rawValue() const { return int(m_token); }
    QString assetName() const { return ZTCommonCocoaControlsPalette::assetName(m_token, A); }
    QString fallback() const { return ZTCommonCocoaControlsPalette::fallback(m_token, A); }
    ui::Color color() const override { return ZTCommonCocoaControlsPalette::color(m_token, A); }

    // Both operands belong to the same palette, so comparing the tokens is enough.
    friend constexpr bool operator==(
        const ZTCommonCocoaControlsPaletteColor& a, const ZTCommonCocoaControlsPaletteColor& b)
    {
        return a.m_token == b.m_token;
    }

private:
    ZTCommonCocoaControls_FigmaColor m_token;
};

using ZTCommonCocoaControls_TKFigmaColor = ZTCommonCocoaControlsPaletteColor<ZTCommonCocoaControlsFigmaAppearance::TK>;
using ZTCommonCocoaControls_QNFigmaColor = ZTCommonCocoaControlsPaletteColor<ZTCommonCocoaControlsFigmaAppearance::QN>;
using ZTCommonCocoaControls_MLWFigmaColor
    = ZTCommonCocoaControlsPaletteColor<ZTCommonCocoaControlsFigmaAppearance::MLW>;
using ZTCommonCocoaControls_SDRFigmaColor
    = ZTCommonCocoaControlsPaletteColor<ZTCommonCocoaControlsFigmaAppearance::SDR>;
using ZTCommonCocoaControls_VLFigmaColor = ZTCommonCocoaControlsPaletteColor<ZTCommonCocoaControlsFigmaAppearance::VL>;

} // namespace styles

template <styles::ZTCommonCocoaControlsFigmaAppearance A>
struct std::hash<styles::ZTCommonCocoaControlsPaletteColor<A>> {
    std::size_t operator()(const styles::ZTCommonCocoaControlsPaletteColor<A>& c) const noexcept
    {
        // Leaves out the appearance: the same token hashes alike in two palettes, but those are
        // different types and use separate hash specialisations.
        return std::hash<int>()(c.rawValue());
    }
};
