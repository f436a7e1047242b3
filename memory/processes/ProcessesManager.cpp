#include "memory/processes/ProcessesManager.h"

#include "foundation/logging/ZTAssert.h"
#include "memory/figures/KernelMemoryStatisticsSource.h"
#include "memory/processes/InstalledApplications.h"
#include "platform/core/Clock.h"
#include "platform/core/dispatch/ThreadQueue.h"
#include "platform/kernel/AppScope.h"
#include "platform/kernel/FlatpakInstance.h"
#include "platform/kernel/Processes.h"
#include "platform/kernel/SystemConstants.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <set>
#include <unistd.h>

using platform::kernel::ProcessRecord;

struct ProcessesManager::Group {
    std::string key;
    DesktopApplication application;
    // Ancestor groups name their main process; scope and Flatpak groups take their oldest one.
    std::optional<Identity> main;
};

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
      m_registry(m_config.registry ? m_config.registry : std::make_shared<InstalledApplications>()),
      m_ownQueue(m_config.queue
              ? nullptr
              : std::make_unique<platform::dispatch::SerialQueue>(QStringLiteral("ProcessesManager"))),
      m_queue(m_config.queue ? m_config.queue : m_ownQueue.get()),
      m_ramManager(sourceFor(m_config.root))
{
    if (m_config.currentPid == 0)
        m_config.currentPid = ::getpid();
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
        m_registry->reload();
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
    options.readStatus = options.readCgroup = options.readExecutable = false;
    options.includeZombies = true;
    auto r = platform::kernel::readProcess(pid, m_config.root, options);
    return r ? r->ppid : -1;
}

