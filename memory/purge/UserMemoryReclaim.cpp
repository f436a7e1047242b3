#include "memory/purge/UserMemoryReclaim.h"

#include "platform/kernel/UserCgroup.h"

#include <algorithm>
#include <cstring>
#include <vector>

using platform::kernel::UserCgroup;

namespace memory {

namespace {

class KernelUserMemoryReclaim final : public UserMemoryReclaim {
public:
    KernelUserMemoryReclaim(std::filesystem::path root, uid_t uid) : m_root(std::move(root)), m_uid(uid) {}

    std::optional<Groups> begin(bool withAnon, std::string& whyNot) override
    {
        m_targets.clear();
        const auto found = UserCgroup::find(m_root, m_uid, whyNot);
        if (!found)
            return std::nullopt;
        Groups groups;
        groups.where = found->processGroup().string();
        for (const auto& path : found->targets()) {
            const uint64_t share = UserCgroup::inactive(path, withAnon);
            groups.inactive += share;
            groups.reachable += UserCgroup::current(path).value_or(0);
            m_targets.push_back({path, share});
        }
        if (!found->slice().empty())
            groups.user = UserCgroup::current(found->slice());
        return groups;
    }

    // The shares are fixed at the start: a group's inactive amount refills from its active pages
    // as it is reclaimed, so going by what it holds now would end in the working set.
    Step reclaim(uint64_t bytes, std::string& whyNot) override
    {
        Target* best = nullptr;
        for (auto& target : m_targets)
            if (target.left > 0 && (!best || target.left > best->left))
                best = &target;
        Step step;
        if (!best || bytes == 0)
            return step;
        step.asked = std::min(bytes, best->left);
        const auto before = UserCgroup::current(best->path);
        int error = 0;
        const auto result = UserCgroup::reclaim(best->path, step.asked, &error);
        if (result == UserCgroup::ReclaimResult::Refused) {
            whyNot = (best->path / "memory.reclaim").string() + ": " + std::strerror(error);
            step.result = Result::Refused;
            step.asked = 0;
            return step;
        }
        const auto after = UserCgroup::current(best->path);
        if (before && after && *before > *after)
            step.fell = *before - *after;
        if (result == UserCgroup::ReclaimResult::Short) {
            best->left = 0;
            step.result = Result::Short;
        } else {
            best->left -= step.asked;
            step.result = Result::Done;
        }
        return step;
    }

private:
    struct Target {
        std::filesystem::path path;
        uint64_t left; // of its share
    };

    std::filesystem::path m_root;
    uid_t m_uid;
    std::vector<Target> m_targets;
};

} // namespace

UserMemoryReclaim::~UserMemoryReclaim() = default;

std::shared_ptr<UserMemoryReclaim> UserMemoryReclaim::ofUser(std::filesystem::path root, uid_t uid)
{
    return std::make_shared<KernelUserMemoryReclaim>(std::move(root), uid);
}

} // namespace memory
