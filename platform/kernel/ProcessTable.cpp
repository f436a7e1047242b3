#include "platform/kernel/ProcessTable.h"

#include "platform/kernel/Processes.h"

namespace platform::kernel {

ProcessTable::ProcessTable(std::filesystem::path root) : m_root(std::move(root)) {}

std::shared_ptr<const ProcessIdentity> ProcessTable::identityOf(const ProcessRecord& record)
{
    Known& known = m_known[record.pid];
    known.generation = m_generation;
    if (!known.identity || known.startTime != record.startTime) {
        known.startTime = record.startTime;
        known.identity = std::make_shared<const ProcessIdentity>(ProcessIdentity::read(record.pid, m_root));
        ++m_identityReads;
    }
    return known.identity;
}

const std::vector<ProcessEntry>& ProcessTable::refresh(std::optional<uid_t> uid)
{
    ++m_generation;
    m_entries.clear();
    for (pid_t pid : processIds(m_root)) {
        auto record = readProcess(pid, m_root);
        if (!record || (uid && record->uid != *uid))
            continue;
        auto identity = identityOf(*record);
        m_entries.push_back({std::move(*record), std::move(identity)});
    }
    // Forget processes that are gone, so a reused pid never meets an old identity.
    for (auto it = m_known.begin(); it != m_known.end();)
        it = it->second.generation == m_generation ? std::next(it) : m_known.erase(it);
    return m_entries;
}

std::optional<ProcessEntry> ProcessTable::read(pid_t pid)
{
    auto record = readProcess(pid, m_root);
    if (!record)
        return std::nullopt;
    auto identity = identityOf(*record);
    return ProcessEntry{std::move(*record), std::move(identity)};
}

} // namespace platform::kernel
