/*
 * Builds the list of running applications, sorted by memory or processor use, on a dispatch queue
 * and passes the rows to a completion. Each build refreshes the process table, groups the
 * processes by application, makes a row per group and folds extensions, demoted rows and named
 * helpers into the main rows before sorting. Parent pids, row details and processor samples
 * outlive a build and are guarded by m_mutex. The table and the build's own working data are used
 * without that lock, so builds must run one at a time on the queue.
 */
#include "memory/processes/ProcessesManager.h"

#include "foundation/logging/ZTAssert.h"
#include "memory/figures/KernelMemoryStatisticsSource.h"
#include "platform/core/Clock.h"
#include "platform/core/dispatch/ThreadQueue.h"
#include "platform/desktop/InstalledApplications.h"
#include "platform/kernel/ProcessGrouping.h"
#include "platform/kernel/Processes.h"
#include "platform/kernel/SystemConstants.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <unistd.h>

using namespace foundation;

namespace memory {

using platform::kernel::ProcessEntry;
using platform::kernel::ProcessGrouping;
using platform::kernel::ProcessRecord;

namespace {

std::shared_ptr<KernelMemoryStatisticsSource> sourceFor(const std::filesystem::path& root)
{
    return root == "/" ? KernelMemoryStatisticsSource::shared() : std::make_shared<KernelMemoryStatisticsSource>(root);
}

QString parentAppPath(const QString& path)
{
    // Climbs one folder per call and returns the nearest one ending in ".app", never the path
    // itself: "/opt/Foo.app/PlugIns/x.appex" gives "/opt/Foo.app". A very short path, or a folder
    // that is its own parent, ends the climb with an empty result.
    if (path.size() <= 2)
        return {};
    const QString folder = QFileInfo(path).path();
    if (folder == path)
        return {};
    if (QFileInfo(folder).suffix().toLower() == QLatin1String("app"))
        return folder;
    return parentAppPath(folder);
}

} // namespace

ProcessesManager::ProcessesManager() : ProcessesManager(Configuration()) {}

// A queue of its own is created only when the configuration gives none. m_queue takes its pointer
// from m_ownQueue, so m_ownQueue has to be declared before it in the class.
ProcessesManager::ProcessesManager(Configuration configuration)
    : m_config(std::move(configuration)),
      m_applications(m_config.applications ? m_config.applications : platform::InstalledApplications::shared()),
      m_table(m_config.root),
      m_ownQueue(m_config.queue
              ? nullptr
              : std::make_unique<platform::dispatch::SerialQueue>(QStringLiteral("ProcessesManager"))),
      m_queue(m_config.queue ? m_config.queue : m_ownQueue.get()),
      m_ramManager(sourceFor(m_config.root))
{
    // A pid of 0 means "not set" and becomes this process, whose group is left out of lists unless
    // the caller asks for it.
    if (m_config.currentPid == 0)
        m_config.currentPid = ::getpid();
    if (!m_config.uid)
        m_config.uid = ::getuid();
    m_ramManager.initValues();
    initCacher();
    clearCacheEachPeriod(60.0);
}

ProcessesManager::~ProcessesManager() = default;

ProcessesManager& ProcessesManager::sharedManager()
{
    static ProcessesManager* instance = new ProcessesManager();
    return *instance;
}

platform::dispatch::Queue& ProcessesManager::queue()
{
    return *m_queue;
}

void ProcessesManager::initCacher()
{
    // cpuDict is left alone on purpose of its use: without the earlier samples every processor
    // share in the next list would start again at 0.
    std::lock_guard lock(m_mutex);
    processesParrents.clear();
    processesAppData.clear();
}

void ProcessesManager::clearCacheEachPeriod(double seconds)
{
    std::lock_guard lock(m_mutex);
    m_cachePeriod = seconds;
    m_cacheClearDue = clock().monotonic() + seconds;
}

// Checked by each build rather than by a timer of its own, so the queue's thread sleeps
// while nobody asks for a list.
void ProcessesManager::clearCacheIfDue()
{
    const double now = clock().monotonic();
    {
        // The lock is confined to this block because initCacher takes the same mutex.
        std::lock_guard lock(m_mutex);
        // A period of 0 or less turns the clearing off.
        if (m_cachePeriod <= 0 || now < m_cacheClearDue)
            return;
        // Counted from now, not from the missed time: with a 60 s period due at 60, a build at 200
        // clears once and sets the next at 260.
        m_cacheClearDue = now + m_cachePeriod;
    }
    initCacher();
}

const platform::Clock& ProcessesManager::clock() const
{
    return m_config.clock ? *m_config.clock : platform::Clock::system();
}

void ProcessesManager::getTopProcessSortedBy(int sortOption, Completion completion)
{
    getTopProcessSortedBy(sortOption, false, std::move(completion));
}

void ProcessesManager::getTopProcessSortedBy(int sortOption, bool includingCurrent, Completion completion)
{
    // The completion runs on the queue right after the build, not on the caller's thread, and
    // delays the next build for as long as it takes on a serial queue.
    m_queue->async([this, sortOption, includingCurrent, completion = std::move(completion)] {
        auto rows = buildList(sortOption, includingCurrent);
        if (completion)
            completion(std::move(rows));
    });
}

void ProcessesManager::getTopProcess(int maxCount, int sortOption, Completion completion)
{
    getTopProcessSortedBy(sortOption, [maxCount, completion = std::move(completion)](std::vector<ProcessRow> rows) {
        // The rows arrive sorted, so cutting the tail keeps the largest. A negative maxCount means
        // no limit and 0 gives an empty list.
        if (maxCount >= 0 && rows.size() > static_cast<size_t>(maxCount))
            rows.resize(static_cast<size_t>(maxCount));
        if (completion)
            completion(std::move(rows));
    });
}

double ProcessesManager::convertTicksToNanoSeconds(uint64_t ticks)
{
    const uint64_t hz = platform::kernel::clockTicksPerSecond();
    ZTAssert::shared().assertWithCondition(hz != 0, QStringLiteral("_clock_timebase.denom == 0"));
    // At 100 ticks a second, 250 ticks become 2.5e9 ns. A rate of 0 is reported and then replaced
    // by 100 to avoid dividing by zero.
    return static_cast<double>(ticks) * 1e9 / static_cast<double>(hz ? hz : 100);
}

CpuRecord ProcessesManager::provideProcessCPUDict(const ProcessRecord& process)
{
    const double user = convertTicksToNanoSeconds(process.userTicks);
    const double system = convertTicksToNanoSeconds(process.systemTicks);
    const double now = clock().now();
    std::lock_guard lock(m_mutex);
    // The start time is part of the key, so a new process that gets a reused pid does not inherit
    // the old one's sample.
    const Identity id{process.pid, process.startTime};
    auto it = cpuDict.find(id);
    // A share needs two samples. The first call only stores the times and reports 0.
    if (it == cpuDict.end()) {
        CpuRecord record{user, system, 0.0, now};
        cpuDict.emplace(id, record);
        return record;
    }
    CpuRecord& old = it->second;
    // The share is processor time over elapsed time, both in ns: 1.0e9 user plus 0.5e9 system over
    // 2 s gives 0.75. A process busy on several cores can exceed 1.
    double cpu = ((system - old.systemTime) + (user - old.userTime)) / ((now - old.lastCheckDate) * 1e9);
    // Two samples at the same instant divide by zero, and times or a clock that went back give a
    // negative share. The last good share is then reported again, or 0 if there is none.
    auto valid = [](double v) { return std::isfinite(v) && !(v < 0); };
    if (!valid(cpu)) {
        if (valid(old.CPU)) {
            cpu = old.CPU;
        } else {
            ZTAssert::shared().assertWithCondition(false,
                QStringLiteral(
                    "cpu & oldCPU value is invalid, further research required. Please tell the memory engine's maintainers."));
            cpu = 0;
        }
        ZTAssert::shared().assertWithCondition(false,
            QStringLiteral(
                "cpu value is invalid, further research required. Please tell the memory engine's maintainers."));
    }
    // Each call starts a new interval for the process, whichever list asked. A second call within
    // one build would measure only the moment between the two.
    old = CpuRecord{user, system, cpu, now};
    return old;
}

pid_t ProcessesManager::getParentIDFrom(pid_t pid) const
{
    platform::kernel::ProcessReadOptions options;
    // Only the parent pid is wanted, so the status is not read. Zombies count, since a chain of
    // ancestors may pass through one. A process that cannot be read gives -1.
    options.readStatus = false;
    options.includeZombies = true;
    auto r = platform::kernel::readProcess(pid, m_config.root, options);
    return r ? r->ppid : -1;
}

pid_t ProcessesManager::cachedGetParentIDFrom(pid_t pid)
{
    {
        // Parents from the table of the running build come first, as they are newer than the
        // cached ones. The lock is released before the process is read, so two threads may both
        // read it and store the result. A failed read is cached as -1 too.
        std::lock_guard lock(m_mutex);
        auto current = m_currentParents.find(pid);
        if (current != m_currentParents.end())
            return current->second;
        auto it = processesParrents.find(pid);
        if (it != processesParrents.end())
            return it->second;
    }
    const pid_t parent = getParentIDFrom(pid);
    std::lock_guard lock(m_mutex);
    processesParrents[pid] = parent;
    return parent;
}

bool ProcessesManager::isProcessHasParentProcess(pid_t a, pid_t b)
{
    // Compares ancestors only, never `a` itself at the start. Ten steps bound the walk even if
    // stale cached parents form a loop; 0 and -1 mark the end of a chain.
    for (int i = 0; i < 10 && a != 0 && a != -1; ++i) {
        a = cachedGetParentIDFrom(a);
        if (a == b)
            return true;
    }
    return false;
}

void ProcessesManager::appendSubProcessInfo(const ProcessRow& sub, ProcessRow& main, int sortOption)
{
    // A missing size counts as 0, so the main row has a size afterwards. By processor time, a main
    // row without a sample stays without one.
    if (sortOption == BySize) {
        main.size = main.size.value_or(0) + sub.size.value_or(0);
    } else if (sortOption == ByCPU && main.CPUIInfoDict) {
        // Only the row's copy: the stored sample of the main process stays its own.
        main.CPUIInfoDict->CPU += sub.CPUIInfoDict ? sub.CPUIInfoDict->CPU : 0;
    }
}

// What one build carries from pass to pass.
struct ProcessesManager::Build {
    int sortOption = BySize;
    uint64_t usedTotal = 0;
    // Points at the table's own list, so it is good for this build only. Footprints read later
    // through the table show up here.
    const std::vector<ProcessEntry>* processes = nullptr;
    ProcessGrouping grouping;
    std::vector<Candidate> mainRows, demotedRows, extensionRows;
    // Rows by name, for helpers the desktop names after their application.
    std::unordered_map<std::string, size_t> byHelperName;

