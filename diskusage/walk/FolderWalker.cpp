#include "diskusage/walk/FolderWalker.h"

#include "platform/core/MountedVolumes.h"
#include "platform/core/dispatch/ThreadQueue.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_set>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace diskusage {

namespace {

constexpr unsigned kStatxMask
    = STATX_TYPE | STATX_MODE | STATX_NLINK | STATX_INO | STATX_BLOCKS | STATX_SIZE | STATX_CTIME;
constexpr int kIoprioWhoProcess = 1;
constexpr int kIoprioClassShift = 13;
constexpr int kIoprioClassIdle = 3;
constexpr std::size_t kDirentBufferSize = 64 * 1024;
constexpr std::size_t kInodeShards = 64;
// A cold walk waits on the disk, one read per thread: its speed is the reads in flight, not the
// cores. 24 threads keep enough of them queued; more gain little, and the kernel's CPU stays
// about the same from ten threads up.
constexpr int kDefaultHelperThreads = 23;

struct linux_dirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

constexpr int kOpenFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Descriptors kept open for folders whose subfolders are still waiting; beyond it a subfolder
// is reopened name by name from its nearest open ancestor.
constexpr int kMaxParkedDescriptors = 256;

} // namespace

// A folder being walked or holding subfolders still to walk: its name below its parent, and its
// descriptor while its subfolders still need it.
class WalkFolder {
public:
    WalkFolder(std::shared_ptr<WalkFolder> parent, std::string name) : parent(std::move(parent)), name(std::move(name))
    {
    }
    ~WalkFolder()
    {
        if (fd >= 0)
            ::close(fd);
        // Unlinks a long chain of ancestors one by one instead of recursively.
        std::shared_ptr<WalkFolder> p = std::move(parent);
        while (p && p.use_count() == 1) {
            std::shared_ptr<WalkFolder> next = std::move(p->parent);
            p.reset();
            p = std::move(next);
        }
    }

    std::string path() const
    {
        std::vector<const WalkFolder*> chain;
        std::size_t length = 0;
        for (const WalkFolder* f = this; f; f = f->parent.get()) {
            chain.push_back(f);
            length += f->name.size() + 1;
        }
        std::string out;
        out.reserve(length);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (!out.empty() && out.back() != '/')
                out += '/';
            out += (*it)->name;
        }
        return out;
    }

    std::shared_ptr<WalkFolder> parent; // none for the root, whose name is its path
    std::string name;
    std::mutex mutex; // guards fd once subfolders may use it
    int fd = -1;
    std::atomic<int> waitingChildren{0};
};

std::string WalkEntry::folderPath() const
{
    return folder.path();
}

namespace {

struct Folder {
    std::shared_ptr<WalkFolder> parent; // none for the root
    std::string name; // the root's path for the root
    int tag;
    int mark;
    bool atMark = false; // this folder is the marked one itself
};

struct InodeShard {
    std::mutex mutex;
    std::unordered_set<std::uint64_t> seen;
};

struct Totals {
    std::uint64_t allocatedBytes = 0;
    std::uint64_t entries = 0;
    std::uint64_t folders = 0;
    std::uint64_t unreadableFolders = 0;
    std::vector<std::uint64_t> unreadableByMark;
    std::vector<bool> markedEntered;
    std::vector<std::string> unreadablePaths;
    std::vector<int> unreadablePathMarks;

    explicit Totals(std::size_t marks) : unreadableByMark(marks + 1, 0), markedEntered(marks, false) {}

    void unreadable(const std::string& path, int mark)
    {
        ++unreadableFolders;
        ++unreadableByMark[std::size_t(mark + 1)];
        if (unreadablePaths.size() < WalkResult::kMaxUnreadablePaths) {
            unreadablePaths.push_back(path);
            unreadablePathMarks.push_back(mark);
        }
    }

    void add(Totals& other)
    {
        allocatedBytes += other.allocatedBytes;
        entries += other.entries;
        folders += other.folders;
        unreadableFolders += other.unreadableFolders;
        for (std::size_t i = 0; i < unreadableByMark.size(); ++i)
            unreadableByMark[i] += other.unreadableByMark[i];
        for (std::size_t i = 0; i < markedEntered.size(); ++i)
            markedEntered[i] = markedEntered[i] || other.markedEntered[i];
        for (std::size_t i = 0; i < other.unreadablePaths.size(); ++i) {
            if (unreadablePaths.size() < WalkResult::kMaxUnreadablePaths) {
                unreadablePaths.push_back(std::move(other.unreadablePaths[i]));
                unreadablePathMarks.push_back(other.unreadablePathMarks[i]);
            }
        }
    }
};

struct SharedState {
    SharedState(const WalkOptions& options, int rootFd)
        : options(&options), rootFd(rootFd), totals(options.markedFolders.size())
    {
    }
    ~SharedState() { ::close(rootFd); }
    SharedState(const SharedState&) = delete;
    SharedState& operator=(const SharedState&) = delete;

