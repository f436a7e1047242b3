/*
 * Computes a result's total; for junk files the stored m_size takes no part.
 */
#include "diskusage/model/DiskUsageFileInfo.h"

namespace diskusage {

std::uint64_t DiskUsageFileInfo::getTotalSize() const
{
    if (m_fileCategory == DiskUsageCategoryType::junkFiles)
        return m_cachesSize + m_downloadsSize + m_trashSize;
    return m_size;
}

} // namespace diskusage
