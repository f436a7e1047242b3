#include "memory/purge/PurgeManager.h"

#include "memory/figures/KernelMemoryStatisticsSource.h"
#include "memory/purge/HugePagePolicy.h"
#include "memory/purge/PurgeBudget.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/kernel/SystemConstants.h"

#include <QtGlobal>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <unistd.h>

namespace memory {

namespace {
// The last reported progress, common to the whole process.
std::atomic<float> g_lastReportedProgress{-1.0f};

// Reports are thinned to steps above 0.01, so a fill of more blocks than this reports no finer:
// larger blocks then cost fewer round trips to the filler.
constexpr uint64_t kTargetBlocks = 100;
// Reclaim steps: about one report each.
constexpr uint64_t kReclaimSteps = 40;
// The fill stops when more comes back than this between two blocks: a fixed allowance for the
// rest of the machine (a desktop refaults a few pages a second of its own, a busy one some MiB)
// and 2 % of the block, since a fill takes a block in a fraction of a second. Cold cache the fill
// drops is not read again so soon; pages that are come from the working set of a program that
// runs now (a hot file, another user's), which the fill must not take.
constexpr uint64_t kRefaultAllowance = 1024 * 1024;
constexpr uint64_t kRefaultShareOfBlock = 50;
} // namespace

PurgeManager::PurgeManager() : PurgeManager(Configuration()) {}

PurgeManager::PurgeManager(Configuration configuration)
    : m_config(std::move(configuration)),
      m_source(m_config.statistics ? m_config.statistics : KernelMemoryStatisticsSource::shared()),
      m_reclaim(m_config.reclaim    ? m_config.reclaim
              : m_config.statistics ? nullptr
                                    : UserMemoryReclaim::ofUser("/", ::getuid())),
      m_nMemoryPageSize(platform::kernel::pageSize()),
      m_nAllocationBlockSize(m_config.blockSize ? m_config.blockSize : 10485760)
{
}

PurgeManager::~PurgeManager()
{
    std::unique_lock lock(m_mutex);
    m_taskEnded.wait(lock, [this] { return !m_taskRunning; });
}

PurgeManager& PurgeManager::GetInstance()
{
    static PurgeManager* instance = new PurgeManager();
    return *instance;
}

void PurgeManager::setDelegate(std::shared_ptr<PurgeManagerDelegate> delegate)
{
    std::lock_guard lock(m_mutex);
    m_pDelegate = std::move(delegate);
}

PurgeReport PurgeManager::lastReport() const
{
    std::lock_guard lock(m_mutex);
    return m_report;
}

platform::dispatch::Queue& PurgeManager::mainQueue() const
{
    return m_config.mainQueue ? *m_config.mainQueue : platform::dispatch::main();
}

platform::dispatch::Queue& PurgeManager::workQueue() const
{
    return m_config.workQueue ? *m_config.workQueue
                              : platform::dispatch::global(platform::dispatch::QoS::UserInitiated);
}

void PurgeManager::sleep(double seconds)
{
    if (m_config.sleep)
        m_config.sleep(seconds);
    else
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void PurgeManager::purgeWithCompletion(std::function<void()> completion)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_hasPendingCompletion)
            return;
        m_hasPendingCompletion = true;
        m_pPurgeCompletion = std::move(completion);
        m_taskRunning = true;
    }
    m_isPurging = true;
    updateSystemInfo();
    workQueue().async([this] { freeMemory(); });
}

void PurgeManager::updateSystemInfo()
{
    auto reading = m_source->vmStatistics();
    std::lock_guard lock(m_mutex);
    if (reading)
        m_dStatistics = *reading;
}

uint64_t PurgeManager::getFreeMemory() const
{
    platform::kernel::VmStatistics s;
    {
        std::lock_guard lock(m_mutex);
        s = m_dStatistics;
    }
    const uint64_t physical = m_source->physicalMemory();
    const uint64_t page = s.page_size ? s.page_size : m_nMemoryPageSize;
    const uint64_t held = (s.active_count + s.inactive_count + s.wire_count) * page;
    return physical > held ? physical - held : 0;
}

int PurgeManager::getCountOfNeededAllocatedMemoryWithBlockSize(uint64_t size) const
{
    if (size == 0)
        return 0;
    const uint64_t memory = m_config.memorySize ? *m_config.memorySize : m_source->physicalMemory();
    const uint64_t count = memory / size;
    return count > static_cast<uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(count);
}

