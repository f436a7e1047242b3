#include "platform/kernel/ProcessTable.h"

#include "platform/kernel/Processes.h"
#include "platform/kernel/SystemConstants.h"

namespace platform::kernel {

namespace {

// Seconds since the process started; very old when the uptime is unknown.
double ageOf(const ProcessRecord& record, std::optional<double> uptime)
{
    return uptime ? *uptime - double(record.startTime) / double(clockTicksPerSecond()) : 1e9;
}

} // namespace

ProcessTable::ProcessTable(std::filesystem::path root) : m_root(std::move(root)) {}

std::shared_ptr<const ProcessIdentity> ProcessTable::identityOf(
    const ProcessRecord& record, std::optional<double> uptime)
{
    Known& known = m_known[record.pid];
    known.generation = m_generation;
    if (!known.identity || known.startTime != record.startTime || known.name != record.name || !known.settled) {
        if (known.startTime != record.startTime)
            known.footprintResidentPages.reset(); // another process under a reused pid
        known.startTime = record.startTime;
        known.name = record.name;
        known.identity = std::make_shared<const ProcessIdentity>(ProcessIdentity::read(record.pid, m_root));
        known.settled = ageOf(record, uptime) >= 1.0;
        ++m_identityReads;
    }
    return known.identity;
}

const std::vector<ProcessEntry>& ProcessTable::refresh(std::optional<uid_t> uid)
{
    ++m_generation;
    m_entries.clear();
    m_proc = std::make_unique<ProcDirectory>(m_root);
    const std::optional<double> uptime = m_proc->uptime();
    ProcessReadOptions statOnly;
    statOnly.readStatus = false;
    statOnly.includeKernelThreads = true;
    m_proc->listEntries(m_listing);
    for (const ProcEntry& entry : m_listing) {
        if (auto kt = m_kernelThreads.find(entry.pid); kt != m_kernelThreads.end() && kt->second.inode == entry.inode) {
            kt->second.generation = m_generation;
            continue;
        }
        ++m_statReads;
        auto record = m_proc->read(entry.pid, statOnly);
        if (!record)
            continue;
        if (record->isKernelThread()) {
            // Just after its start it may still be a helper the kernel is about to run a program in.
            if (entry.inode != 0 && ageOf(*record, uptime) >= 1.0)
                m_kernelThreads[entry.pid] = {entry.inode, m_generation};
            continue;
        }
        auto identity = identityOf(*record, uptime);
        if (uid && identity->uid != uid)
            continue;
        record->uid = identity->uid.value_or(static_cast<uid_t>(-1));
        m_entries.push_back({std::move(*record), std::move(identity)});
    }
    // Forget processes that are gone, so a reused pid never meets an old identity.
    for (auto it = m_known.begin(); it != m_known.end();)
        it = it->second.generation == m_generation ? std::next(it) : m_known.erase(it);
    for (auto it = m_kernelThreads.begin(); it != m_kernelThreads.end();)
        it = it->second.generation == m_generation ? std::next(it) : m_kernelThreads.erase(it);
    return m_entries;
}

bool ProcessTable::readFootprint(size_t index)
{
    if (!m_proc || index >= m_entries.size())
        return false;
    ProcessRecord& r = m_entries[index].record;
    auto known = m_known.find(r.pid);
    if (known != m_known.end() && known->second.startTime == r.startTime
        && known->second.footprintResidentPages == r.residentPages) {
        r.vmRssBytes = known->second.vmRssBytes;
        r.rssAnonBytes = known->second.rssAnonBytes;
        r.rssShmemBytes = known->second.rssShmemBytes;
        r.hasRssBreakdown = known->second.hasRssBreakdown;
        return true;
    }
    const uid_t uid = r.uid; // the one read with the identity stays
    const bool ok = m_proc->readStatus(r);
    r.uid = uid;
    if (ok && known != m_known.end() && known->second.startTime == r.startTime) {
        known->second.footprintResidentPages = r.residentPages;
        known->second.vmRssBytes = r.vmRssBytes;
        known->second.rssAnonBytes = r.rssAnonBytes;
        known->second.rssShmemBytes = r.rssShmemBytes;
        known->second.hasRssBreakdown = r.hasRssBreakdown;
    }
    return ok;
}

std::optional<ProcessEntry> ProcessTable::read(pid_t pid)
{
    const ProcDirectory proc(m_root);
    ProcessReadOptions statOnly;
    statOnly.readStatus = false;
    auto record = proc.read(pid, statOnly);
    if (!record)
        return std::nullopt;
    auto identity = identityOf(*record, proc.uptime());
    record->uid = identity->uid.value_or(static_cast<uid_t>(-1));
    return ProcessEntry{std::move(*record), std::move(identity)};
}

} // namespace platform::kernel
