/*
 * Finds the control group of a user's service manager, starting from a process's cgroup file, and
 * reads or reclaims memory in such groups. The search goes through the mount, the process's path,
 * the manager's path and the ownership of memory.reclaim, and a step that fails leaves its reason
 * in whyNot. The functions that read the figures or write the reclaim request keep no state and
 * work on the group path they are given. They do not compare it with the targets found, so that
 * choice lies with the caller.
 */
#include "platform/kernel/UserCgroup.h"

#include "platform/kernel/ProcFiles.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform::kernel {

namespace {

// The unified hierarchy: mounted on /sys/fs/cgroup, or beside the v1 controllers (hybrid).
std::optional<std::filesystem::path> unifiedMount(const std::filesystem::path& root)
{
    // Only cgroup v2 has cgroup.controllers. On a hybrid system the first directory therefore
    // fails the test and the second is taken.
    for (const char* mount : {"/sys/fs/cgroup", "/sys/fs/cgroup/unified"}) {
        const auto dir = underRoot(root, mount);
        if (readSmallFile(dir / "cgroup.controllers", 4096))
            return dir;
    }
    return std::nullopt;
}

// The path of the "0::" line.
std::optional<std::string> unifiedPath(const std::filesystem::path& root, const std::string& pid)
{
    auto text = readSmallFile(underRoot(root, "/proc/" + pid + "/cgroup"), 64 * 1024);
    if (!text)
        return std::nullopt;
    std::optional<std::string> found;
    forEachLine(*text, [&](std::string_view line) {
        // Lines of v1 hierarchies have another number in front and are passed over. The '/' is
        // required because the callers cut off the first character of the path.
        if (line.substr(0, 3) == "0::" && line.size() > 3 && line[3] == '/')
            found = std::string(line.substr(3));
    });
    return found;
}

// The group path up to and with the user manager's unit: ".../user@UID.service"; a process in a
// login session of that user ("user-UID.slice/session-2.scope") is given the slice's manager.
// None for a path with "." or ".." in it: it could lead out of the user's group.
std::optional<std::string> userManagerPath(const std::string& path, uid_t uid)
{
    const std::string manager = "user@" + std::to_string(uid) + ".service";
    const std::string slice = "user-" + std::to_string(uid) + ".slice";
    std::vector<std::string_view> pieces;
    bool clean = true;
    forEachPiece(std::string_view(path).substr(1), '/', [&](std::string_view piece) {
        clean = clean && !piece.empty() && piece != "." && piece != "..";
        pieces.push_back(piece);
    });
    if (!clean)
        return std::nullopt;
    std::string prefix;
    std::optional<std::string> underSlice;
    for (std::string_view piece : pieces) {
        prefix += '/';
        prefix += piece;
        if (piece == manager)
            return prefix;
        if (piece == slice)
            underSlice = prefix + "/" + manager;
    }
    return underSlice;
}

// The group's memory.reclaim belongs to `uid` and its owner may write it.
bool reclaimIsOurs(const std::filesystem::path& group, uid_t uid)
{
    struct stat st;
    // lstat does not follow a symbolic link, so a link fails the regular-file test. Write
    // permission through the file's group or others does not count.
    if (::lstat((group / "memory.reclaim").c_str(), &st) != 0)
        return false;
    return S_ISREG(st.st_mode) && st.st_uid == uid && (st.st_mode & S_IWUSR);
}

} // namespace

