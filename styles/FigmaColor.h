#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/ColorCatalog.h"

namespace styles {

// The application's design colours: 151 tokens, each a colour "zt_figma_<token>" of the
// application's colour catalogue with an RRGGBBAA fallback. Raw values follow the byte order of
// the asset names.
class FigmaColor {
public:
    enum Case : int {
#include "styles/FigmaColorCases.inc"
    };
    static constexpr int caseCount = 151;

    constexpr FigmaColor(Case value) : m_value(value) {}
    // 0…150 give their case; anything else none.
    static std::optional<FigmaColor> fromRawValue(long long raw);

    constexpr Case value() const
    {
        return m_value;
    }
    constexpr int rawValue() const
    {
        return int(m_value);
    }
    constexpr operator Case() const
    {
        return m_value;
    }

    QString token() const;
    // "zt_figma_" + token.
    QString assetName() const;
    // Eight upper-case hex digits, RRGGBBAA.
    QString fallback() const;

    // The catalogue's colour of the asset name (dynamic when it has a dark value), else the
    // fallback. Asks the catalogue on every read.
    ui::Color color() const;

    // The application's catalogue: Colors/FigmaColor.json in the main bundle's resources.
    static std::shared_ptr<const ui::ColorCatalog> catalog();
    // Tests put another catalogue in place (none = back to the bundle's).
    static void setCatalogOverrideForTesting(std::shared_ptr<const ui::ColorCatalog> catalog);

    friend constexpr bool operator==(FigmaColor a, FigmaColor b)
    {
        return a.m_value == b.m_value;
    }

private:
    Case m_value;
};

// The colour of a raw palette value, for callers that hold tokens as integers. A value outside
// the palette is reported to ZTAssert and gives the clear colour.
ui::Color colorForFigmaColor(long long raw);

} // namespace styles

template <>
struct std::hash<styles::FigmaColor> {
    std::size_t operator()(styles::FigmaColor c) const noexcept { return std::hash<int>()(c.rawValue()); }
};
