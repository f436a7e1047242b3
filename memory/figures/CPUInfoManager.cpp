/*
 * Turns cumulative processor tick counters into a busy fraction by keeping the previous sample and
 * comparing it with the new one.
 */
#include "memory/figures/CPUInfoManager.h"

#include "foundation/logging/ZTAssert.h"

#include <QtGlobal>

using namespace foundation;

namespace memory {

CPUInfoManager::CPUInfoManager(std::filesystem::path root) : m_root(std::move(root)) {}

CPUInfoManager& CPUInfoManager::sharedManager()
{
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static CPUInfoManager* instance = new CPUInfoManager();
    return *instance;
}

float CPUInfoManager::getCPUUsage()
{
    auto cpuInfo = platform::kernel::cpuTicks(m_root);
    if (!cpuInfo) {
        qWarning("Error!, %s", "-[CPUInfoManager getCPUUsage]");
        return 0;
    }
    std::lock_guard lock(CPUUsageLock);
    // The counters are unsigned: one that went backwards counts as 0 instead of wrapping to a huge
    // value.
    auto delta = [](uint64_t now, uint64_t before) { return now > before ? now - before : 0; };
    uint64_t busy = cpuInfo->busy();
    uint64_t idle = cpuInfo->idleAll();
    // Busy going from 1000 to 1030 and idle from 5000 to 5070 gives 30 / 100 = 0.3.
    if (prevCpuInfo) {
        busy = delta(busy, prevCpuInfo->busy());
        idle = delta(idle, prevCpuInfo->idleAll());
    }
    const float sum = static_cast<float>(busy);
    const float total = static_cast<float>(busy + idle);
    ZTAssert::shared().assertWithCondition(total != 0,
        QStringLiteral("totalUsageAndIdle == 0. Further research required: two samples without a tick between them."));
    prevCpuInfo = cpuInfo;
    return sum / total;
}

} // namespace memory
