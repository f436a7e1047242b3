#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "platform/ui/drawing/Color.h"

namespace diskusage {

// What a segmented diagram needs of its category type T: specialise this with the fixed,
// ordered list of cases (left to right in the bar), each case's fill colour and its name.
template <typename T>
struct DiagramCategory {
    // static const std::vector<T>& allCases();
    // static std::optional<ui::Color> color(T category);
    // static QString name(T category);
};

} // namespace diskusage