// One task does the filling and queues the completion; nothing waits beside it.
void PurgeManager::freeMemory()
{
    m_bAllocationInProgress = true;
    m_source->freeUpStarts();
    allocatePurgeableData();
    m_source->freeUpEnds();
    m_bAllocationInProgress = false;
    mainQueue().async([this] {
        std::function<void()> completion;
        {
            std::lock_guard lock(m_mutex);
            completion = std::move(m_pPurgeCompletion);
            m_pPurgeCompletion = nullptr;
            m_hasPendingCompletion = false;
        }
        m_isPurging = false;
        if (completion)
            completion();
    });
    finishTask();
}

void PurgeManager::finishTask()
{
    {
        std::lock_guard lock(m_mutex);
        m_taskRunning = false;
    }
    m_taskEnded.notify_all();
}

void PurgeManager::allocatePurgeableData()
{
    notifyAboutProgressStart();
    const uint64_t startEstimate = getFreeMemory();
    const auto swapBefore = m_source->swapSpace();
    m_running = PurgeReport();

    if (!reclaimUserMemory()) {
        uint64_t size = m_nAllocationBlockSize;
        const uint64_t memory = m_config.memorySize ? *m_config.memorySize : m_source->physicalMemory();
        // Never more than the Linux budget allows at the start; re-checked before every block.
        const auto s = m_source->vmStatistics();
        // The file cache in use at the start is left, as MemAvailable counts it as available: a
        // fill faster than its readers reread it would evict it before any refault could show.
        // Fixed now, since the kernel moves pages off the active list as the fill goes on.
        m_fillFloor = s ? s->active_file_count * (s->page_size ? s->page_size : m_nMemoryPageSize) : 0;
        const uint64_t budget = s ? fillRoom(*s) : 0; // no figures, no safe fill
        const uint64_t fillable = std::min(memory, budget);
        if (fillable / size > kTargetBlocks) {
            const uint64_t wanted = (fillable / kTargetBlocks + size - 1) / size * size;
            size = std::max(size, std::min(wanted, m_config.maxBlockSize / size * size));
        }
        int count = getCountOfNeededAllocatedMemoryWithBlockSize(size);
        count = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(count), budget / size));
        allocatePurgeableDataBlocksCount(count, size);
    }

    // The wait gives released memory time to show. Where nothing was released (a budget at the
    // floor, a refused first step) nothing can show, and waiting would only hold the button. A
    // reclaim shows only what it pushed out to swap: the caches it dropped were counted as
    // available already.
    bool released
        = m_running.method == PurgeReport::Method::Fill ? m_running.blocksFilled > 0 : m_running.bytesReclaimed > 0;
    if (released && m_running.method == PurgeReport::Method::Reclaim) {
        const auto swapNow = m_source->swapSpace();
        released = swapBefore && swapNow && swapNow->used() > swapBefore->used();
    }
    for (int attempt = 0; released && attempt < 20; ++attempt) {
        updateSystemInfo();
        if (getFreeMemory() > startEstimate)
            break;
        sleep(0.25);
    }
    const auto swapAfter = m_source->swapSpace();
    if (swapBefore && swapAfter && swapAfter->used() > swapBefore->used())
        m_running.swapGrowth = swapAfter->used() - swapBefore->used();
    {
        std::lock_guard lock(m_mutex);
        m_report = m_running;
    }
    notifyAboutProgressFinish();
}

uint64_t PurgeManager::budgetNow(std::optional<platform::kernel::VmStatistics> s)
{
    if (!s)
        return 0;
    const uint64_t page = s->page_size ? s->page_size : m_nMemoryPageSize;
    uint64_t available = s->available_count * page;
    std::optional<uint64_t> headroom = m_source->cgroupHeadroom();
    // Where there is swap, the kernel may push inactive pages out to make room, in the machine as
    // under a group's limit; the pressure stop keeps that from making anyone wait.
    if (const auto swap = m_source->swapSpace(); swap && swap->total > 0) {
        available += swap->free;
        if (headroom)
            *headroom += swap->free;
    }
    return PurgeBudget::bytes(s->total_count * page, available, m_source->cgroupLimit(), headroom);
}

uint64_t PurgeManager::fillRoom(const platform::kernel::VmStatistics& s)
{
    const uint64_t page = s.page_size ? s.page_size : m_nMemoryPageSize;
    const uint64_t available = s.available_count * page;
    const uint64_t floor = std::max(PurgeBudget::floor(s.total_count * page), m_fillFloor);
    return std::min(budgetNow(s), available > floor ? available - floor : 0);
}

