#pragma once

#include "diskusage/model/DiskUsageCategoryType.h"

#include <cstdint>
#include <optional>

namespace diskusage {

// A category row's small record: its category and, once known, a size in bytes.
class DiskUsageCategoryInfo {
public:
    explicit DiskUsageCategoryInfo(DiskUsageCategoryType type) : m_type(type) {}

    std::optional<DiskUsageCategoryType> type() const { return m_type; }
    void setType(std::optional<DiskUsageCategoryType> type) { m_type = type; }
    std::optional<std::int64_t> size() const { return m_size; }
    void setSize(std::optional<std::int64_t> size) { m_size = size; }

private:
    std::optional<DiskUsageCategoryType> m_type;
    std::optional<std::int64_t> m_size;
};

} // namespace diskusage
