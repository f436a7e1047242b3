/*
 * Asks a census for its possible duplicates and delivers their total size and count with the
 * search's generation. The grouping is done by the census; this class picks the totals, logs the
 * groups if wanted and builds the dictionary.
 */
#include "diskusage/search/DuplicatesSearcher.h"

#include "diskusage/model/DiskUsageResultKeys.h"
#include "diskusage/search/HomeCensus.h"
#include "foundation/logging/Logger.h"

using namespace foundation;

namespace diskusage {

DuplicatesSearcher::DuplicatesSearcher(std::shared_ptr<HomeCensus> census, std::uint64_t generation, bool log)
    : m_census(std::move(census)), m_generation(generation), m_log(log), m_alive(std::make_shared<bool>(true))
{
}

DuplicatesSearcher::~DuplicatesSearcher()
{
    *m_alive = false;
}

void DuplicatesSearcher::findDuplicatesWithDelegate(DuplicatesSearcherDelegate* delegate)
{
    m_waiting = true;
    std::weak_ptr<bool> alive = m_alive;
    m_census->subscribe([this, alive, delegate](const CensusResult& result) {
        const auto live = alive.lock();
        // The callback stays with the census after this searcher is gone, so the flag is tested
        // before any member is used.
        if (!live || !*live)
            return;
        m_done = true;
        bool widened = false;
        // Reports through widened whether the lower band went into the totals; the log below lists
        // that band only then, so it matches the figures delivered.
        const auto totals = result.duplicates(&widened);
        if (m_log) {
            auto logBand = [](const DuplicateGrouping& band) {
                band.forEachDuplicateGroup([](const std::string& ext, std::uint64_t size, std::uint64_t members) {
                    Logger::shared().info(QStringLiteral("DiskUsage"),
                        QStringLiteral("D: %1 .%2 x%3").arg(size).arg(QString::fromStdString(ext)).arg(members));
                });
            };
            logBand(result.upperBand);
            if (widened)
                logBand(result.lowerBand);
        }
        delegate->onDuplicatesSearcherDoneWithDict(
            QVariantMap{
                {DiskUsageResultKeys::kSize, quint64(totals.size)},
                {DiskUsageResultKeys::kCount, quint64(totals.count)},
                {DiskUsageResultKeys::kComplete, result.complete},
                {DiskUsageResultKeys::kUnreadableFolders, result.unreadableFolders},
                {DiskUsageResultKeys::kUnreadableFolderCount, quint64(result.unreadableFolderCount)},
            },
            m_generation);
    });
    // Subscribing has to come first, as a finished census takes no more subscribers; a repeated
    // start has no effect.
    m_census->start();
}

} // namespace diskusage