    const WalkOptions* options = nullptr;
    // The root, open for the whole walk: it is read and reopened from here, never by its path.
    const int rootFd;
    std::uint32_t devMajor = 0;
    std::uint32_t devMinor = 0;

    std::mutex mutex;
    std::condition_variable wake;
    std::vector<Folder> stack;
    int active = 0; // folders being read
    bool closed = false; // the caller has finished; late helpers leave at once
    int runningHelpers = 0;
    Totals totals;
    std::vector<std::unique_ptr<WalkSink>> sinks;
    std::atomic<int> parkedDescriptors{0};

    std::array<InodeShard, kInodeShards> inodes;

    bool firstSighting(std::uint64_t inode)
    {
        InodeShard& shard = inodes[inode % kInodeShards];
        std::lock_guard lock(shard.mutex);
        return shard.seen.insert(inode).second;
    }
};

bool isMountRoot(const struct statx& st)
{
#ifdef STATX_ATTR_MOUNT_ROOT
    if ((st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (st.stx_attributes & STATX_ATTR_MOUNT_ROOT))
        return true;
#endif
    return false;
}

class Walker {
public:
    explicit Walker(SharedState& state)
        : m_state(state), m_buffer(new char[kDirentBufferSize]), m_totals(state.options->markedFolders.size())
    {
    }

    void run()
    {
        const CancelToken& cancel = m_state.options->cancel;
        std::unique_lock lock(m_state.mutex);
        for (;;) {
            while (m_state.stack.empty() && m_state.active > 0 && !cancel.isCancelled())
                m_state.wake.wait_for(lock, std::chrono::milliseconds(50));
            if (cancel.isCancelled() || m_state.stack.empty())
                break;
            Folder folder = std::move(m_state.stack.back());
            m_state.stack.pop_back();
            ++m_state.active;
            lock.unlock();
            // Depth first on this thread: one subfolder goes on at once, the others are offered
            // to the helpers, each woken only for work there is (a deep chain never wakes them).
            for (;;) {
                read(folder);
                folder = Folder{};
                if (m_children.empty() || cancel.isCancelled())
                    break;
                folder = std::move(m_children.back());
                m_children.pop_back();
                if (!m_children.empty()) {
                    lock.lock();
                    for (auto& child : m_children) {
                        m_state.stack.push_back(std::move(child));
                        m_state.wake.notify_one();
                    }
                    lock.unlock();
                    m_children.clear();
                }
            }
            lock.lock();
            if (!m_children.empty()) {
                for (auto& child : m_children)
                    m_state.stack.push_back(std::move(child));
                m_children.clear();
            }
            --m_state.active;
            if (m_state.active == 0 && m_state.stack.empty())
                m_state.wake.notify_all();
        }
        // Folders left on a cancelled walk give their parents' descriptors back.
        if (cancel.isCancelled()) {
            std::vector<Folder> left;
            left.swap(m_state.stack);
            lock.unlock();
            for (Folder& f : left)
                if (f.parent)
                    releaseParent(*f.parent);
            left.clear();
            lock.lock();
        }
        m_state.totals.add(m_totals);
        if (m_sink)
            m_state.sinks.push_back(std::move(m_sink));
        m_state.wake.notify_all();
    }

private:
    std::string pathOf(const Folder& folder) const
    {
        if (!folder.parent)
            return folder.name;
        std::string path = folder.parent->path();
        if (path.empty() || path.back() != '/')
            path += '/';
        path += folder.name;
        return path;
    }

    // The parent no longer needs its descriptor for this child.
    void releaseParent(WalkFolder& parent)
    {
        if (parent.waitingChildren.fetch_sub(1) == 1) {
            std::lock_guard lock(parent.mutex);
            if (parent.fd >= 0) {
                ::close(parent.fd);
                parent.fd = -1;
                m_state.parkedDescriptors.fetch_sub(1);
            }
        }
    }

    // Opens the folder below the nearest ancestor that still has its descriptor, one name at a
    // time (never through a link), or below the root's descriptor.
    int reopen(const Folder& folder)
    {
        std::vector<const std::string*> names{&folder.name};
        int base = -1;
        for (WalkFolder* f = folder.parent.get(); f; f = f->parent.get()) {
            {
                std::lock_guard lock(f->mutex);
                if (f->fd >= 0)
                    base = ::fcntl(f->fd, F_DUPFD_CLOEXEC, 0);
            }
            if (base >= 0)
                break;
            if (!f->parent) {
                base = ::fcntl(m_state.rootFd, F_DUPFD_CLOEXEC, 0);
                if (base < 0)
                    return -1;
                break;
            }
            names.push_back(&f->name);
        }
        if (base < 0)
            return -1;
        for (auto it = names.rbegin(); it != names.rend(); ++it) {
            const int next = ::openat(base, (*it)->c_str(), kOpenFlags);
            const int saved = errno;
            ::close(base);
            if (next < 0) {
                errno = saved;
                return -1;
            }
            base = next;
        }
        return base;
    }

    int open(const Folder& folder)
    {
        if (!folder.parent) {
            // Read once, from the start, whatever the descriptor read before.
            const int fd = ::fcntl(m_state.rootFd, F_DUPFD_CLOEXEC, 0);
            if (fd >= 0)
                ::lseek(fd, 0, SEEK_SET);
            return fd;
        }
        WalkFolder& parent = *folder.parent;
        // The descriptor stays open while this child waits (it was settled before the child
        // was listed), so it is read without the lock.
        int fd = parent.fd >= 0 ? ::openat(parent.fd, folder.name.c_str(), kOpenFlags) : -2;
        int saved = errno;
        if (fd == -2 || (fd < 0 && (saved == EMFILE || saved == ENFILE))) {
            fd = reopen(folder);
            saved = errno;
        }
        releaseParent(parent);
        errno = saved;
        return fd;
    }

    void read(Folder& folder)
    {
        const int fd = open(folder);
        if (fd < 0) {
            // A folder that vanished or turned into something else since it was listed holds nothing.
            if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP)
                m_totals.unreadable(pathOf(folder), folder.mark);
            return;
        }
        const auto& marked = m_state.options->markedFolders;
        if (folder.parent) {
            struct statx st;
            if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_INO, &st) != 0) {
                ::close(fd);
                m_totals.unreadable(pathOf(folder), folder.mark);
                return;
            }
            if (st.stx_dev_major != m_state.devMajor || st.stx_dev_minor != m_state.devMinor || isMountRoot(st)) {
                ::close(fd);
                return; // a mount point: not entered
            }
            if (!marked.empty()) {
                const WalkOptions::FolderId id{st.stx_dev_major, st.stx_dev_minor, st.stx_ino};
                const auto it = std::find(marked.begin(), marked.end(), id);
                if (it != marked.end()) {
                    folder.mark = int(it - marked.begin());
                    folder.atMark = true;
                    m_totals.markedEntered[std::size_t(folder.mark)] = true;
                }
            }
        } else if (folder.mark >= 0) {
            folder.atMark = true;
            m_totals.markedEntered[std::size_t(folder.mark)] = true;
        }
        ++m_totals.folders;
        auto self = std::make_shared<WalkFolder>(folder.parent, std::move(folder.name));
        self->fd = fd;
        m_current = self.get();
        m_currentShared = &self;
        const CancelToken& cancel = m_state.options->cancel;
        bool failed = false;
        for (;;) {
            const long n = ::syscall(SYS_getdents64, fd, m_buffer.get(), kDirentBufferSize);
            if (n == 0)
                break;
            if (n < 0) {
                // A folder removed while it is read reports ENOENT: it holds nothing any more.
                failed = errno != ENOENT;
                break;
            }
            for (long offset = 0; offset < n;) {
                auto* d = reinterpret_cast<linux_dirent64*>(m_buffer.get() + offset);
                offset += d->d_reclen;
                entry(fd, folder, d);
            }
            if (cancel.isCancelled())
                break;
        }
        if (failed)
            m_totals.unreadable(self->path(), folder.mark);
        m_current = nullptr;
        m_currentShared = nullptr;
        const int waiting = int(m_children.size());
        bool keep = false;
        if (waiting > 0 && m_state.parkedDescriptors.fetch_add(1) < kMaxParkedDescriptors)
            keep = true;
        else if (waiting > 0)
            m_state.parkedDescriptors.fetch_sub(1);
        if (keep) {
            self->waitingChildren.store(waiting);
        } else {
            ::close(fd);
            self->fd = -1;
            self->waitingChildren.store(waiting); // released without a descriptor to close
        }
    }

    void entry(int fd, const Folder& folder, const linux_dirent64* d)
    {
        const char* name = d->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            return;
        if (d->d_type == DT_DIR) {
            pushChild(folder, name);
            return;
        }
        struct statx st;
        if (::statx(fd, name, AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, kStatxMask, &st) != 0)
            return; // gone since the listing
        if (S_ISDIR(st.stx_mode)) {
            pushChild(folder, name);
            return;
        }
        bool first = true;
        if (st.stx_nlink > 1)
            first = m_state.firstSighting(st.stx_ino);
        ++m_totals.entries;
        if (first)
            m_totals.allocatedBytes += std::uint64_t(st.stx_blocks) * 512;
        if (m_state.options->makeSink) {
            if (!m_sink)
                m_sink = m_state.options->makeSink();
            int tag = folder.tag;
            if (!folder.parent)
                tag = m_state.options->topLevelTagger ? m_state.options->topLevelTagger(name) : 0;
            m_sink->entry(WalkEntry{*m_current, std::string_view(name), st, tag, folder.mark, folder.atMark, first});
        }
    }

    void pushChild(const Folder& parent, const char* name)
    {
        int tag = parent.tag;
        if (!parent.parent) {
            tag = m_state.options->topLevelTagger ? m_state.options->topLevelTagger(name) : 0;
            if (tag < 0)
                return;
        }
        m_children.push_back(Folder{*m_currentShared, std::string(name), tag, parent.mark, false});
    }

    SharedState& m_state;
    std::unique_ptr<char[]> m_buffer;
    std::vector<Folder> m_children;
    Totals m_totals;
    std::unique_ptr<WalkSink> m_sink;
    WalkFolder* m_current = nullptr; // the folder being read
    const std::shared_ptr<WalkFolder>* m_currentShared = nullptr;
};

