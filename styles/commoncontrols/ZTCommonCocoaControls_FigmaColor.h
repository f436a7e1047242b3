#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "platform/ui/drawing/Color.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsFigmaAppearance.h"

namespace styles {

// The shared-window colour tokens. Each value is the token's fixed position, which is also the
// raw value of its case in every palette.
enum class ZTCommonCocoaControls_FigmaColor : std::uint8_t {
#include "styles/CommonFigmaColorCases.inc"
};

// Lookups shared by the five palettes.
class ZTCommonCocoaControlsPalette {
public:
    ZTCommonCocoaControlsPalette() = delete;

    static constexpr int tokenCount = 29;
    // The token at a position, or none where no token stands.
    static std::optional<ZTCommonCocoaControls_FigmaColor> tokenAtPosition(long long position);
    static QString tokenName(ZTCommonCocoaControls_FigmaColor token);
    // "zt_figma_ztcommoncocoacontrols_<code>_<token>".
    static QString assetName(ZTCommonCocoaControls_FigmaColor token, ZTCommonCocoaControlsFigmaAppearance appearance);
    // RRGGBBAA.
    static QString fallback(ZTCommonCocoaControls_FigmaColor token, ZTCommonCocoaControlsFigmaAppearance appearance);
    // The module catalogue's colour of the asset name, else the fallback. An appearance outside
    // the five is reported and read as VL.
    static ui::Color color(ZTCommonCocoaControls_FigmaColor token, ZTCommonCocoaControlsFigmaAppearance appearance);
};

} // namespace styles
