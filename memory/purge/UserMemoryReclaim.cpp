#include "memory/purge/UserMemoryReclaim.h"

#include "platform/kernel/SystemConstants.h"
#include "platform/kernel/UserCgroup.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using platform::kernel::UserCgroup;

namespace memory {

namespace {

constexpr uint64_t kLeastStep = 1ull << 20;

// The kernel's rule for a list: inactive below active / sqrt(10 x GiB) makes it deactivate.
uint64_t abovePullLine(uint64_t inactive, uint64_t active)
{
    const uint64_t gib = (inactive + active) >> 30;
    const uint64_t ratio = gib ? std::max<uint64_t>(1, uint64_t(std::sqrt(double(10 * gib)))) : 1;
    const uint64_t line = (active + ratio - 1) / ratio + UserMemoryReclaim::kReserve;
    return inactive > line ? inactive - line : 0;
}

class KernelUserMemoryReclaim final : public UserMemoryReclaim {
public:
    KernelUserMemoryReclaim(std::filesystem::path root, uid_t uid) : m_root(std::move(root)), m_uid(uid) {}

    std::optional<Groups> begin(bool withAnon, std::string& whyNot) override
    {
        m_targets.clear();
        m_withAnon = withAnon;
        const auto found = UserCgroup::find(m_root, m_uid, whyNot);
        if (!found)
            return std::nullopt;
        Groups groups;
        groups.where = found->processGroup().string();
        for (const auto& path : found->targets()) {
            const auto lists = UserCgroup::lists(path);
            const uint64_t share = lists ? cold(*lists) : 0;
            groups.inactive += share;
            groups.reachable += UserCgroup::current(path).value_or(0);
            m_targets.push_back({path, share, lists ? refaults(*lists) : 0, 0});
        }
        if (!found->slice().empty())
            groups.user = UserCgroup::current(found->slice());
        return groups;
    }

    // The shares are fixed at the start: a group's inactive amount refills from its active pages
    // as it is reclaimed, so going by what it holds now would end in the working set. Each step
    // also asks no more than is cold now: past it the kernel would deactivate the group's active
    // file pages, and a file read every few moments is evicted within one step once deactivated
    // (a page read once on the inactive list is still reclaimed).
    Step reclaim(uint64_t bytes, std::string& whyNot) override
    {
        Target* best = nullptr;
        for (auto& target : m_targets)
            if (target.left > 0 && (!best || target.left > best->left))
                best = &target;
        Step step;
        if (!best || bytes == 0)
            return step;
        const auto lists = UserCgroup::lists(best->path);
        // Less than a MiB cold: what a program adds meanwhile would only make the steps tiny.
        if (!lists || cold(*lists) < kLeastStep) {
            best->left = 0;
            step.result = Result::Short;
            return step;
        }
        // Read back soon after eviction: the kernel has reached pages in use. A few are the noise
        // of any group's programs; more than an eighth of what was taken is the working set.
        const uint64_t readBack
            = (refaults(*lists) - std::min(refaults(*lists), best->refaultsAtStart)) * platform::kernel::pageSize();
        if (readBack > std::max(kReserve, best->fell / 8)) {
            best->left = 0;
            step.result = Result::WorkingSet;
            return step;
        }
        step.asked = std::min({bytes, best->left, cold(*lists)});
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
        best->fell += std::min(step.asked, step.fell);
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
        uint64_t refaultsAtStart; // pages
        uint64_t fell; // what its steps took so far
    };

    uint64_t refaults(const UserCgroup::Lists& lists) const
    {
        return lists.refaultFile + (m_withAnon ? lists.refaultAnon : 0);
    }

    std::filesystem::path m_root;
    uid_t m_uid;
    bool m_withAnon = false;
    std::vector<Target> m_targets;
};

} // namespace

UserMemoryReclaim::~UserMemoryReclaim() = default;

uint64_t UserMemoryReclaim::cold(const UserCgroup::Lists& lists)
{
    return abovePullLine(lists.inactiveFile, lists.activeFile);
}

std::shared_ptr<UserMemoryReclaim> UserMemoryReclaim::ofUser(std::filesystem::path root, uid_t uid)
{
    return std::make_shared<KernelUserMemoryReclaim>(std::move(root), uid);
}

} // namespace memory
