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
    std::lock_guard lock(m_mutex);
    processesParrents.clear();
    processesAppData.clear();
}

void ProcessesManager::clearCacheEachPeriod(double seconds)
{
    m_queue->after(seconds, [this, seconds] {
        initCacher();
        clearCacheEachPeriod(seconds);
    });
}

void ProcessesManager::getTopProcessSortedBy(int sortOption, Completion completion)
{
    getTopProcessSortedBy(sortOption, false, std::move(completion));
}

void ProcessesManager::getTopProcessSortedBy(int sortOption, bool includingCurrent, Completion completion)
{
    m_queue->async([this, sortOption, includingCurrent, completion = std::move(completion)] {
        auto rows = buildList(sortOption, includingCurrent);
        if (completion)
            completion(std::move(rows));
    });
}

void ProcessesManager::getTopProcess(int maxCount, int sortOption, Completion completion)
{
    getTopProcessSortedBy(sortOption, [maxCount, completion = std::move(completion)](std::vector<ProcessRow> rows) {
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
    return static_cast<double>(ticks) * 1e9 / static_cast<double>(hz ? hz : 100);
}

CpuRecord ProcessesManager::provideProcessCPUDict(const ProcessRecord& process)
{
    const double user = convertTicksToNanoSeconds(process.userTicks);
    const double system = convertTicksToNanoSeconds(process.systemTicks);
    const platform::Clock& clock = m_config.clock ? *m_config.clock : platform::Clock::system();
    const double now = clock.now();
    std::lock_guard lock(m_mutex);
    const Identity id{process.pid, process.startTime};
    auto it = cpuDict.find(id);
    if (it == cpuDict.end()) {
        CpuRecord record{user, system, 0.0, now};
        cpuDict.emplace(id, record);
        return record;
    }
    CpuRecord& old = it->second;
    double cpu = ((system - old.systemTime) + (user - old.userTime)) / ((now - old.lastCheckDate) * 1e9);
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
    old = CpuRecord{user, system, cpu, now};
    return old;
}

pid_t ProcessesManager::getParentIDFrom(pid_t pid) const
{
    platform::kernel::ProcessReadOptions options;
    options.readStatus = false;
    options.includeZombies = true;
    auto r = platform::kernel::readProcess(pid, m_config.root, options);
    return r ? r->ppid : -1;
}

pid_t ProcessesManager::cachedGetParentIDFrom(pid_t pid)
{
    {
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
    for (int i = 0; i < 10 && a != 0 && a != -1; ++i) {
        a = cachedGetParentIDFrom(a);
        if (a == b)
            return true;
    }
    return false;
}

void ProcessesManager::appendSubProcessInfo(const ProcessRow& sub, ProcessRow& main, int sortOption)
{
    if (sortOption == BySize) {
        main.size = main.size.value_or(0) + sub.size.value_or(0);
    } else if (sortOption == ByCPU && main.CPUIInfoDict) {
        // Only the row's copy: the stored sample of the main process stays its own.
        main.CPUIInfoDict->CPU += sub.CPUIInfoDict ? sub.CPUIInfoDict->CPU : 0;
    }
}

std::vector<ProcessRow> ProcessesManager::buildList(int sortOption, bool includingCurrent)
{
    uint64_t usedTotal = 0;
    if (sortOption == BySize) {
        m_ramManager.checkMemoryUsage();
        usedTotal = m_ramManager.usedSize();
    }
    const std::vector<ProcessEntry>& processes = m_table.refresh(m_config.uid);
    const ProcessGrouping grouping = ProcessGrouping::of(processes, *m_applications);

    auto ownSize = [&](const ProcessRecord& r) { return sortOption == BySize ? r.footprintBytes() : 0; };
    // A helper can never hold more than all used memory; a torn read can say so.
    auto helperSize = [&](const ProcessRecord& r) {
        const uint64_t size = ownSize(r);
        return size > usedTotal ? 0 : size;
    };
    auto addHelper = [&](const ProcessRecord& r, ProcessRow& main) {
        if (sortOption == BySize)
            main.size = main.size.value_or(0) + helperSize(r);
        else if (sortOption == ByCPU && main.CPUIInfoDict)
            main.CPUIInfoDict->CPU += provideProcessCPUDict(r).CPU;
    };

    struct Candidate {
        ProcessRow row;
        size_t process; // index of the main process
    };
    std::vector<Candidate> mainRows, demotedRows, extensionRows;

    for (const ProcessGrouping::Group& group : grouping.groups) {
        const ProcessRecord& r = processes[group.main].record;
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
        if (sortOption == BySize)
            for (size_t member : group.members)
                m_table.readFootprint(member);
        const Identity id{r.pid, r.startTime};
        ProcessRow row;
        bool cached = false;
        {
            std::lock_guard lock(m_mutex);
            auto it = processesAppData.find(id);
            if (it != processesAppData.end()) {
                row = it->second;
                cached = true;
            }
        }
        if (!cached) {
            auto app = std::make_shared<platform::RunningApplication>();
            app->pid = r.pid;
            app->startTime = r.startTime;
            app->bundleIdentifier = entry->id;
            app->localizedName = entry->name;
            app->iconName = entry->iconName;
            app->bundlePath = entry->path;
            app->executablePath = QString::fromStdString(processes[group.main].identity->executable);
            app->activationPolicy
                = entry->noDisplay ? platform::ActivationPolicy::Accessory : platform::ActivationPolicy::Regular;
            app->root = m_config.root;
            row.pid = r.pid;
            row.app = std::move(app);
            if (sortOption == BySize)
                row.main_size = ownSize(r);
            row.name = entry->name;
            row.url = entry->path;
        }
        row.size.reset();
        row.CPUIInfoDict.reset();
        if (sortOption == ByCPU)
            row.CPUIInfoDict = provideProcessCPUDict(r);
        else if (sortOption == BySize)
            row.size = ownSize(r);
        for (size_t member : group.members)
            if (member != group.main)
                addHelper(processes[member].record, row);
        {
            std::lock_guard lock(m_mutex);
            processesAppData[id] = row;
        }

        switch (row.app->activationPolicy) {
        case platform::ActivationPolicy::Regular:
            mainRows.push_back({row, group.main});
            break;
        case platform::ActivationPolicy::Accessory: {
            const QString& name = row.name;
            if (name.startsWith(QLatin1String("Google")) || name.startsWith(QLatin1String("Safari"))
                || name.startsWith(QLatin1String("Firefox")) || name == QLatin1String("Dropbox Finder Integration")) {
                demotedRows.push_back({row, group.main});
                break;
            }
            if (row.url.isEmpty())
                break;
            const QString suffix = QFileInfo(row.url).suffix();
            if (suffix == QLatin1String("appex") || suffix == QLatin1String("xpc"))
                extensionRows.push_back({row, group.main});
            else
                mainRows.push_back({row, group.main});
            break;
        }
        case platform::ActivationPolicy::Prohibited:
            demotedRows.push_back({row, group.main});
            break;
        }
    }

    // Extensions join the application whose folder encloses them.
    for (auto& ext : extensionRows) {
        const QString enclosing = parentAppPath(ext.row.url);
        if (enclosing.isEmpty()) {
            demotedRows.push_back(ext);
            continue;
        }
        bool merged = false;
        for (auto& main : mainRows) {
            if (main.row.url.startsWith(enclosing + QLatin1Char('/')) || main.row.url == enclosing) {
                appendSubProcessInfo(ext.row, main.row, sortOption);
                merged = true;
                break;
            }
        }
        if (!merged)
            mainRows.push_back(ext);
    }

    // Rows by name, for helpers the desktop names after their application.
    std::unordered_map<std::string, size_t> byHelperName;
    for (size_t i = 0; i < mainRows.size(); ++i) {
        const std::string name = mainRows[i].row.name.toStdString();
        byHelperName.emplace(name + " Web Content", i);
        byHelperName.emplace(name + " Finder Integration", i);
    }
    auto endsWith = [](const std::string& s, std::string_view suffix) {
        return s.size() >= suffix.size() && std::string_view(s).substr(s.size() - suffix.size()) == suffix;
    };

    // Demoted rows join the row of their nearest ancestor, else one that encloses their entry or
    // names them; the others are dropped.
    if (!demotedRows.empty()) {
        std::unordered_map<pid_t, size_t> rowOfPid;
        for (size_t i = 0; i < mainRows.size(); ++i)
            rowOfPid.emplace(mainRows[i].row.pid, i);
        {
            std::lock_guard lock(m_mutex);
            for (const auto& p : processes)
                m_currentParents.emplace(p.record.pid, p.record.ppid);
        }
        for (const auto& other : demotedRows) {
            std::optional<size_t> target;
            pid_t at = other.row.pid;
            for (int depth = 0; depth < 10 && !target && at > 0; ++depth) {
                at = cachedGetParentIDFrom(at);
                if (auto it = rowOfPid.find(at); it != rowOfPid.end())
                    target = it->second;
            }
            for (size_t i = 0; i < mainRows.size() && !target; ++i)
                if (!other.row.url.isEmpty() && !mainRows[i].row.url.isEmpty()
                    && other.row.url.startsWith(mainRows[i].row.url + QLatin1Char('/')))
                    target = i;
            if (!target)
                if (auto it = byHelperName.find(other.row.name.toStdString()); it != byHelperName.end())
                    target = it->second;
            if (target)
                appendSubProcessInfo(other.row, mainRows[*target].row, sortOption);
        }
        std::lock_guard lock(m_mutex);
        m_currentParents.clear();
    }

    // Processes of no group join a row only by those names.
    for (size_t i = 0; i < processes.size(); ++i) {
        if (grouping.groupOf[i] >= 0)
            continue;
        const ProcessRecord& r = processes[i].record;
        if (!endsWith(r.name, " Web Content") && !endsWith(r.name, " Finder Integration"))
            continue;
        if (auto it = byHelperName.find(r.name); it != byHelperName.end()) {
            if (sortOption == BySize)
                m_table.readFootprint(i);
            addHelper(r, mainRows[it->second].row);
        }
    }

    std::vector<ProcessRow> result;
    for (auto& main : mainRows) {
        const QStringList components = main.row.url.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const bool systemLike
            = components.isEmpty() || (!components.isEmpty() && components.front() == QLatin1String("System"));
        if (systemLike && main.row.app->activationPolicy != platform::ActivationPolicy::Regular)
            continue;
        result.push_back(std::move(main.row));
    }
    if (sortOption == BySize) {
        std::stable_sort(result.begin(), result.end(),
            [](const ProcessRow& a, const ProcessRow& b) { return a.size.value_or(0) > b.size.value_or(0); });
    } else if (sortOption == ByCPU) {
        std::stable_sort(result.begin(), result.end(), [](const ProcessRow& a, const ProcessRow& b) {
            return (a.CPUIInfoDict ? a.CPUIInfoDict->CPU : 0) > (b.CPUIInfoDict ? b.CPUIInfoDict->CPU : 0);
        });
    }

    // Samples of processes that are gone would only grow and could meet a reused pid.
    std::unordered_map<pid_t, uint64_t> startOfPid;
    startOfPid.reserve(processes.size());
    for (const auto& p : processes)
        startOfPid.emplace(p.record.pid, p.record.startTime);
    auto gone = [&](const Identity& id) {
        auto it = startOfPid.find(id.first);
        return it == startOfPid.end() || it->second != id.second;
    };
    std::lock_guard lock(m_mutex);
    for (auto it = cpuDict.begin(); it != cpuDict.end();)
        it = gone(it->first) ? cpuDict.erase(it) : std::next(it);
    for (auto it = processesAppData.begin(); it != processesAppData.end();)
        it = gone(it->first) ? processesAppData.erase(it) : std::next(it);
    return result;
}
