#pragma once

#include "diskusage/walk/CancelToken.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace platform::dispatch {
class Queue;
}

namespace diskusage {

class WalkFolder;

// One non-folder entry met by a walk. `tag` is the one the tagger gave the entry's top-level
// item below the root (the entry itself when it lies directly in the root); 0 without a tagger.
struct WalkEntry {
    const WalkFolder& folder;
    std::string_view name;
    const struct statx& status;
    int tag;
    // The index in `WalkOptions::markedFolders` of the innermost marked folder holding the
    // entry; -1 outside all of them.
    int mark;
    // The entry lies directly in that marked folder.
    bool atMarkedFolder;
    // True the first time the walk meets this inode (always true for single-link files).
    bool firstLink;

    bool marked() const { return mark >= 0; }
    // The folder's path, as bytes (names need not be UTF-8); built on demand, folders are
    // held by name relative to their parent.
    std::string folderPath() const;
};

// Receives entries on one walker thread; every thread gets a sink of its own, so sinks need no
// locks. The walk's owner merges them afterwards.
class WalkSink {
public:
    virtual ~WalkSink() = default;
    virtual void entry(const WalkEntry& entry) = 0;
};

struct WalkOptions {
    // Walker threads besides the calling one; 0 walks on the calling thread alone.
    int helperThreads = 7;
    // Idle I/O class and nice +10 on the threads that walk.
    bool backgroundPriority = true;
    // Walks that start on a network or FUSE file system measure nothing unless this is set.
    bool allowNetworkFileSystems = false;
    CancelToken cancel;
    // Tags the items directly inside the root (by name); a folder's whole subtree carries its
    // tag. A negative tag leaves a folder out of the walk.
    std::function<int(std::string_view name)> topLevelTagger;
    // One sink per walking thread; none when only the sizes are wanted.
    std::function<std::unique_ptr<WalkSink>()> makeSink;
    // Folders (by device and inode) whose subtrees the sinks see as marked; they are walked.
    struct FolderId {
        std::uint32_t devMajor = 0;
        std::uint32_t devMinor = 0;
        std::uint64_t inode = 0;
        bool operator==(const FolderId&) const = default;
    };
    // The innermost one decides an entry's mark.
    std::vector<FolderId> markedFolders;
    // The folder at `path` (followed through a link), if there is one.
    static std::optional<FolderId> folderId(const std::string& path);
};

struct WalkResult {
    std::uint64_t allocatedBytes = 0; // every non-folder entry, each inode once
    std::uint64_t entries = 0; // non-folder entries met (each link)
    std::uint64_t folders = 0; // folders read
    std::uint64_t unreadableFolders = 0; // could not be opened or read (vanished ones not counted)
    // Unreadable folders by mark: index 0 outside every marked folder, i + 1 inside marked folder i.
    std::vector<std::uint64_t> unreadableByMark;
    // The marked folders the walk entered.
    std::vector<bool> markedFoldersEntered;
    bool skippedFileSystem = false; // the root lies on a network or FUSE file system
    // The first folders that could not be read (the root itself when it could not be reached).
    static constexpr std::size_t kMaxUnreadablePaths = 8;
    std::vector<std::string> unreadablePaths;
    std::vector<int> unreadablePathMarks; // the mark of each of unreadablePaths (-1: none)
    // The folder actually walked: the root, or where the root's link leads.
    std::string resolvedRoot;
    bool cancelled = false;
    std::vector<std::unique_ptr<WalkSink>> sinks;

    // The figures cover the whole tree.
    bool isComplete() const { return !cancelled && unreadableFolders == 0 && !skippedFileSystem; }
};

// The allocated size of a folder tree, read in parallel: each folder is read in bulk
// (getdents64) and each entry examined relative to its folder (statx, links never followed).
// Folders are opened relative to their parent's descriptor, so depth has no limit but memory.
// A root that is a link is resolved once and measured through it; a link that leads nowhere
// leaves the result incomplete. The root is opened once and every folder is reached from that
// descriptor, so the root's path is never resolved again.
// Folders on another device (mount points) add nothing and are not entered. Folders that cannot
// be read add nothing. Safe to run any number of walks at once; each has its own state.
class FolderWalker {
public:
    // Helper threads run on `queue`; the calling thread walks too, so the walk always makes
    // progress even when the queue is busy. Returns when the tree is done or the walk cancelled.
    static WalkResult walk(const std::string& root, const WalkOptions& options, platform::dispatch::Queue& queue);
    // The folder open at `descriptor` (the caller keeps it), never looked up by a path again:
    // what was checked on the descriptor is what is measured. `path` only names it in the result.
    static WalkResult walkOpenFolder(
        int descriptor, const std::string& path, const WalkOptions& options, platform::dispatch::Queue& queue);

    // The queue shared by the application's walks (nice +10 threads: the helpers and one more).
    static platform::dispatch::Queue& sharedQueue();
    // Helper threads for the application's walks, whatever the cores: they mostly wait on the
    // disk, so their number is the reads kept in flight.
    static int defaultHelperThreads();

    // Idle I/O class and nice +10 for the calling thread (Linux sets both per thread).
    static void lowerCurrentThreadPriority();
    // True for file systems a walk stays out of by default (NFS, CIFS, FUSE, …), by statfs
    // magic; the list is the mount table's (platform::MountedVolumes::isNetworkOrFuse).
    static bool isNetworkOrFuse(long fileSystemType);
};

} // namespace diskusage
