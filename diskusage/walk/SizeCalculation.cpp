/*
 * Measures the allocated size of a folder tree by handing the walk to FolderWalker and, on
 * request, taking the root's own ".DS_Store" off the total. The size methods all end in measure()
 * and keep just the byte count from its result.
 */
#include "diskusage/walk/SizeCalculation.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace diskusage {

SizeCalculation& SizeCalculation::sharedInstance()
{
    static SizeCalculation instance;
    return instance;
}

WalkResult SizeCalculation::measure(
    const QString& path, bool ignoreRootDSStore, const CancelToken& cancel, std::optional<bool> allowNetwork) const
{
    WalkOptions options;
    // A negative count asks for the walker's default; 0 is passed on as given.
    options.helperThreads = m_helperThreads >= 0 ? m_helperThreads : FolderWalker::defaultHelperThreads();
    options.backgroundPriority = m_backgroundPriority;
    options.allowNetworkFileSystems = allowNetwork.value_or(m_allowNetwork);
    options.cancel = cancel;
    const std::string root = QFile::encodeName(path).toStdString();
    WalkResult result = FolderWalker::walk(root, options, m_queue ? *m_queue : FolderWalker::sharedQueue());
    if (ignoreRootDSStore && !root.empty()) {
        struct statx st;
        const std::string store = root + (root.back() == '/' ? "" : "/") + ".DS_Store";
        if (::statx(AT_FDCWD, store.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BLOCKS | STATX_TYPE, &st) == 0
            && !S_ISDIR(st.stx_mode)) {
            // statx counts in 512-byte units whatever the file system's block size, so 16 blocks
            // take off 8192 bytes.
            const std::uint64_t own = std::uint64_t(st.stx_blocks) * 512;
            // The values are unsigned and the file may have grown since the walk, so a plain
            // subtraction could wrap to a huge size.
            result.allocatedBytes = result.allocatedBytes > own ? result.allocatedBytes - own : 0;
        }
    }
    return result;
}

std::uint64_t SizeCalculation::fastFolderSizeOfItemWithPath(const QString& path, bool ignoreRootDSStore) const
{
    return measure(path, ignoreRootDSStore).allocatedBytes;
}

std::uint64_t SizeCalculation::fastSizeOfFolderAtPath(const QString& path) const
{
    return fastFolderSizeOfItemWithPath(path, false);
}

std::uint64_t SizeCalculation::sizeIgnoreRootDSStoreForFolderAtPath(const QString& path) const
{
    return fastFolderSizeOfItemWithPath(path, true);
}

} // namespace diskusage
