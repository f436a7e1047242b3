/*
 * Names the autoshow choices that AbstractNewsManager reports through autoshowType().
 */
#pragma once

namespace promo {

enum class AbstractNewsManagerAutoshowType { none = 0, all = 1, free = 2 };

} // namespace promo
