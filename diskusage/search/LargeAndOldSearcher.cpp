/*
 * Passes the large-and-old figures of a shared census walk to a delegate, tagged with this
 * searcher's generation. The search subscribes to the census before starting it, and the answer
 * arrives later through that subscription.
 */
#include "diskusage/search/LargeAndOldSearcher.h"

#include "diskusage/model/DiskUsageResultKeys.h"
#include "diskusage/search/HomeCensus.h"
#include "foundation/logging/Logger.h"

using namespace foundation;

namespace diskusage {

LargeAndOldSearcher::LargeAndOldSearcher(std::shared_ptr<HomeCensus> census, std::uint64_t generation, bool log)
    : m_census(std::move(census)), m_generation(generation), m_log(log), m_alive(std::make_shared<bool>(true))
{
}

// The census may outlive this searcher and still hold its callback, so the flag tells that
// callback not to touch the destroyed object.
LargeAndOldSearcher::~LargeAndOldSearcher()
{
    *m_alive = false;
}

void LargeAndOldSearcher::findLargeOldWithDelegate(LargeAndOldSearcherDelegate* delegate)
{
    m_waiting = true;
    std::weak_ptr<bool> alive = m_alive;
    m_census->subscribe([this, alive, delegate](const CensusResult& result) {
        const auto live = alive.lock();
        if (!live || !*live)
            return;
        // Set before the delegate runs, so isWaiting() is already false if the delegate starts
        // another search from this call.
        m_done = true;
        if (m_log) {
            for (const auto& [path, size] : result.largeOldFiles)
                Logger::shared().info(QStringLiteral("DiskUsage"), QStringLiteral("L: %1 [%2]").arg(path).arg(size));
        }
        delegate->onSpotlightLargeOldSearcherDoneWithFiles(
            QVariantMap{
                {DiskUsageResultKeys::kCount, quint64(result.largeOldCount)},
                {DiskUsageResultKeys::kSize, quint64(result.largeOldSize)},
                {DiskUsageResultKeys::kComplete, result.complete},
                {DiskUsageResultKeys::kUnreadableFolders, result.unreadableFolders},
                {DiskUsageResultKeys::kUnreadableFolderCount, quint64(result.unreadableFolderCount)},
            },
            m_generation);
    });
    // Must follow subscribe(), because a subscriber added after the report never runs.
    m_census->start();
}

} // namespace diskusage