// `block` gets what the next block may take: `size`, or less where that would bring MemAvailable
// below the floor. Free swap does not widen that: another program may take memory meanwhile, and
// a fill already at the floor would leave it too little. `lastBlock` is what was filled since the
// previous check (0 before the first block).
PurgeReport::StopReason PurgeManager::checkFillRules(uint64_t size, uint64_t lastBlock, uint64_t& block)
{
    block = 0;
    const auto s = m_source->vmStatistics();
    if (!s)
        return PurgeReport::StopReason::FloorReached;
    const uint64_t page = s->page_size ? s->page_size : m_nMemoryPageSize;
    block = std::min(size, fillRoom(*s)) / page * page;
    if (block == 0)
        return PurgeReport::StopReason::FloorReached;
    if (auto pressure = m_source->memoryPressureSome10(); pressure && *pressure > PurgeBudget::kPressureLimit)
        return PurgeReport::StopReason::Pressure;
    const auto refaults = m_source->refaultedPages();
    if (refaults && m_refaultsSeen && lastBlock > 0) {
        const uint64_t back = (*refaults > *m_refaultsSeen ? *refaults - *m_refaultsSeen : 0) * page;
        m_running.refaultedPages += back / page;
        if (back > kRefaultAllowance + lastBlock / kRefaultShareOfBlock)
            return PurgeReport::StopReason::Refaults;
    }
    m_refaultsSeen = refaults;
    return PurgeReport::StopReason::None;
}

PurgeReport::StopReason PurgeManager::checkStopRules(uint64_t size)
{
    auto s = m_source->vmStatistics();
    if (!s || budgetNow(s) < size)
        return PurgeReport::StopReason::FloorReached;
    if (auto pressure = m_source->memoryPressureSome10(); pressure && *pressure > PurgeBudget::kPressureLimit)
        return PurgeReport::StopReason::Pressure;
    return PurgeReport::StopReason::None;
}

bool PurgeManager::reclaimUserMemory()
{
    if (!m_reclaim)
        return false;
    const auto swap = m_source->swapSpace();
    const bool withAnon = swap && swap->free > 0;
    std::string why;
    const auto groups = m_reclaim->begin(withAnon, why);
    if (!groups) {
        qInfo("PurgeManager: no proactive reclaim here (%s); filling instead", why.c_str());
        return false;
    }
    // A login session's scope is not delegated: where it holds most of the user's memory,
    // reclaiming the user's services would free little of it.
    if (groups->user && *groups->user - std::min(*groups->user, groups->reachable) > *groups->user / 2) {
        qInfo("PurgeManager: %llu of the user's %llu bytes lie outside the groups the user may write (process in "
              "%s); filling instead",
            static_cast<unsigned long long>(*groups->user - groups->reachable),
            static_cast<unsigned long long>(*groups->user), groups->where.c_str());
        return false;
    }
    qInfo("PurgeManager: reclaiming the user's groups (%llu bytes in them; the user's slice: %s)",
        static_cast<unsigned long long>(groups->reachable),
        groups->user ? std::to_string(*groups->user).c_str() : "unknown");
    PurgeReport& report = m_running;
    report.method = PurgeReport::Method::Reclaim;
    const uint64_t memory = m_config.memorySize ? *m_config.memorySize : m_source->physicalMemory();
    // The coldest memory only, fixed once: what the groups hold inactive now, never more than the
    // purge may take. The steps split it and ask no more in all.
    const uint64_t planned = std::min(groups->inactive, memory);
    const uint64_t step = std::max(m_nAllocationBlockSize, (planned + kReclaimSteps - 1) / kReclaimSteps);
    report.bytesPlanned = planned;
    report.blockSize = step;

    notifyAboutProgress(0.0f, true);
    uint64_t asked = 0;
    bool halfReported = false;
    bool anyAsked = false;
    while (asked < planned) {
        const float progress = static_cast<float>(static_cast<double>(asked) / static_cast<double>(planned));
        if (progress >= 0.5f && !halfReported) {
            notifyAboutProgress(0.5f, true);
            halfReported = true;
        } else {
            notifyAboutProgress(progress, false);
        }
        const uint64_t ask = std::min(step, planned - asked);
        if (auto stop = checkStopRules(ask); stop != PurgeReport::StopReason::None) {
            report.stopReason = stop;
            break;
        }
        const auto done = m_reclaim->reclaim(ask, why);
        if (done.result == UserMemoryReclaim::Result::Refused) {
            if (!anyAsked) {
                qInfo("PurgeManager: proactive reclaim refused (%s); filling instead", why.c_str());
                report = PurgeReport();
                return false;
            }
            qInfo("PurgeManager: proactive reclaim refused (%s)", why.c_str());
            report.stopReason = PurgeReport::StopReason::ReclaimRefused;
            break;
        }
        if (done.result == UserMemoryReclaim::Result::WorkingSet)
            qInfo("PurgeManager: a group began to read back what was reclaimed; it is not asked again");
        if (done.result == UserMemoryReclaim::Result::Spent) {
            report.stopReason = PurgeReport::StopReason::ReclaimedLess;
            break;
        }
        anyAsked = true;
        // A program of the group ending meanwhile lowers its usage too: a step counts no more than
        // it asked for.
        report.bytesReclaimed += std::min(done.asked, done.fell);
        // A group that gave less drops the rest of its share, which goes to no other group; when
        // no share is left the next step says so.
        asked += done.asked;
    }
    if (!halfReported)
        notifyAboutProgress(0.5f, true);
    notifyAboutProgress(1.0f, true);
    qInfo("PurgeManager: reclaimed %llu of %llu bytes planned (stop %d)",
        static_cast<unsigned long long>(report.bytesReclaimed), static_cast<unsigned long long>(planned),
        static_cast<int>(report.stopReason));
    return true;
}

