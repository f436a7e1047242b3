#pragma once

#include <optional>

#include "platform/ui/drawing/Shadow.h"

namespace diskusage {

// Cursor and shadow settings of a diagram's segments, for every category or only for
// `segmentTypeToApply`.
template <typename T>
struct DiagramSegmentUIConfigurator {
    bool isHoveredCursor = true;
    std::optional<T> segmentTypeToApply;
    std::optional<ui::Shadow> shadow;
};

} // namespace diskusage