    const ProcessRecord& record(size_t index) const { return (*processes)[index].record; }
    uint64_t ownSize(const ProcessRecord& r) const { return sortOption == BySize ? r.footprintBytes() : 0; }
    // A helper can never hold more than all used memory; a torn read can say so.
    uint64_t helperSize(const ProcessRecord& r) const
    {
        const uint64_t size = ownSize(r);
        return size > usedTotal ? 0 : size;
    }
};

std::vector<ProcessRow> ProcessesManager::buildList(int sortOption, bool includingCurrent)
{
    Build build;
    build.sortOption = sortOption;
    if (sortOption == BySize) {
        // The used total has to be current before any row is made, because helperSize checks
        // helpers against it.
        m_ramManager.checkMemoryUsage();
        build.usedTotal = m_ramManager.usedSize();
    }
    // Done before the first use of the caches, so one build does not mix rows from before and
    // after a clearing.
    clearCacheIfDue();
    // Processor shares need every process's times; sizes only its resident figure.
    build.processes = &m_table.refresh(m_config.uid,
        sortOption == ByCPU ? platform::kernel::ProcessTable::Figures::All
                            : platform::kernel::ProcessTable::Figures::Memory);
    build.grouping = ProcessGrouping::of(*build.processes, *m_applications);
    collectGroupRows(build, includingCurrent);
    // Comes before the next two steps because it can add to both mainRows and demotedRows: a row
    // added later would miss the name index or the search for an ancestor.
    mergeExtensions(build);
    // The index stores positions in mainRows, so from here until the helpers are merged those rows
    // must not be reordered or removed.
    indexHelperNames(build);
    mergeDemotedRows(build);
    mergeNamedHelpers(build);
    // Moves the rows out of the build, so nothing may merge into them after this.
    std::vector<ProcessRow> result = shownRowsSorted(build);
    forgetGoneProcesses(*build.processes);
    return result;
}

void ProcessesManager::addHelper(Build& build, const ProcessRecord& r, ProcessRow& main)
{
    // The size added is the checked helper size, not the raw one: with 8 GiB in use, a helper
    // claiming 9 GiB adds 0. By processor time the helper is sampled only if the main row has a
    // sample.
    if (build.sortOption == BySize)
        main.size = main.size.value_or(0) + build.helperSize(r);
    else if (build.sortOption == ByCPU && main.CPUIInfoDict)
        main.CPUIInfoDict->CPU += provideProcessCPUDict(r).CPU;
}

// One row per group of an installed application, sorted into the main, demoted and extension
// rows by the application's kind.
void ProcessesManager::collectGroupRows(Build& build, bool includingCurrent)
{
    const auto& processes = *build.processes;
    for (const ProcessGrouping::Group& group : build.grouping.groups) {
        // One member with this program's pid is enough to leave out the whole group, helpers
        // included.
        if (!includingCurrent && std::any_of(group.members.begin(), group.members.end(), [&](size_t m) {
                return processes[m].record.pid == m_config.currentPid;
            }))
            continue; // this program's own row
        auto entry = group.installed ? m_applications->entry(QString::fromStdString(group.appId)) : std::nullopt;
        // An entry kept off the menus (NoDisplay: a handler, a settings page) never names a row;
        // the program's own menu entry may.
        if (entry && entry->noDisplay && processes[group.main].identity)
            entry = m_applications->entryForProgram(QString::fromStdString(processes[group.main].identity->executable));
        if (!entry || entry->noDisplay)
            continue; // a row needs a shown entry's name and file
        // Has to precede groupRow, which sums these figures. Reading them only here spares the
        // work for groups that get no row.
        if (build.sortOption == BySize)
            for (size_t member : group.members)
                m_table.readFootprint(member);
        ProcessRow row = groupRow(build, group, *entry);
        Candidate candidate{std::move(row), group.main};
        switch (candidate.row.app->activationPolicy) {
        case platform::ActivationPolicy::Regular:
            build.mainRows.push_back(std::move(candidate));
            break;
        case platform::ActivationPolicy::Accessory: {
            const QString& name = candidate.row.name;
            if (name.startsWith(QLatin1String("Google")) || name.startsWith(QLatin1String("Safari"))
                || name.startsWith(QLatin1String("Firefox")) || name == QLatin1String("Dropbox Finder Integration")) {
                build.demotedRows.push_back(std::move(candidate));
                break;
            }
            if (candidate.row.url.isEmpty())
                break;
            const QString suffix = QFileInfo(candidate.row.url).suffix();
            if (suffix == QLatin1String("appex") || suffix == QLatin1String("xpc"))
                build.extensionRows.push_back(std::move(candidate));
            else
                build.mainRows.push_back(std::move(candidate));
            break;
        }
        case platform::ActivationPolicy::Prohibited:
            build.demotedRows.push_back(std::move(candidate));
            break;
        }
    }
}

// The group's row with this build's figures: what never changes comes from the row kept for
// the main process (same pid and start time).
ProcessRow ProcessesManager::groupRow(
    Build& build, const ProcessGrouping::Group& group, const platform::DesktopEntry& entry)
{
    const ProcessRecord& r = build.record(group.main);
    const Identity id{r.pid, r.startTime};
    ProcessRow row;
    bool cached = false;
    {
        // The lock covers just the lookup. addHelper and the sampling below take the same mutex
        // and would deadlock if it were still held.
        std::lock_guard lock(m_mutex);
        auto it = processesAppData.find(id);
        if (it != processesAppData.end()) {
            // The copy shares its `app` object with the kept row, so successive lists refer to the
            // same running application until the cache is cleared.
            row = it->second;
            cached = true;
        }
    }
    if (!cached) {
        auto app = std::make_shared<platform::RunningApplication>();
        app->pid = r.pid;
        app->startTime = r.startTime;
        app->bundleIdentifier = entry.id;
        app->localizedName = entry.name;
        app->iconName = entry.iconName;
        app->bundlePath = entry.path;
        app->executablePath = QString::fromStdString((*build.processes)[group.main].identity->executable);
        app->activationPolicy
            = entry.noDisplay ? platform::ActivationPolicy::Accessory : platform::ActivationPolicy::Regular;
        app->root = m_config.root;
        row.pid = r.pid;
        row.app = std::move(app);
        // Recorded once, when a list by memory makes the row. Later builds reuse the kept value
        // while `size` is worked out afresh.
        if (build.sortOption == BySize)
            row.main_size = build.ownSize(r);
        row.name = entry.name;
        row.url = entry.path;
    }
    // A kept row still carries the figures of the build that stored it. Without the reset, a list
    // by processor time could show sizes from an earlier list by memory.
    row.size.reset();
    row.CPUIInfoDict.reset();
    if (build.sortOption == ByCPU)
        row.CPUIInfoDict = provideProcessCPUDict(r);
    else if (build.sortOption == BySize)
        row.size = build.ownSize(r);
    // The main process is counted already and must be skipped. With 200 MiB of its own and helpers
    // of 50 and 30 MiB, the row ends at 280 MiB.
    for (size_t member : group.members)
        if (member != group.main)
            addHelper(build, build.record(member), row);
    std::lock_guard lock(m_mutex);
    // Stored before the later merging steps, which change only this build's copy.
    processesAppData[id] = row;
    return row;
}

// Extensions join the application whose folder encloses them.
void ProcessesManager::mergeExtensions(Build& build)
{
    for (auto& ext : build.extensionRows) {
        const QString enclosing = parentAppPath(ext.row.url);
        // An extension inside no ".app" folder gets another chance among the demoted rows, by
        // ancestor or by name.
        if (enclosing.isEmpty()) {
            build.demotedRows.push_back(ext);
            continue;
        }
        bool merged = false;
        for (auto& main : build.mainRows) {
            // The added '/' makes this a test for a folder: "/opt/A.app" encloses "/opt/A.app/x"
            // but not "/opt/A.app.old/x".
            if (main.row.url.startsWith(enclosing + QLatin1Char('/')) || main.row.url == enclosing) {
                appendSubProcessInfo(ext.row, main.row, build.sortOption);
                merged = true;
                break;
            }
        }
        // An extension without a main row becomes one itself, and later extensions from the same
        // ".app" folder can then join it.
        if (!merged)
            build.mainRows.push_back(ext);
    }
}

void ProcessesManager::indexHelperNames(Build& build)
{
    for (size_t i = 0; i < build.mainRows.size(); ++i) {
        const std::string name = build.mainRows[i].row.name.toStdString();
        // A row named "Foo" is registered for "Foo Web Content" and "Foo Finder Integration".
        // emplace keeps the first row if two share a name.
        build.byHelperName.emplace(name + " Web Content", i);
        build.byHelperName.emplace(name + " Finder Integration", i);
    }
}

// Demoted rows join the row of their nearest ancestor, else one that encloses their entry or
// names them; the others are dropped.
void ProcessesManager::mergeDemotedRows(Build& build)
{
    if (build.demotedRows.empty())
        return;
    // Holds only the main process of each row. An ancestor that is a mere helper is walked past
    // until a main process turns up.
    std::unordered_map<pid_t, size_t> rowOfPid;
    for (size_t i = 0; i < build.mainRows.size(); ++i)
        rowOfPid.emplace(build.mainRows[i].row.pid, i);
    {
        // Lending the whole table to cachedGetParentIDFrom spares it a separate read for each
        // ancestor. It is emptied at the end, as these parents are true only for this build.
        std::lock_guard lock(m_mutex);
        for (const auto& p : *build.processes)
            m_currentParents.emplace(p.record.pid, p.record.ppid);
    }
    for (const auto& other : build.demotedRows) {
        std::optional<size_t> target;
        pid_t at = other.row.pid;
        // If 900 has parent 850, whose parent 700 owns a row, the second step finds the target. A
        // parent of 0 or -1 ends the walk, as do ten steps.
        for (int depth = 0; depth < 10 && !target && at > 0; ++depth) {
            at = cachedGetParentIDFrom(at);
            if (auto it = rowOfPid.find(at); it != rowOfPid.end())
                target = it->second;
        }
        // Tried only when no ancestor matched: the first main row whose file path encloses the
        // demoted row's path takes it.
        for (size_t i = 0; i < build.mainRows.size() && !target; ++i)
            if (!other.row.url.isEmpty() && !build.mainRows[i].row.url.isEmpty()
                && other.row.url.startsWith(build.mainRows[i].row.url + QLatin1Char('/')))
                target = i;
        if (!target)
            if (auto it = build.byHelperName.find(other.row.name.toStdString()); it != build.byHelperName.end())
                target = it->second;
        if (target)
            appendSubProcessInfo(other.row, build.mainRows[*target].row, build.sortOption);
    }
    std::lock_guard lock(m_mutex);
    m_currentParents.clear();
}

// Processes of no group join a row only by the names of helpers.
void ProcessesManager::mergeNamedHelpers(Build& build)
{
    auto endsWith = [](const std::string& s, std::string_view suffix) {
        return s.size() >= suffix.size() && std::string_view(s).substr(s.size() - suffix.size()) == suffix;
    };
    const auto& processes = *build.processes;
    for (size_t i = 0; i < processes.size(); ++i) {
        // A negative group number marks a process outside all groups. Members of a group must be
        // skipped here, since groupRow has dealt with them.
        if (build.grouping.groupOf[i] >= 0)
            continue;
        const ProcessRecord& r = processes[i].record;
        // A quick filter; the lookup below still needs the full name to match a registered one.
        if (!endsWith(r.name, " Web Content") && !endsWith(r.name, " Finder Integration"))
            continue;
        if (auto it = build.byHelperName.find(r.name); it != build.byHelperName.end()) {
            // The earlier pass read footprints only for members of groups, so this process needs
            // its own read before its size is added.
            if (build.sortOption == BySize)
                m_table.readFootprint(i);
            addHelper(build, r, build.mainRows[it->second].row);
        }
    }
}

// The rows a user is shown, largest first.
std::vector<ProcessRow> ProcessesManager::shownRowsSorted(Build& build)
{
    std::vector<ProcessRow> result;
    for (auto& main : build.mainRows) {
        const QStringList components = main.row.url.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // True for a row with an empty path or one whose first folder is "System", such as
        // "/System/x". Such a row is hidden only if its application is not a regular one.
        const bool systemLike
            = components.isEmpty() || (!components.isEmpty() && components.front() == QLatin1String("System"));
        if (systemLike && main.row.app->activationPolicy != platform::ActivationPolicy::Regular)
            continue;
        result.push_back(std::move(main.row));
    }
    if (build.sortOption == BySize) {
        // Rows of equal size keep the order they had, so ties do not swap places within the sort.
        // A missing size sorts as 0.
        std::stable_sort(result.begin(), result.end(),
            [](const ProcessRow& a, const ProcessRow& b) { return a.size.value_or(0) > b.size.value_or(0); });
    } else if (build.sortOption == ByCPU) {
        std::stable_sort(result.begin(), result.end(), [](const ProcessRow& a, const ProcessRow& b) {
            return (a.CPUIInfoDict ? a.CPUIInfoDict->CPU : 0) > (b.CPUIInfoDict ? b.CPUIInfoDict->CPU : 0);
        });
    }
    return result;
}

// Samples of processes that are gone would only grow and could meet a reused pid.
void ProcessesManager::forgetGoneProcesses(const std::vector<ProcessEntry>& processes)
{
    std::unordered_map<pid_t, uint64_t> startOfPid;
    startOfPid.reserve(processes.size());
    for (const auto& p : processes)
        startOfPid.emplace(p.record.pid, p.record.startTime);
    // An entry is dropped if its pid is not in the table or now has another start time: a sample
    // for pid 500 started at 10 goes once pid 500 shows a start of 99.
    auto gone = [&](const Identity& id) {
        auto it = startOfPid.find(id.first);
        return it == startOfPid.end() || it->second != id.second;
    };
    std::lock_guard lock(m_mutex);
    // erase returns the next iterator, so the loop header must not advance it as well.
    for (auto it = cpuDict.begin(); it != cpuDict.end();)
        it = gone(it->first) ? cpuDict.erase(it) : std::next(it);
    for (auto it = processesAppData.begin(); it != processesAppData.end();)
        it = gone(it->first) ? processesAppData.erase(it) : std::next(it);
}

} // namespace memory
