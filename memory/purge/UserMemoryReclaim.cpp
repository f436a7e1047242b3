#include "memory/purge/UserMemoryReclaim.h"

#include "platform/kernel/UserCgroup.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

using platform::kernel::UserCgroup;

namespace memory {

namespace {

class KernelUserMemoryReclaim final : public UserMemoryReclaim {
public:
    KernelUserMemoryReclaim(std::filesystem::path root, uid_t uid) : m_root(std::move(root)), m_uid(uid) {}

    bool available(std::string& whyNot) override
    {
        m_group = UserCgroup::find(m_root, m_uid, whyNot);
        m_exhausted.assign(m_group ? m_group->targets().size() : 0, false);
        return m_group.has_value();
    }

    uint64_t inactiveBytes(bool withAnon) override
    {
        m_withAnon = withAnon;
        uint64_t sum = 0;
        if (m_group)
            for (const auto& target : m_group->targets())
                sum += UserCgroup::inactive(target, withAnon);
        return sum;
    }

    uint64_t currentBytes() override
    {
        uint64_t sum = 0;
        if (m_group)
            for (const auto& target : m_group->targets())
                sum += UserCgroup::current(target).value_or(0);
        return sum;
    }

    // Each step goes to the group with the most inactive memory; a group that gives less than
    // asked has nothing cold left and is not asked again.
    Result reclaim(uint64_t bytes, std::string& whyNot) override
    {
        if (!m_group) {
            whyNot = "no group";
            return Result::Refused;
        }
        const auto& targets = m_group->targets();
        std::optional<size_t> best;
        uint64_t bestInactive = 0;
        for (size_t i = 0; i < targets.size(); ++i) {
            if (m_exhausted[i])
                continue;
            const uint64_t inactive = UserCgroup::inactive(targets[i], m_withAnon);
            if (!best || inactive > bestInactive) {
                best = i;
                bestInactive = inactive;
            }
        }
        if (!best)
            return Result::Short;
        int error = 0;
        switch (UserCgroup::reclaim(targets[*best], bytes, &error)) {
        case UserCgroup::ReclaimResult::Done:
            return Result::Done;
        case UserCgroup::ReclaimResult::Short:
            m_exhausted[*best] = true;
            return std::find(m_exhausted.begin(), m_exhausted.end(), false) == m_exhausted.end() ? Result::Short
                                                                                                 : Result::Done;
        case UserCgroup::ReclaimResult::Refused:
            break;
        }
        whyNot = (targets[*best] / "memory.reclaim").string() + ": " + std::strerror(error);
        return Result::Refused;
    }

private:
    std::filesystem::path m_root;
    uid_t m_uid;
    std::optional<UserCgroup> m_group;
    std::vector<bool> m_exhausted;
    bool m_withAnon = false;
};

} // namespace

UserMemoryReclaim::~UserMemoryReclaim() = default;

std::shared_ptr<UserMemoryReclaim> UserMemoryReclaim::ofUser(std::filesystem::path root, uid_t uid)
{
    return std::make_shared<KernelUserMemoryReclaim>(std::move(root), uid);
}

} // namespace memory
