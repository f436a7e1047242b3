#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/types.h>

namespace memory {

// Proactive reclaim of the user's own memory, where the kernel offers it: asks the kernel to
// reclaim the coldest pages of the user's control group (caches of the user's files, and
// inactive anonymous pages where there is swap), nothing of other users, nothing stopped. The
// real one writes `memory.reclaim`; tests hand in a scripted one. Called from one background
// thread at a time.
class UserMemoryReclaim {
public:
    enum class Result {
        Done, // reclaimed what was asked
        Short, // the kernel reclaimed less than asked
        Refused, // the write failed; `whyNot` says why
    };

    virtual ~UserMemoryReclaim();

    // Whether reclaim can be asked for at all; when not, `whyNot` says why.
    virtual bool available(std::string& whyNot) = 0;
    // Bytes of inactive memory in the groups (with inactive anonymous memory when `withAnon`).
    virtual uint64_t inactiveBytes(bool withAnon) = 0;
    // Sum of the groups' memory.current.
    virtual uint64_t currentBytes() = 0;
    virtual Result reclaim(uint64_t bytes, std::string& whyNot) = 0;

    // Over the user `uid`'s own group of this process below `root` ("/" on a real system).
    static std::shared_ptr<UserMemoryReclaim> ofUser(std::filesystem::path root, uid_t uid);
};

} // namespace memory
