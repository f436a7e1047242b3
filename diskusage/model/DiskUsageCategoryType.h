#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The four disk-usage categories, in the diagram's left-to-right order. Older classes pass the
// raw value around.
enum class DiskUsageCategoryType : std::int64_t {
    junkFiles = 0,
    duplicateFiles = 1,
    applications = 2,
    largeAndOldFiles = 3,
};

inline size_t qHash(DiskUsageCategoryType type, size_t seed = 0)
{
    return ::qHash(static_cast<std::int64_t>(type), seed);
}

namespace DiskUsageCategory {

constexpr std::array<DiskUsageCategoryType, 4> allCases
    = {DiskUsageCategoryType::junkFiles, DiskUsageCategoryType::duplicateFiles, DiskUsageCategoryType::applications,
        DiskUsageCategoryType::largeAndOldFiles};

constexpr std::int64_t rawValue(DiskUsageCategoryType type)
{
    return static_cast<std::int64_t>(type);
}
// None for anything outside 0 to 3.
constexpr std::optional<DiskUsageCategoryType> fromRawValue(std::int64_t raw)
{
    if (raw < 0 || raw > 3)
        return std::nullopt;
    return static_cast<DiskUsageCategoryType>(raw);
}

QString categoryName(DiskUsageCategoryType type);
// Title of a row's first detail line; empty for junk files.
QString subcategoryName(DiskUsageCategoryType type);

} // namespace DiskUsageCategory
