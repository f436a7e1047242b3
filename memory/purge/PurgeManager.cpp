#include "memory/purge/PurgeManager.h"

#include "memory/figures/KernelMemoryStatisticsSource.h"
#include "memory/purge/PurgeBudget.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/kernel/SystemConstants.h"

#include <QtGlobal>

#include <chrono>
#include <cmath>

namespace memory {

namespace {
// The last reported progress, common to the whole process.
std::atomic<float> g_lastReportedProgress{-1.0f};
} // namespace

PurgeManager::PurgeManager() : PurgeManager(Configuration()) {}

PurgeManager::PurgeManager(Configuration configuration)
    : m_config(std::move(configuration)),
      m_source(m_config.statistics ? m_config.statistics : KernelMemoryStatisticsSource::shared()),
      m_nMemoryPageSize(platform::kernel::pageSize()),
      m_nAllocationBlockSize(m_config.blockSize ? m_config.blockSize : 10485760)
{
}

PurgeManager::~PurgeManager()
{
    if (m_waiterThread.joinable())
        m_waiterThread.join();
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
    }
    m_isPurging = true;
    updateSystemInfo();
    // The previous purge's waiter has queued its last job by now; collect the thread.
    if (m_waiterThread.joinable())
        m_waiterThread.join();
    m_waiterThread = std::thread([this] { freeMemory(); });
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

void PurgeManager::freeMemory()
{
    {
        std::lock_guard lock(m_mutex);
        m_bAllocationInProgress = true;
    }
    m_fillerThread = std::thread([this] { allocatePurgeableData(); });
    {
        std::unique_lock lock(m_mutex);
        m_allocationDone.wait(lock, [this] { return !m_bAllocationInProgress.load(); });
    }
    m_fillerThread.join();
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
}

void PurgeManager::allocatePurgeableData()
{
    notifyAboutProgressStart();
    const uint64_t startEstimate = getFreeMemory();

    const uint64_t size = m_nAllocationBlockSize;
    int count = getCountOfNeededAllocatedMemoryWithBlockSize(size);
    // Never more than the Linux budget allows at the start; re-checked before every block.
    if (auto s = m_source->vmStatistics()) {
        const uint64_t page = s->page_size ? s->page_size : m_nMemoryPageSize;
        const uint64_t budget = PurgeBudget::bytes(
            s->total_count * page, s->available_count * page, m_source->cgroupLimit(), m_source->cgroupHeadroom());
        count = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(count), budget / size));
    } else {
        count = 0; // no figures, no safe fill
    }
    allocatePurgeableDataBlocksCount(count, size);

    for (int attempt = 0; attempt < 20; ++attempt) {
        updateSystemInfo();
        if (getFreeMemory() > startEstimate)
            break;
        sleep(0.25);
    }
    notifyAboutProgressFinish();
    {
        std::lock_guard lock(m_mutex);
        m_bAllocationInProgress = false;
    }
    m_allocationDone.notify_all();
}

PurgeReport::StopReason PurgeManager::checkStopRules(uint64_t size, std::optional<uint64_t> swapBaseline)
{
    auto s = m_source->vmStatistics();
    if (!s)
        return PurgeReport::StopReason::FloorReached;
    const uint64_t page = s->page_size ? s->page_size : m_nMemoryPageSize;
    const uint64_t budget = PurgeBudget::bytes(
        s->total_count * page, s->available_count * page, m_source->cgroupLimit(), m_source->cgroupHeadroom());
    if (budget < size)
        return PurgeReport::StopReason::FloorReached;
    if (swapBaseline) {
        auto now = m_source->swappedOutPages();
        if (now && *now > *swapBaseline && *now - *swapBaseline > size / page)
            return PurgeReport::StopReason::SwapGrowing;
    }
    if (auto pressure = m_source->memoryPressureSome10(); pressure && *pressure > PurgeBudget::kPressureLimit)
        return PurgeReport::StopReason::Pressure;
    return PurgeReport::StopReason::None;
}

void PurgeManager::allocatePurgeableDataBlocksCount(int count, uint64_t size)
{
    PurgeReport report;
    report.blockSize = size;
    report.blocksPlanned = count > 0 ? static_cast<uint64_t>(count) : 0;

    notifyAboutProgress(0.0f, true);
    PurgeFiller filler(size, report.blocksPlanned, m_config.mapBlock);
    if (count > 0 && !filler.start()) {
        report.stopReason = PurgeReport::StopReason::FillerGone;
        count = 0;
    }
    const std::optional<uint64_t> swapBaseline = count > 0 ? m_source->swappedOutPages() : std::nullopt;
    for (int i = 0; i < count; ++i) {
        notifyAboutProgress(static_cast<float>(i) * 0.5f / static_cast<float>(count), false);
        auto stop = checkStopRules(size, swapBaseline);
        if (stop != PurgeReport::StopReason::None) {
            report.stopReason = stop;
            break;
        }
        auto result = filler.fillBlock();
        if (result == PurgeFiller::BlockResult::MapFailed) {
            report.stopReason = PurgeReport::StopReason::MapFailed;
            break;
        }
        if (result == PurgeFiller::BlockResult::ChildGone) {
            report.stopReason = PurgeReport::StopReason::FillerGone;
            break;
        }
        ++report.blocksFilled;
    }
    notifyAboutProgress(0.5f, true);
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
        qInfo("PurgeManager: stopped after %llu of %llu blocks (reason %d)",
            static_cast<unsigned long long>(report.blocksFilled), static_cast<unsigned long long>(report.blocksPlanned),
            static_cast<int>(report.stopReason));
    std::lock_guard lock(m_mutex);
    m_report = report;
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
