/*
 * Splits a bar's width among its sized segments in proportion, and picks each one's end shape from
 * the width lying on either side of it.
 */
#include "diskusage/diagram/DiagramLayout.h"

namespace diskusage {

namespace DiagramLayout {

double availableWidth(double barWidth, double spacing, int loadedSegments)
{
    // Gaps lie only between segments: a bar of 102 with spacing 2 and two loaded segments leaves
    // 100.
    return barWidth - spacing * double(loadedSegments - 1);
}

DisplayType displayType(double widthBefore, double widthAfter)
{
    // Each side is the sum of its segments, so several slivers can together count as a neighbour.
    const bool before = widthBefore >= 0.5;
    const bool after = widthAfter >= 0.5;
    if (!before && !after)
        return DisplayType::OnlyOne;
    if (!before)
        return DisplayType::Left;
    if (!after)
        return DisplayType::Right;
    return DisplayType::Center;
}

std::vector<std::optional<Segment>> layout(
    const std::vector<std::optional<qint64>>& sizes, double barWidth, double spacing)
{
    qint64 overall = 0;
    int loaded = 0;
    for (const auto& size : sizes) {
        if (size) {
            overall += *size;
            ++loaded;
        }
    }
    const double available = availableWidth(barWidth, spacing, loaded);
    std::vector<std::optional<Segment>> result(sizes.size());
    qint64 before = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        // The entry stays empty, keeping results at the same index as their sizes.
        if (!sizes[i])
            continue;
        const qint64 size = *sizes[i];
        const qint64 after = overall - before - size;
        Segment segment;
        // All-zero sizes give zero widths instead of a division by zero. Sizes 1, none, 3 over 100
        // available give 25 as Left and 75 as Right.
        const double ratio = overall > 0 ? double(size) / double(overall) : 0.0;
        segment.width = available * ratio;
        const double widthBefore = overall > 0 ? double(before) / double(overall) * available : 0.0;
        const double widthAfter = overall > 0 ? double(after) / double(overall) * available : 0.0;
        segment.displayType = displayType(widthBefore, widthAfter);
        result[i] = segment;
        before += size;
    }
    return result;
}

} // namespace DiagramLayout

} // namespace diskusage
