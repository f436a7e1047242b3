#include "platform/kernel/ProcessTable.h"

#include "platform/kernel/Processes.h"
#include "platform/kernel/SystemConstants.h"

#include <algorithm>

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
        known.record.reset(); // the next refresh reads it whole
        known.statm.reset();
        ++m_identityReads;
    }
    return known.identity;
}

std::optional<ProcessRecord> ProcessTable::keptRecord(const ProcEntry& entry)
{
    auto it = m_known.find(entry.pid);
    if (it == m_known.end())
        return std::nullopt;
    Known& known = it->second;
    if (!known.settled || !known.record || !known.statm || entry.inode == 0 || known.inode != entry.inode)
        return std::nullopt;
    ++m_statmReads;
    const auto statm = m_proc->readStatm(entry.pid);
    // Gone, a zombie (no memory left) or another program: stat tells which.
    if (!statm || statm->size == 0 || !statm->sameLayout(*known.statm))
        return std::nullopt;
    known.generation = m_generation;
    ProcessRecord record = *known.record;
    record.residentPages = statm->resident;
    return record;
}

bool ProcessTable::parentStays(const ProcessRecord& record) const
{
    auto self = m_known.find(record.pid);
    if (record.ppid <= 0 || self == m_known.end() || !self->second.parentListed)
        return true; // no parent here to lose (one outside this /proc, a fixture's)
    if (auto kt = m_kernelThreads.find(record.ppid); kt != m_kernelThreads.end())
        return kt->second.generation == m_generation;
    // A parent that ended (or is a zombie now) has handed its children on; a younger process
    // under its pid is another one.
    auto parent = m_known.find(record.ppid);
    return parent != m_known.end() && parent->second.generation == m_generation
        && parent->second.startTime <= record.startTime;
}

std::optional<ProcessEntry> ProcessTable::readWhole(const ProcEntry& entry, Figures figures, std::optional<uid_t> uid,
    const std::function<std::optional<double>()>& uptime)
{
    // statm before stat: a program run between the two reads shows as a new layout next time.
    std::optional<ProcessStatm> statm;
    if (figures == Figures::Memory) {
        ++m_statmReads;
        statm = m_proc->readStatm(entry.pid);
    }
    ++m_statReads;
    ProcessReadOptions statOnly;
    statOnly.readStatus = false;
    statOnly.includeKernelThreads = true;
    auto record = m_proc->read(entry.pid, statOnly);
    if (!record)
        return std::nullopt;
    if (record->isKernelThread()) {
        // Just after its start it may still be a helper the kernel is about to run a program in.
        if (entry.inode != 0 && ageOf(*record, uptime()) >= 1.0)
            m_kernelThreads[entry.pid] = {entry.inode, m_generation};
        return std::nullopt;
    }
    auto identity = identityOf(*record, uptime());
    Known& known = m_known[entry.pid];
    known.inode = entry.inode;
    known.record = *record;
    known.statm = statm;
    known.parentListed = std::binary_search(m_listing.begin(), m_listing.end(), ProcEntry{record->ppid, 0},
        [](const ProcEntry& a, const ProcEntry& b) { return a.pid < b.pid; });
    if (uid && identity->uid != uid)
        return std::nullopt;
    record->uid = identity->uid.value_or(static_cast<uid_t>(-1));
    return ProcessEntry{std::move(*record), std::move(identity)};
}

const std::vector<ProcessEntry>& ProcessTable::refresh(std::optional<uid_t> uid, Figures figures)
{
    ++m_generation;
    m_entries.clear();
    if (!m_proc || !m_proc->isOpen())
        m_proc = std::make_unique<ProcDirectory>(m_root);
    // Only new and young processes need the time since boot.
    std::optional<std::optional<double>> uptimeRead;
    const std::function<std::optional<double>()> uptime = [&] {
        if (!uptimeRead)
            uptimeRead = m_proc->uptime();
        return *uptimeRead;
    };
    m_proc->listEntries(m_listing);
    std::vector<std::pair<size_t, size_t>> kept; // (entry, listing) of records not read now
    for (size_t i = 0; i < m_listing.size(); ++i) {
        const ProcEntry& entry = m_listing[i];
        if (auto kt = m_kernelThreads.find(entry.pid); kt != m_kernelThreads.end() && kt->second.inode == entry.inode) {
            kt->second.generation = m_generation;
            continue;
        }
        if (figures == Figures::Memory) {
            if (auto record = keptRecord(entry)) {
                const auto& identity = m_known[entry.pid].identity;
                if (uid && identity->uid != uid)
                    continue;
                record->uid = identity->uid.value_or(static_cast<uid_t>(-1));
                kept.emplace_back(m_entries.size(), i);
                m_entries.push_back({std::move(*record), identity});
                continue;
            }
        }
        if (auto read = readWhole(entry, figures, uid, uptime))
            m_entries.push_back(std::move(*read));
    }
    // A kept record whose parent ended names a parent it no longer has: read it again.
    bool dropped = false;
    for (const auto& [index, listing] : kept) {
        if (parentStays(m_entries[index].record))
            continue;
        if (auto read = readWhole(m_listing[listing], figures, uid, uptime)) {
            m_entries[index] = std::move(*read);
        } else {
            m_entries[index].record.pid = 0; // gone meanwhile
            dropped = true;
        }
    }
    if (dropped)
        std::erase_if(m_entries, [](const ProcessEntry& e) { return e.record.pid == 0; });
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