pid_t ProcessesManager::cachedGetParentIDFrom(pid_t pid)
{
    {
        std::lock_guard lock(m_mutex);
        auto current = m_currentByPid.find(pid);
        if (current != m_currentByPid.end())
            return current->second->ppid;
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

std::optional<ProcessesManager::Group> ProcessesManager::identify(
    const ProcessRecord& process, const std::map<pid_t, const ProcessRecord*>& byPid)
{
    if (auto scope = platform::kernel::AppScope::fromCgroupPath(process.cgroup)) {
        if (auto app = m_registry->applicationForDesktopId(QString::fromStdString(scope->appId)))
            return Group{"scope:" + scope->unit, *app, std::nullopt};
    }
    if (auto flatpak = platform::kernel::readFlatpakInstance(process.pid, m_config.root)) {
        if (auto app = m_registry->applicationForDesktopId(QString::fromStdString(flatpak->appId))) {
            std::string instance = flatpak->instanceId.empty() ? flatpak->appId : flatpak->instanceId;
            return Group{"flatpak:" + instance, *app, std::nullopt};
        }
    }
    const ProcessRecord* walk = &process;
    for (int depth = 0; walk && depth <= 10; ++depth) {
        if (auto app = m_registry->applicationForExecutable(QString::fromStdString(walk->executable))) {
            return Group{"ancestor:" + std::to_string(walk->pid) + ":" + std::to_string(walk->startTime), *app,
                Identity{walk->pid, walk->startTime}};
        }
        auto parent = byPid.find(walk->ppid);
        walk = parent == byPid.end() || walk->ppid == walk->pid ? nullptr : parent->second;
    }
    return std::nullopt;
}

std::vector<ProcessRow> ProcessesManager::buildList(int sortOption, bool includingCurrent)
{
    uint64_t usedTotal = 0;
    if (sortOption == BySize) {
        m_ramManager.checkMemoryUsage();
        usedTotal = m_ramManager.usedSize();
    }
    const std::vector<ProcessRecord> records = platform::kernel::processes(m_config.root);
    std::map<pid_t, const ProcessRecord*> byPid;
    for (const auto& r : records)
        byPid.emplace(r.pid, &r);
    {
        std::lock_guard lock(m_mutex);
        m_currentByPid = byPid;
    }

    // Group membership, and each scope or Flatpak group's oldest process as its main one.
    std::vector<std::optional<Group>> groups(records.size());
    std::map<std::string, Identity> mainOfGroup;
    for (size_t i = 0; i < records.size(); ++i) {
        groups[i] = identify(records[i], byPid);
        if (!groups[i])
            continue;
        const Identity id{records[i].pid, records[i].startTime};
        if (groups[i]->main) {
            mainOfGroup.emplace(groups[i]->key, *groups[i]->main);
            continue;
        }
        auto it = mainOfGroup.find(groups[i]->key);
        if (it == mainOfGroup.end()
            || std::make_pair(id.second, id.first) < std::make_pair(it->second.second, it->second.first))
            mainOfGroup[groups[i]->key] = id;
    }

    struct Candidate {
        ProcessRow row;
        std::string groupKey;
    };
    std::vector<Candidate> mainRows, otherRows, extensionRows;
    std::set<Identity> seen;

    for (size_t i = 0; i < records.size(); ++i) {
        const ProcessRecord& r = records[i];
        const Identity id{r.pid, r.startTime};
        seen.insert(id);
        const uint64_t size = sortOption == BySize ? r.footprintBytes() : 0;
        const bool isMain = groups[i] && mainOfGroup[groups[i]->key] == id;
        const std::string groupKey = groups[i] ? groups[i]->key : std::string();

        if (!isMain) {
            ProcessRow row;
            row.pid = r.pid;
            row.name = QString::fromStdString(r.name);
            if (sortOption == ByCPU)
                row.CPUIInfoDict = provideProcessCPUDict(r);
            else if (sortOption == BySize)
                row.size = size > usedTotal ? 0 : size;
            otherRows.push_back({row, groupKey});
            continue;
        }

        const DesktopApplication& entry = groups[i]->application;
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
            row.pid = r.pid;
            row.app = std::make_shared<RunningApplication>(r.pid, r.startTime, entry.desktopId, entry.name, entry.path,
                entry.noDisplay ? ActivationPolicy::Accessory : ActivationPolicy::Regular, m_config.root);
            if (sortOption == BySize)
                row.main_size = size;
            row.name = entry.name;
            row.url = entry.path;
        }
        if (!includingCurrent && r.pid == m_config.currentPid)
            continue;
        if (sortOption == ByCPU)
            row.CPUIInfoDict = provideProcessCPUDict(r);
        else if (sortOption == BySize)
            row.size = size;
        {
            std::lock_guard lock(m_mutex);
            processesAppData[id] = row;
        }

        switch (row.app->activationPolicy()) {
        case ActivationPolicy::Regular:
            mainRows.push_back({row, groupKey});
            break;
        case ActivationPolicy::Accessory: {
            const QString name = row.name.isEmpty() ? row.app->localizedName() : row.name;
            if (name.startsWith(QLatin1String("Google")) || name.startsWith(QLatin1String("Safari"))
                || name.startsWith(QLatin1String("Firefox")) || name == QLatin1String("Dropbox Finder Integration")) {
                otherRows.push_back({row, groupKey});
                break;
            }
            const QString url = row.url.isEmpty() ? row.app->bundleURL() : row.url;
            if (url.isEmpty())
                break;
            const QString suffix = QFileInfo(url).suffix();
            if (suffix == QLatin1String("appex") || suffix == QLatin1String("xpc"))
                extensionRows.push_back({row, groupKey});
            else if (url.split(QLatin1Char('/'), Qt::SkipEmptyParts).size() + 1 > 1)
                mainRows.push_back({row, groupKey});
            break;
        }
        case ActivationPolicy::Prohibited:
            otherRows.push_back({row, groupKey});
            break;
        }
    }

    // Extensions join the application whose folder encloses them.
    for (auto& ext : extensionRows) {
        const QString enclosing = parentAppPath(ext.row.url);
        bool merged = false;
        if (!enclosing.isEmpty()) {
            for (auto& main : mainRows) {
                if (main.row.url.startsWith(enclosing + QLatin1Char('/')) || main.row.url == enclosing) {
                    appendSubProcessInfo(ext.row, main.row, sortOption);
                    merged = true;
                    break;
                }
            }
            if (!merged)
                mainRows.push_back(ext);
        } else {
            otherRows.push_back(ext);
        }
    }

    // Helpers: same group first, then ancestry and the name rules; unmatched rows are dropped.
    for (const auto& other : otherRows) {
        for (auto& main : mainRows) {
            bool match = !other.groupKey.empty() && other.groupKey == main.groupKey;
            if (!match)
                match = isProcessHasParentProcess(other.row.pid, main.row.pid);
            if (!match && !other.row.name.isEmpty() && !main.row.name.isEmpty()) {
                if (!other.row.url.isEmpty() && !main.row.url.isEmpty())
                    match = other.row.url.startsWith(main.row.url + QLatin1Char('/'));
                match = match || other.row.name == main.row.name + QStringLiteral(" Web Content")
                    || other.row.name == main.row.name + QStringLiteral(" Finder Integration");
            }
            if (match) {
                appendSubProcessInfo(other.row, main.row, sortOption);
                break;
            }
        }
    }

    std::vector<ProcessRow> result;
    for (auto& main : mainRows) {
        const QStringList components = main.row.url.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const bool systemLike
            = components.size() + 1 < 2 || (!components.isEmpty() && components.front() == QLatin1String("System"));
        if (systemLike && main.row.app->activationPolicy() != ActivationPolicy::Regular)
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
    std::lock_guard lock(m_mutex);
    for (auto it = cpuDict.begin(); it != cpuDict.end();)
        it = seen.count(it->first) ? std::next(it) : cpuDict.erase(it);
    for (auto it = processesAppData.begin(); it != processesAppData.end();)
        it = seen.count(it->first) ? std::next(it) : processesAppData.erase(it);
    m_currentByPid.clear();
    return result;
}
