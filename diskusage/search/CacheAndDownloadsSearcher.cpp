/*
 * Subscribes to a census and turns its junk figures into the dictionary the delegate receives.
 * Sizes, completeness per folder and the unreadable folders all come from the one result, so this
 * class walks nothing itself.
 */
#include "diskusage/search/CacheAndDownloadsSearcher.h"

#include "diskusage/model/DiskUsageResultKeys.h"
#include "diskusage/search/HomeCensus.h"
#include "diskusage/walk/FolderWalker.h"
#include "foundation/logging/Logger.h"

using namespace foundation;

namespace diskusage {

CacheAndDownloadsSearcher::CacheAndDownloadsSearcher(SearchEnvironment environment, std::uint64_t generation)
    : CacheAndDownloadsSearcher(std::make_shared<HomeCensus>(HomeCensus::optionsFor(environment), *environment.main,
                                    *environment.background, *environment.clock, environment.walkers),
          generation)
{
}

CacheAndDownloadsSearcher::CacheAndDownloadsSearcher(std::shared_ptr<HomeCensus> census, std::uint64_t generation)
    : m_census(std::move(census)), m_generation(generation), m_alive(std::make_shared<bool>(true))
{
}

CacheAndDownloadsSearcher::~CacheAndDownloadsSearcher()
{
    *m_alive = false;
}

void CacheAndDownloadsSearcher::findCacheAndDownloadsWithDelegate(CacheAndDownloadsSearcherDelegate* delegate)
{
    // Set before the start and ended by m_done, which is set before the delegate is called, so the
    // delegate already sees isWaiting() as false.
    m_waiting = true;
    std::weak_ptr<bool> alive = m_alive;
    m_census->subscribe([this, alive, delegate](const CensusResult& result) {
        const auto live = alive.lock();
        // The census can be shared and outlive this searcher; the flag is tested before any member
        // is touched.
        if (!live || !*live)
            return;
        m_done = true;
        using namespace DiskUsageResultKeys;
        const bool complete = result.junkComplete[0] && result.junkComplete[1] && result.junkComplete[2];
        // An incomplete reading is logged and still delivered, with kComplete false.
        if (!complete) {
            Logger::shared().warning(QStringLiteral("DiskUsage"),
                QStringLiteral("The junk folders were not read completely; their sizes leave %1 out")
                    .arg(result.junkUnreadableFolders.join(QStringLiteral(", "))));
        }
        delegate->onCacheAndDownloadsSearcherDoneWithDict(
            QVariantMap{
                {kCachesSize, quint64(result.junkSizes[CensusResult::kCaches])},
                {kDownloadsSize, quint64(result.junkSizes[CensusResult::kDownloads])},
                {kTrashSize, quint64(result.junkSizes[CensusResult::kTrash])},
                {kCachesComplete, result.junkComplete[CensusResult::kCaches]},
                {kDownloadsComplete, result.junkComplete[CensusResult::kDownloads]},
                {kTrashComplete, result.junkComplete[CensusResult::kTrash]},
                {kComplete, complete},
                {kUnreadableFolders, result.junkUnreadableFolders},
                {kUnreadableFolderCount, quint64(result.junkUnreadableFolderCount)},
            },
            m_generation);
    });
    // Comes after subscribe, because a finished census ignores new subscribers. Starting a census
    // that another searcher has already started does nothing.
    m_census->start();
}

} // namespace diskusage
