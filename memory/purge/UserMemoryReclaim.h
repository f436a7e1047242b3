#pragma once

#include "platform/kernel/UserCgroup.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace memory {

// Proactive reclaim of the user's own memory, where the kernel offers it: asks the kernel to
// reclaim the coldest pages of the user's control groups (caches of the user's files, and
// inactive anonymous pages where there is swap), nothing of other users, nothing stopped. The
// real one writes `memory.reclaim`; tests hand in a scripted one. One free-up at a time: `begin`,
// then the steps, from one background thread.
class UserMemoryReclaim {
public:
    enum class Result {
        Done, // the group asked reclaimed what was asked
        Short, // it reclaimed less (nothing cold is left there) and is not asked again
        Refused, // the write failed; `whyNot` says why
        Spent, // no group has any of its share left: nothing was asked
        WorkingSet, // the group began to read back what was just reclaimed: not asked again
    };
    struct Step {
        Result result = Result::Spent;
        uint64_t asked = 0; // bytes asked of the group: at most its share left
        uint64_t fell = 0; // how far that group's memory.current fell meanwhile
    };
    // What `begin` found for one free-up.
    struct Groups {
        // The groups' cold memory at the start (see `cold`): each group's share, never asked for
        // again.
        uint64_t inactive = 0;
        // memory.current of the groups that can be written, and of all of the user's memory (the
        // user's slice, with the login sessions), where that can be read.
        uint64_t reachable = 0;
        std::optional<uint64_t> user;
        std::string where; // the process's own group, for the log
    };

    virtual ~UserMemoryReclaim();

    // Finds the groups for one free-up and fixes each one's share: its cold memory now (with
    // `withAnon`, where there is swap, refaults of anonymous pages count too). None when
    // reclaim cannot be asked for here; `whyNot` then says why, and a step finds nothing to ask
    // (Spent).
    virtual std::optional<Groups> begin(bool withAnon, std::string& whyNot) = 0;
    // One step of at most `bytes`, to the group with the most of its share left, and never more
    // than is cold in it now.
    virtual Step reclaim(uint64_t bytes, std::string& whyNot) = 0;

    // What a group's reclaim can take before the kernel starts moving its active file pages (the
    // working set) to the inactive list, which it does once the list's inactive part falls below
    // its active part divided by sqrt(10 x the list's size in GiB): the inactive file pages above
    // that line, less a reserve for what the kernel reclaims past the amount asked. Anonymous
    // pages do not count even where there is swap: while the file list has cold pages the kernel
    // reclaims only those, and it turns to anonymous ones only once it deactivates file pages.
    static uint64_t cold(const platform::kernel::UserCgroup::Lists& lists);
    static constexpr uint64_t kReserve = 8ull << 20;

    // Over the user `uid`'s own group of this process below `root` ("/" on a real system).
    static std::shared_ptr<UserMemoryReclaim> ofUser(std::filesystem::path root, uid_t uid);
};

} // namespace memory
