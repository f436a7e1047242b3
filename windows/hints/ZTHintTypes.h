#pragma once

#include <map>

namespace windows {

// The side of the bubble that carries the arrow: a left arrow points left, so the bubble lies
// right of its target.
enum class ZTHintArrowDirection { left, bottom, right, top };
enum class ZTHintCorner { topLeft, topRight, bottomLeft, bottomRight };
// An edge of the container that a bubble crosses.
enum class CollisionSide { top, bottom, left, right };

using ZTHintCornerRadii = std::map<ZTHintCorner, double>;

} // namespace windows