std::optional<UserCgroup> UserCgroup::find(
    const std::filesystem::path& root, uid_t uid, std::string& whyNot, const std::string& pid)
{
    const auto mount = unifiedMount(root);
    if (!mount) {
        whyNot = "no unified control-group hierarchy";
        return std::nullopt;
    }
    const auto path = unifiedPath(root, pid);
    if (!path) {
        whyNot = "no unified control group in /proc/" + pid + "/cgroup";
        return std::nullopt;
    }
    const auto managerPath = userManagerPath(*path, uid);
    if (!managerPath) {
        whyNot = "not in the group of the user's service manager (" + *path + ")";
        return std::nullopt;
    }
    UserCgroup found;
    // Joining with an absolute path would discard the mount, so the leading '/' is cut from both
    // paths.
    found.m_group = *mount / managerPath->substr(1);
    found.m_processGroup = *mount / path->substr(1);
    if (found.m_group.parent_path().filename() == "user-" + std::to_string(uid) + ".slice")
        found.m_slice = found.m_group.parent_path();
    // The manager's path may have been put together from the slice's name and not read from /proc,
    // so the group need not exist.
    std::error_code ec;
    if (!std::filesystem::is_directory(found.m_group, ec)) {
        whyNot = "no group " + found.m_group.string();
        return std::nullopt;
    }
    // Reclaim on a group also covers the groups below it. The children are looked at only when the
    // group's own file cannot be used, so no memory is asked for twice.
    if (reclaimIsOurs(found.m_group, uid)) {
        found.m_targets.push_back(found.m_group);
    } else {
        for (auto it = std::filesystem::directory_iterator(found.m_group, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            // is_directory follows symbolic links, hence the separate test that keeps linked
            // directories out.
            if (it->is_directory(ec) && !it->is_symlink(ec) && reclaimIsOurs(it->path(), uid))
                found.m_targets.push_back(it->path());
        }
    }
    if (found.m_targets.empty()) {
        whyNot = "no memory.reclaim of the user's own in " + found.m_group.string()
            + " (missing or read-only: kernel before 5.19, memory controller not delegated)";
        return std::nullopt;
    }
    // Directory order is unspecified; sorting gives the same sequence for the same groups.
    std::sort(found.m_targets.begin(), found.m_targets.end());
    return found;
}

std::optional<uint64_t> UserCgroup::current(const std::filesystem::path& group)
{
    return readNumberFile(group / "memory.current");
}

std::optional<UserCgroup::Lists> UserCgroup::lists(const std::filesystem::path& group)
{
    auto text = readSmallFile(group / "memory.stat", 64 * 1024);
    if (!text)
        return std::nullopt;
    Lists lists;
    forEachKeyLine(*text, ' ', [&](std::string_view key, std::string_view value) {
        // Other keys give a null pointer and are skipped. A key that is absent leaves its figure
        // at 0, as does a value that does not parse.
        uint64_t* field = key == "inactive_file" ? &lists.inactiveFile
            : key == "active_file"               ? &lists.activeFile
            : key == "inactive_anon"             ? &lists.inactiveAnon
            : key == "active_anon"               ? &lists.activeAnon
            : key == "workingset_refault_file"   ? &lists.refaultFile
            : key == "workingset_refault_anon"   ? &lists.refaultAnon
                                                 : nullptr;
        if (field)
            *field = parseUnsigned(value).value_or(0);
    });
    return lists;
}

UserCgroup::ReclaimResult UserCgroup::reclaim(const std::filesystem::path& group, uint64_t bytes, int* error)
{
    // O_NOFOLLOW makes the open fail on a symbolic link, and O_NONBLOCK keeps it from waiting on a
    // FIFO without a reader.
    const int fd = ::open((group / "memory.reclaim").c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (error)
            *error = errno;
        return ReclaimResult::Refused;
    }
    struct stat st;
    // Checks the file that was really opened, whatever the name points to by now.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = EINVAL;
        return ReclaimResult::Refused;
    }
    const std::string text = std::to_string(bytes);
    ssize_t n;
    do {
        n = ::write(fd, text.data(), text.size());
    } while (n < 0 && errno == EINTR);
    // close may overwrite errno, so it is kept first. It means something only when n is negative.
    const int saved = errno;
    ::close(fd);
    if (n == static_cast<ssize_t>(text.size()))
        return ReclaimResult::Done;
    // Short leaves *error untouched.
    if (n < 0 && saved == EAGAIN)
        return ReclaimResult::Short;
    // A write of fewer bytes than given sets no errno, so it is reported as EIO.
    if (error)
        *error = n < 0 ? saved : EIO;
    return ReclaimResult::Refused;
}

} // namespace platform::kernel
