/*
 * Lists the installed applications on the background queue as path and size entries, then passes
 * the whole list to the delegate on the main queue. The generation given at construction travels
 * with the list.
 */
#include "diskusage/search/AppsSearcher.h"

#include "diskusage/apps/AppInventory.h"
#include "diskusage/model/DiskUsageResultKeys.h"
#include "diskusage/model/DiskUsageSettings.h"
#include "foundation/logging/Logger.h"
#include "platform/core/dispatch/Queue.h"

using namespace foundation;

namespace diskusage {

AppsSearcher::AppsSearcher(SearchEnvironment environment, std::uint64_t generation)
    : m_environment(environment), m_generation(generation)
{
}

AppsSearcher::~AppsSearcher()
{
    m_cancel.cancel();
}

void AppsSearcher::findAppsWithDelegate(AppsSearcherDelegate* delegate)
{
    // The tasks work on copies of these members, so neither reads the searcher, which may be
    // destroyed before they run.
    auto cancel = m_cancel;
    const AppInventory* inventory = m_environment.inventory;
    platform::dispatch::Queue* main = m_environment.main;
    const bool log = m_environment.settings && m_environment.settings->calculationLogEnabled();
    const std::uint64_t generation = m_generation;
    m_environment.background->async([=] {
        if (cancel.isCancelled())
            return;
        QVariantList entries;
        for (const InstalledApp& app : inventory->applications()) {
            if (log)
                Logger::shared().info(
                    QStringLiteral("DiskUsage"), QStringLiteral("A: %1 [%2]").arg(app.path).arg(app.size));
            entries.append(
                QVariantMap{{DiskUsageResultKeys::kPath, app.path}, {DiskUsageResultKeys::kSize, quint64(app.size)}});
        }
        main->async([=] {
            // Checked a second time, since the cancel may have come while the list was being
            // built.
            if (!cancel.isCancelled())
                delegate->onSpotlightAppsSearcherDoneWithApps(entries, generation);
        });
    });
}

} // namespace diskusage
