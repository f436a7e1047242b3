#pragma once

#include "memory/figures/CpuRecord.h"
#include "memory/figures/RamManager.h"
#include "memory/processes/ProcessRow.h"
#include "platform/kernel/ProcessGrouping.h"
#include "platform/kernel/ProcessRecord.h"
#include "platform/kernel/ProcessTable.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {
class Clock;
class InstalledApplications;
struct DesktopEntry;
} // namespace platform

namespace platform::dispatch {
class Queue;
}

namespace memory {

// The running applications of this user with their memory and processor use, each with its
// helper processes folded in (platform::kernel::ProcessGrouping; docs/memory.md has the rule).
// Lists are built on the manager's serial queue and handed to the completion there. A build by
// size reads the resident size (statm) of each known process and the footprint (status) of the
// processes in a row whose resident size moved; one by processor share reads every stat file;
// what never changes for a process is read once.
class ProcessesManager {
public:
    enum SortOption { BySize = 0, ByCPU = 1 };

    struct Configuration {
        std::filesystem::path root = "/";
        std::shared_ptr<platform::InstalledApplications> applications; // default: the shared installed set
        std::optional<uid_t> uid; // whose processes are listed; default: this process's real uid
        const platform::Clock* clock = nullptr; // default: the system clock
        platform::dispatch::Queue* queue = nullptr; // default: a serial queue of its own
        pid_t currentPid = 0; // default: this process
    };
    using Completion = std::function<void(std::vector<ProcessRow>)>;

    ProcessesManager();
    explicit ProcessesManager(Configuration configuration);
    ~ProcessesManager();
    static ProcessesManager& sharedManager();

    // Without this program's own row.
    void getTopProcessSortedBy(int sortOption, Completion completion);
    void getTopProcessSortedBy(int sortOption, bool includingCurrent, Completion completion);
    // The first `maxCount` rows.
    void getTopProcess(int maxCount, int sortOption, Completion completion);

    // One build on the calling thread. Call it from the manager's queue (the getters do).
    std::vector<ProcessRow> buildList(int sortOption, bool includingCurrent);

    // The process's CPU record; the share is measured against the previous sample of the same
    // process (same pid AND start time), so a reused pid starts again at 0.
    CpuRecord provideProcessCPUDict(const platform::kernel::ProcessRecord& process);
    pid_t getParentIDFrom(pid_t pid) const;
    pid_t cachedGetParentIDFrom(pid_t pid);
    // True when b is among the first 10 ancestors of a.
    bool isProcessHasParentProcess(pid_t a, pid_t b);
    static void appendSubProcessInfo(const ProcessRow& sub, ProcessRow& main, int sortOption);
    static double convertTicksToNanoSeconds(uint64_t ticks);

    platform::dispatch::Queue& queue();
    void initCacher();
    // What is read once is read again by the first build after each period.
    void clearCacheEachPeriod(double seconds);

private:
    using Identity = std::pair<pid_t, uint64_t>; // (pid, start time)
    struct Candidate {
        ProcessRow row;
        size_t process; // index of the main process
    };
    struct Build;

    // The passes of buildList, in order.
    void clearCacheIfDue();
    void collectGroupRows(Build& build, bool includingCurrent);
    ProcessRow groupRow(
        Build& build, const platform::kernel::ProcessGrouping::Group& group, const platform::DesktopEntry& entry);
    void mergeExtensions(Build& build);
    void indexHelperNames(Build& build);
    void mergeDemotedRows(Build& build);
    void mergeNamedHelpers(Build& build);
    std::vector<ProcessRow> shownRowsSorted(Build& build);
    void forgetGoneProcesses(const std::vector<platform::kernel::ProcessEntry>& processes);
    void addHelper(Build& build, const platform::kernel::ProcessRecord& r, ProcessRow& main);
    const platform::Clock& clock() const;

    Configuration m_config;
    std::shared_ptr<platform::InstalledApplications> m_applications;
    platform::kernel::ProcessTable m_table; // used on the queue only
    std::unique_ptr<platform::dispatch::Queue> m_ownQueue;
    platform::dispatch::Queue* m_queue;
    RamManager m_ramManager;

    std::mutex m_mutex;
    std::map<pid_t, pid_t> processesParrents;
    std::map<Identity, ProcessRow> processesAppData;
    std::map<Identity, CpuRecord> cpuDict;
    std::unordered_map<pid_t, pid_t> m_currentParents; // during a build
    double m_cachePeriod = 0;
    double m_cacheClearDue = 0;
};

} // namespace memory