int currentIoPriority()
{
    return int(::syscall(SYS_ioprio_get, kIoprioWhoProcess, int(::syscall(SYS_gettid))));
}

void setIoPriority(int value)
{
    ::syscall(SYS_ioprio_set, kIoprioWhoProcess, int(::syscall(SYS_gettid)), value);
}

} // namespace

void FolderWalker::lowerCurrentThreadPriority()
{
    setIoPriority(kIoprioClassIdle << kIoprioClassShift);
    const id_t tid = id_t(::syscall(SYS_gettid));
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, tid);
    if (errno == 0 && nice < 10)
        setpriority(PRIO_PROCESS, tid, 10);
}

bool FolderWalker::isNetworkOrFuse(long type)
{
    using platform::MountedVolumes;
    return MountedVolumes::isNetworkOrFuse(MountedVolumes::fileSystemTypeOfMagic(static_cast<unsigned long>(type)));
}

int FolderWalker::defaultHelperThreads()
{
    return kDefaultHelperThreads;
}

platform::dispatch::Queue& FolderWalker::sharedQueue()
{
    static platform::dispatch::ThreadQueue queue(
        QStringLiteral("diskusage.walk"), defaultHelperThreads() + 1, platform::dispatch::QoS::Background);
    return queue;
}

std::optional<WalkOptions::FolderId> WalkOptions::folderId(const std::string& path)
{
    struct statx st;
    if (path.empty() || ::statx(AT_FDCWD, path.c_str(), AT_STATX_DONT_SYNC, STATX_TYPE | STATX_INO, &st) != 0
        || !S_ISDIR(st.stx_mode))
        return std::nullopt;
    return FolderId{st.stx_dev_major, st.stx_dev_minor, st.stx_ino};
}

