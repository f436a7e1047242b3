/*
 * Looks up shared-window colours in a constant table whose rows come from an included list. Each
 * lookup by token first finds the token's row by its stored position, then, where a palette
 * matters, picks one of the row's five entries by appearance. The colour lookup goes on to ask the
 * module catalogue for the entry's asset name and builds the colour from the fallback string when
 * that yields nothing.
 */
#include "styles/commoncontrols/ZTCommonCocoaControls_FigmaColor.h"

#include <array>

#include "controls/colors/ColorGenerator.h"
#include "foundation/logging/ZTAssert.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"

using namespace foundation;
using namespace controls;

namespace styles {

namespace {

struct Entry {
    const char* assetName;
    const char* fallback;
};

struct Row {
    int position;
    const char* token;
    std::array<Entry, 5> palettes; // by appearance raw value
};

// Rows beyond tokenCount fail to compile, but missing ones would be zero-filled, with position 0
// and null strings, so the count and the included list must change together.
constexpr std::array<Row, ZTCommonCocoaControlsPalette::tokenCount> kRows{{
#include "styles/CommonFigmaColorTable.inc"
}};

const Row* rowOf(ZTCommonCocoaControls_FigmaColor token)
{
    // Rows are matched by their stored position, not by index, so their order in the list does not
    // matter.
    for (const Row& row : kRows)
        if (row.position == int(token))
            return &row;
    return nullptr;
}

int paletteIndex(ZTCommonCocoaControlsFigmaAppearance appearance)
{
    const int raw = int(appearance);
    // Keeps the index inside the five-entry array: 4 is used as it is, while 5 or -1 is reported
    // first.
    if (raw >= 0 && raw <= 4)
        return raw;
    ZTAssert::shared().assertWithCondition(
        false, QStringLiteral("shared-window appearance %1 is not a palette").arg(raw));
    return int(ZTCommonCocoaControlsFigmaAppearance::VL);
}

} // namespace

std::optional<ZTCommonCocoaControls_FigmaColor> ZTCommonCocoaControlsPalette::tokenAtPosition(long long position)
{
    // The comparison is made in long long, so 256 is not wrapped to 0 by the enum's 8-bit type;
    // the cast comes only after a match.
    for (const Row& row : kRows)
        if (row.position == position)
            return ZTCommonCocoaControls_FigmaColor(row.position);
    return std::nullopt;
}

QString ZTCommonCocoaControlsPalette::tokenName(ZTCommonCocoaControls_FigmaColor token)
{
    const Row* row = rowOf(token);
    return row ? QString::fromLatin1(row->token) : QString();
}

QString ZTCommonCocoaControlsPalette::assetName(
    ZTCommonCocoaControls_FigmaColor token, ZTCommonCocoaControlsFigmaAppearance appearance)
{
    const Row* row = rowOf(token);
    return row ? QString::fromLatin1(row->palettes[paletteIndex(appearance)].assetName) : QString();
}

QString ZTCommonCocoaControlsPalette::fallback(
    ZTCommonCocoaControls_FigmaColor token, ZTCommonCocoaControlsFigmaAppearance appearance)
{
    const Row* row = rowOf(token);
    return row ? QString::fromLatin1(row->palettes[paletteIndex(appearance)].fallback) : QString();
}

ui::Color ZTCommonCocoaControlsPalette::color(
    ZTCommonCocoaControls_FigmaColor token, ZTCommonCocoaControlsFigmaAppearance appearance)
{
    const Row* row = rowOf(token);
    if (!row)
        return ui::Color::clear();
    const Entry& entry = row->palettes[paletteIndex(appearance)];
    // Only the module's own catalogue is searched, never the application's.
    if (auto catalogue = ZTCommonCocoaControlsBundle::catalog()) {
        if (auto c = catalogue->color(QString::fromLatin1(entry.assetName)))
            return *c;
    }
    return ColorGenerator::color(QString::fromLatin1(entry.fallback));
}

} // namespace styles