void PurgeManager::allocatePurgeableDataBlocksCount(int count, uint64_t size)
{
    PurgeReport& report = m_running;
    report.method = PurgeReport::Method::Fill;
    report.blockSize = size;
    report.blocksPlanned = count > 0 ? static_cast<uint64_t>(count) : 0;

    notifyAboutProgress(0.0f, true);
    PurgeFiller filler(size, report.blocksPlanned, m_config.mapBlock);
    if (count > 0 && !filler.start()) {
        report.stopReason = PurgeReport::StopReason::FillerGone;
        count = 0;
    }
    m_refaultsSeen.reset();
    uint64_t lastBlock = 0;
    for (int i = 0; i < count; ++i) {
        notifyAboutProgress(static_cast<float>(i) * 0.5f / static_cast<float>(count), false);
        // Read again before every block, whatever its size: another program may have taken memory.
        uint64_t block = 0;
        auto stop = checkFillRules(size, lastBlock, block);
        if (stop != PurgeReport::StopReason::None) {
            report.stopReason = stop;
            break;
        }
        const auto pages = HugePagePolicy::forBlock(m_source->hugePages(), block);
        auto result = filler.fillBlock(pages, block);
        if (result == PurgeFiller::BlockResult::MapFailed) {
            report.stopReason = PurgeReport::StopReason::MapFailed;
            break;
        }
        if (result == PurgeFiller::BlockResult::ChildGone) {
            report.stopReason = PurgeReport::StopReason::FillerGone;
            break;
        }
        ++report.blocksFilled;
        report.bytesFilled += block;
        lastBlock = block;
        if (pages == PurgeFiller::Pages::Huge)
            ++report.blocksHuge;
        if (block < size) {
            // Shrunk to fit: the floor is reached.
            report.stopReason = PurgeReport::StopReason::FloorReached;
            break;
        }
    }
    notifyAboutProgress(0.5f, true);
    // Where the working set is being read back, holding the blocks would only evict more of it.
    if (report.stopReason != PurgeReport::StopReason::Refaults)
        sleep(1.0);
    const size_t filled = filler.heldBlocks();
    while (filler.heldBlocks() > 0) {
        const size_t held = filler.heldBlocks();
        notifyAboutProgress(static_cast<float>(filled - held) * 0.5f / static_cast<float>(filled) + 0.5f, false);
        if (!filler.releaseBlock())
            break;
    }
    filler.finish();
    notifyAboutProgress(1.0f, true);
    if (report.stopReason != PurgeReport::StopReason::None)
        qInfo("PurgeManager: stopped after %llu of %llu blocks, %llu bytes (reason %d, %llu pages refaulted)",
            static_cast<unsigned long long>(report.blocksFilled), static_cast<unsigned long long>(report.blocksPlanned),
            static_cast<unsigned long long>(report.bytesFilled), static_cast<int>(report.stopReason),
            static_cast<unsigned long long>(report.refaultedPages));
}

void PurgeManager::notifyDelegate(std::function<void(PurgeManagerDelegate&)> call)
{
    // The delegate is read on the main queue, so a delegate set meanwhile hears the notice.
    mainQueue().async([this, call = std::move(call)] {
        std::shared_ptr<PurgeManagerDelegate> d;
        {
            std::lock_guard lock(m_mutex);
            d = m_pDelegate;
        }
        if (d)
            call(*d);
    });
}

void PurgeManager::notifyAboutProgressStart()
{
    notifyDelegate([](PurgeManagerDelegate& d) { d.onPurgeManagerStartPurge(); });
}

void PurgeManager::notifyAboutProgress(float progress, bool forced)
{
    if (!forced && !(std::fabs(progress - g_lastReportedProgress.load()) > 0.01f))
        return;
    g_lastReportedProgress = progress;
    notifyDelegate([progress](PurgeManagerDelegate& d) { d.onPurgeManagerPurgingProgress(progress); });
}

void PurgeManager::notifyAboutProgressFinish()
{
    notifyDelegate([](PurgeManagerDelegate& d) { d.onPurgeManagerEndPurge(); });
}

} // namespace memory