namespace {

// The walk of the folder open at `rootFd` (taken over), named `root` in the result.
WalkResult walkFrom(int rootFd, const std::string& root, WalkResult result, const WalkOptions& options,
    platform::dispatch::Queue& queue);

} // namespace

WalkResult FolderWalker::walk(const std::string& root, const WalkOptions& options, platform::dispatch::Queue& queue)
{
    WalkResult result;
    if (root.empty())
        return result;
    struct statx rootStatus;
    if (::statx(AT_FDCWD, root.c_str(), AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_TYPE | STATX_INO, &rootStatus)
        != 0) {
        // A missing root measures 0; one that cannot even be looked at is not measured.
        if (errno != ENOENT && errno != ENOTDIR) {
            result.unreadableFolders = 1;
            result.unreadablePaths.push_back(root);
        }
        return result;
    }
    std::string resolved = root;
    if (S_ISLNK(rootStatus.stx_mode)) {
        // The root itself is measured through its link, once; links below it are never followed.
        char* real = ::realpath(root.c_str(), nullptr);
        if (!real
            || ::statx(AT_FDCWD, real, AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_TYPE | STATX_INO, &rootStatus)
                != 0) {
            std::free(real);
            result.unreadableFolders = 1; // a link that leads nowhere: its folder is not measured
            result.unreadablePaths.push_back(root);
            return result;
        }
        resolved = real;
        std::free(real);
    }
    if (!S_ISDIR(rootStatus.stx_mode))
        return result; // a root that is no folder measures 0
    result.resolvedRoot = resolved;
    const int fd = ::open(resolved.c_str(), kOpenFlags);
    if (fd < 0) {
        // Gone or replaced since the look: nothing to measure there.
        if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP) {
            result.unreadableFolders = 1;
            result.unreadablePaths.push_back(resolved);
        }
        return result;
    }
    return walkFrom(fd, root, std::move(result), options, queue);
}

