#pragma once

#include <QString>

#include <optional>
#include <variant>

#include "controls/buttons/LegacyDrawnStyle.h"
#include "controls/fx/GlassTintSet.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Image.h"

namespace controls {

// What a caller hands to a hover button; each appearance takes the part that concerns it.
struct HoverButtonStyle {
    // Pictures from a set of named images (base name, "_hover", "_click", "_disabled"), or drawn.
    struct LegacyContent {
        std::variant<QString, LegacyDrawnStyle> value;
        static LegacyContent imageSet(QString baseName) { return {std::move(baseName)}; }
        static LegacyContent drawn(LegacyDrawnStyle style) { return {std::move(style)}; }
        const QString* asImageSet() const { return std::get_if<QString>(&value); }
        const LegacyDrawnStyle* asDrawn() const { return std::get_if<LegacyDrawnStyle>(&value); }
    };

    std::optional<ui::Image> glyph;
    std::optional<ui::Color> glyphColor;
    std::optional<GlassTintSet> glassTints;
    std::optional<LegacyContent> legacy;
};

} // namespace controls
