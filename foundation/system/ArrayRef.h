#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace foundation {

// One array shared by several owners (hold it through a shared_ptr); `source` is read and
// changed in place.
template <typename T>
class ArrayRef {
public:
    std::vector<T> source;
};

// The element at `index`, or none outside 0..count-1.
template <typename T>
std::optional<T> safeElement(const std::vector<T>& array, long long index)
{
    if (index < 0 || index >= static_cast<long long>(array.size()))
        return std::nullopt;
    return array[size_t(index)];
}

} // namespace foundation
