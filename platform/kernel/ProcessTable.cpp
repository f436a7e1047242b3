#include "platform/kernel/ProcessTable.h"

#include "platform/kernel/Processes.h"
#include "platform/kernel/SystemConstants.h"

namespace platform::kernel {

ProcessTable::ProcessTable(std::filesystem::path root) : m_root(std::move(root)) {}

std::shared_ptr<const ProcessIdentity> ProcessTable::identityOf(
    const ProcessRecord& record, std::optional<double> uptime)
{
    Known& known = m_known[record.pid];
    known.generation = m_generation;
    if (!known.identity || known.startTime != record.startTime || known.name != record.name || !known.settled) {
        known.startTime = record.startTime;
        known.name = record.name;
        known.identity = std::make_shared<const ProcessIdentity>(ProcessIdentity::read(record.pid, m_root));
        const double age = uptime ? *uptime - double(record.startTime) / double(clockTicksPerSecond()) : 1e9;
        known.settled = age >= 1.0;
        ++m_identityReads;
    }
    return known.identity;
}

const std::vector<ProcessEntry>& ProcessTable::refresh(std::optional<uid_t> uid)
{
    ++m_generation;
    m_entries.clear();
    const ProcDirectory proc(m_root);
    const std::optional<double> uptime = proc.uptime();
    for (pid_t pid : proc.pids()) {
        auto record = proc.read(pid);
        if (!record || (uid && record->uid != *uid))
            continue;
        auto identity = identityOf(*record, uptime);
        m_entries.push_back({std::move(*record), std::move(identity)});
    }
    // Forget processes that are gone, so a reused pid never meets an old identity.
    for (auto it = m_known.begin(); it != m_known.end();)
        it = it->second.generation == m_generation ? std::next(it) : m_known.erase(it);
    return m_entries;
}

std::optional<ProcessEntry> ProcessTable::read(pid_t pid)
{
    const ProcDirectory proc(m_root);
    auto record = proc.read(pid);
    if (!record)
        return std::nullopt;
    auto identity = identityOf(*record, proc.uptime());
    return ProcessEntry{std::move(*record), std::move(identity)};
}

} // namespace platform::kernel
