#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

#include "platform/core/Bundle.h"
#include "platform/ui/drawing/Color.h"

namespace styles {

// A colour of an asset catalogue: its name and the bundle that holds it. One constant per
// palette colour, named after the asset.
struct ColorResource {
    QString name;
    platform::Bundle bundle;

    // The catalogue's colour; none (reported to ZTAssert) when the catalogue lacks it.
    std::optional<ui::Color> color() const;

    friend bool operator==(const ColorResource& a, const ColorResource& b)
    {
        return a.name == b.name && a.bundle == b.bundle;
    }

#define VIRELLE_COLOR_RESOURCE(asset) static const ColorResource& asset();
#include "styles/ColorResourceSymbols.inc"
#undef VIRELLE_COLOR_RESOURCE
};

} // namespace styles

template <>
struct std::hash<styles::ColorResource> {
    std::size_t operator()(const styles::ColorResource& r) const noexcept
    {
        std::size_t h = qHash(r.name);
        return h ^ (qHash(r.bundle.bundlePath()) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
};