WalkResult FolderWalker::walkOpenFolder(
    int descriptor, const std::string& path, const WalkOptions& options, platform::dispatch::Queue& queue)
{
    WalkResult result;
    result.resolvedRoot = path;
    const int fd = descriptor >= 0 ? ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0) : -1;
    if (fd < 0) {
        result.unreadableFolders = 1;
        result.unreadablePaths.push_back(path);
        return result;
    }
    return walkFrom(fd, path, std::move(result), options, queue);
}

namespace {

WalkResult walkFrom(int rootFd, const std::string& root, WalkResult result, const WalkOptions& options,
    platform::dispatch::Queue& queue)
{
    struct statx rootStatus;
    if (::statx(rootFd, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_TYPE | STATX_INO, &rootStatus) != 0
        || !S_ISDIR(rootStatus.stx_mode)) {
        ::close(rootFd);
        return result;
    }
    const std::string resolved = result.resolvedRoot;
    if (!options.allowNetworkFileSystems) {
        struct statfs fs;
        if (::fstatfs(rootFd, &fs) == 0 && FolderWalker::isNetworkOrFuse(long(fs.f_type))) {
            ::close(rootFd);
            result.skippedFileSystem = true;
            result.unreadablePaths.push_back(root);
            return result;
        }
    }

    auto state = std::make_shared<SharedState>(options, rootFd);
    state->devMajor = rootStatus.stx_dev_major;
    state->devMinor = rootStatus.stx_dev_minor;
    const WalkOptions::FolderId rootId{rootStatus.stx_dev_major, rootStatus.stx_dev_minor, rootStatus.stx_ino};
    const auto rootMark = std::find(options.markedFolders.begin(), options.markedFolders.end(), rootId);
    state->stack.push_back(Folder{nullptr, resolved, 0,
        rootMark == options.markedFolders.end() ? -1 : int(rootMark - options.markedFolders.begin())});

    const bool lower = options.backgroundPriority;
    for (int i = 0; i < options.helperThreads; ++i) {
        queue.async([state, lower] {
            {
                std::lock_guard lock(state->mutex);
                if (state->closed)
                    return;
                ++state->runningHelpers;
            }
            if (lower)
                FolderWalker::lowerCurrentThreadPriority();
            Walker(*state).run();
            std::lock_guard lock(state->mutex);
            --state->runningHelpers;
            state->wake.notify_all();
        });
    }

    // The calling thread walks too, at idle I/O class while it does (its nice value is its queue's).
    const int savedIo = lower ? currentIoPriority() : -1;
    if (lower)
        setIoPriority(kIoprioClassIdle << kIoprioClassShift);
    Walker(*state).run();
    if (savedIo >= 0)
        setIoPriority(savedIo);

    std::unique_lock lock(state->mutex);
    state->closed = true;
    while (state->runningHelpers > 0)
        state->wake.wait(lock);
    result.allocatedBytes = state->totals.allocatedBytes;
    result.entries = state->totals.entries;
    result.folders = state->totals.folders;
    result.unreadableFolders = state->totals.unreadableFolders;
    result.unreadableByMark = std::move(state->totals.unreadableByMark);
    result.markedFoldersEntered = std::move(state->totals.markedEntered);
    result.unreadablePaths = std::move(state->totals.unreadablePaths);
    result.unreadablePathMarks = std::move(state->totals.unreadablePathMarks);
    result.cancelled = options.cancel.isCancelled();
    result.sinks = std::move(state->sinks);
    return result;
}

} // namespace

} // namespace diskusage
