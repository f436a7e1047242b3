/*
 * Holds one category's figures as plain values: sizes, a count, and how much of the measured
 * folders could be read. The setters are independent, so marking one folder partial leaves the
 * overall flag alone and the caller must set both. A fresh object is a complete junk-files result
 * with every size at zero.
 */
#pragma once

#include "diskusage/model/DiskUsageFileInfoProtocol.h"

#include <algorithm>
#include <array>

namespace diskusage {

// One category's result as the searcher manager delivers it; nobody changes it afterwards.
class DiskUsageFileInfo final : public DiskUsageFileInfoProtocol {
public:
    std::uint64_t cachesSize() const override { return m_cachesSize; }
    void setCachesSize(std::uint64_t value) override { m_cachesSize = value; }
    std::uint64_t downloadsSize() const override { return m_downloadsSize; }
    void setDownloadsSize(std::uint64_t value) override { m_downloadsSize = value; }
    std::uint64_t trashSize() const override { return m_trashSize; }
    void setTrashSize(std::uint64_t value) override { m_trashSize = value; }
    std::uint64_t size() const override { return m_size; }
    void setSize(std::uint64_t value) override { m_size = value; }
    std::uint64_t count() const override { return m_count; }
    void setCount(std::uint64_t value) override { m_count = value; }
    DiskUsageCategoryType fileCategory() const override { return m_fileCategory; }
    void setFileCategory(DiskUsageCategoryType value) override { m_fileCategory = value; }
    std::uint64_t getTotalSize() const override;
    bool isComplete() const override { return m_complete; }
    void setComplete(bool complete) { m_complete = complete; }
    bool isCachesComplete() const override { return m_folders[0]; }
    bool isDownloadsComplete() const override { return m_folders[1]; }
    bool isTrashComplete() const override { return m_folders[2]; }
    // The getters above read indexes 0, 1 and 2, so this order must stay caches, downloads, trash.
    void setFoldersComplete(bool caches, bool downloads, bool trash) { m_folders = {caches, downloads, trash}; }
    QStringList unreadableFolders() const override { return m_unreadableFolders; }
    void setUnreadableFolders(QStringList folders) { m_unreadableFolders = std::move(folders); }
    std::int64_t unreadableFolderCount() const override
    {
        // The list may hold only the first names, so the larger figure wins: 5 names with a stored
        // count of 12 give 12, and 5 names with no count give 5.
        return std::max<std::int64_t>(m_unreadableCount, m_unreadableFolders.size());
    }
    void setUnreadableFolderCount(std::int64_t count) { m_unreadableCount = count; }

private:
    std::uint64_t m_cachesSize = 0;
    std::uint64_t m_downloadsSize = 0;
    std::uint64_t m_trashSize = 0;
    std::uint64_t m_size = 0;
    std::uint64_t m_count = 0;
    // Until a category is set, getTotalSize() adds the three folder sizes and ignores m_size.
    DiskUsageCategoryType m_fileCategory = DiskUsageCategoryType::junkFiles;
    bool m_complete = true;
    std::array<bool, 3> m_folders{true, true, true};
    QStringList m_unreadableFolders;
    std::int64_t m_unreadableCount = 0;
};

} // namespace diskusage
