#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform::kernel {

// The user's own control group on the unified hierarchy: the one the user's service manager runs
// in (`user@UID.service`), which it delegates to the user. Its groups whose `memory.reclaim` the
// user may write are the only files a free-up ever writes; nothing outside that group is touched.
class UserCgroup {
public:
    enum class ReclaimResult {
        Done, // the kernel reclaimed what was asked
        Short, // it reclaimed less (EAGAIN): nothing cold is left there
        Refused, // the write failed otherwise (gone, read-only, no such controller)
    };

    // The user's group of `pid` ("self" or a number) below `root`, for the user `uid`; none when
    // the process is not in such a group or no group there takes `memory.reclaim` from this user.
    // `whyNot` then says why.
    static std::optional<UserCgroup> find(
        const std::filesystem::path& root, uid_t uid, std::string& whyNot, const std::string& pid = "self");

    // The user manager's group (`…/user@UID.service`).
    const std::filesystem::path& group() const { return m_group; }
    // The user's slice above it (`…/user-UID.slice`), which also holds the login sessions'
    // scopes; empty when the manager's group is not in one.
    const std::filesystem::path& slice() const { return m_slice; }
    // The group of the process itself (in a login session: `…/user-UID.slice/session-N.scope`).
    const std::filesystem::path& processGroup() const { return m_processGroup; }
    // Groups written to: the user's group itself when its file is the user's, else those of its
    // direct children that are.
    const std::vector<std::filesystem::path>& targets() const { return m_targets; }

    // `memory.current` of one group; none when unreadable.
    static std::optional<uint64_t> current(const std::filesystem::path& group);
    // A group's page lists and refault counters (`memory.stat`, the group with its children), in
    // bytes; refaults in pages as the kernel counts them.
    struct Lists {
        uint64_t inactiveFile = 0;
        uint64_t activeFile = 0;
        uint64_t inactiveAnon = 0;
        uint64_t activeAnon = 0;
        uint64_t refaultFile = 0; // pages read back soon after their eviction
        uint64_t refaultAnon = 0;
    };
    // None when unreadable.
    static std::optional<Lists> lists(const std::filesystem::path& group);
    // Writes `bytes` to the group's `memory.reclaim`. `error` gets errno on Refused.
    static ReclaimResult reclaim(const std::filesystem::path& group, uint64_t bytes, int* error = nullptr);

private:
    std::filesystem::path m_group;
    std::filesystem::path m_slice;
    std::filesystem::path m_processGroup;
    std::vector<std::filesystem::path> m_targets;
};

} // namespace platform::kernel
