#pragma once

#include "diskusage/walk/FolderWalker.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace diskusage {

// Allocated sizes of folder trees, for the searchers. Stateless: every call walks on its own, so
// calls may run at once on any number of threads.
class SizeCalculation {
public:
    static SizeCalculation& sharedInstance();

    // The size of everything below `path`; with `ignoreRootDSStore`, less the allocated size of a
    // ".DS_Store" directly in the folder (never below 0).
    std::uint64_t fastFolderSizeOfItemWithPath(const QString& path, bool ignoreRootDSStore) const;
    std::uint64_t fastSizeOfFolderAtPath(const QString& path) const;
    // The adjusted size; always a number.
    std::uint64_t sizeIgnoreRootDSStoreForFolderAtPath(const QString& path) const;

    // The full walk result behind the figures above, for callers that must know whether the tree
    // was read completely.
    // `allowNetworkFileSystems` overrides the instance's setting when given.
    WalkResult measure(const QString& path, bool ignoreRootDSStore, const CancelToken& cancel = {},
        std::optional<bool> allowNetworkFileSystems = std::nullopt) const;

    // Test and benchmark seams: where helper threads run, how many, and at which priority.
    void setQueue(platform::dispatch::Queue* queue) { m_queue = queue; }
    void setHelperThreads(int count) { m_helperThreads = count; }
    void setBackgroundPriority(bool on) { m_backgroundPriority = on; }
    void setAllowNetworkFileSystems(bool on) { m_allowNetwork = on; }

private:
    platform::dispatch::Queue* m_queue = nullptr;
    int m_helperThreads = -1;
    bool m_backgroundPriority = true;
    bool m_allowNetwork = false;
};

} // namespace diskusage
