/*
 * Maps palette tokens to colours through a table indexed by raw value. color() asks catalog() for
 * the asset and turns to the table's hex text when there is no catalogue or it lacks the name. A
 * mutex guards the test override and its flag, which change together.
 */
#include "styles/FigmaColor.h"

#include <array>
#include <mutex>

#include "foundation/logging/ZTAssert.h"
#include "platform/core/Bundle.h"
#include "styles/ColorExtra.h"

namespace {

struct Row {
    const char* token;
    const char* assetName;
    const char* fallback;
};

// Rows must stand in the order of the enum. Too few would still compile and leave null strings at
// the end.
constexpr std::array<Row, FigmaColor::caseCount> kRows{{
#include "styles/FigmaColorTable.inc"
}};

std::mutex overrideMutex;
std::shared_ptr<const ui::ColorCatalog> catalogOverride;
bool hasOverride = false;

} // namespace

std::optional<FigmaColor> FigmaColor::fromRawValue(long long raw)
{
    // Tested before the narrowing cast, so a huge number cannot wrap round into a valid case.
    if (raw < 0 || raw >= caseCount)
        return std::nullopt;
    return FigmaColor(Case(raw));
}

QString FigmaColor::token() const
{
    return QString::fromLatin1(kRows[rawValue()].token);
}
QString FigmaColor::assetName() const
{
    return QString::fromLatin1(kRows[rawValue()].assetName);
}
QString FigmaColor::fallback() const
{
    return QString::fromLatin1(kRows[rawValue()].fallback);
}

std::shared_ptr<const ui::ColorCatalog> FigmaColor::catalog()
{
    {
        // The lock ends with this block, so the bundle's catalogue is loaded without holding it.
        std::lock_guard lock(overrideMutex);
        if (hasOverride)
            return catalogOverride;
    }
    return ui::ColorCatalog::load(platform::Bundle::main().resourcePath(), QStringLiteral("FigmaColor"));
}

void FigmaColor::setCatalogOverrideForTesting(std::shared_ptr<const ui::ColorCatalog> catalog)
{
    std::lock_guard lock(overrideMutex);
    // Must come before the move, which empties the parameter.
    hasOverride = catalog != nullptr;
    catalogOverride = std::move(catalog);
}

ui::Color FigmaColor::color() const
{
    if (auto catalogue = catalog()) {
        if (auto c = catalogue->color(assetName()))
            return *c;
    }
    // Every fallback is eight valid digits (checked when the table is generated).
    return *ColorExtra::colorWithHexString(fallback());
}

ui::Color colorForFigmaColor(long long raw)
{
    auto c = FigmaColor::fromRawValue(raw);
    ZTAssert::shared().assertWithCondition(
        c.has_value(), QStringLiteral("colorForFigmaColor: no palette colour %1").arg(raw));
    return c ? c->color() : ui::Color::clear();
}
