#include "diskusage/search/CacheAndDownloadsSearcher.h"

#include "diskusage/model/DiskUsageResultKeys.h"
#include "diskusage/model/DiskUsageSettings.h"
#include "diskusage/walk/PathsGenerator.h"
#include "diskusage/walk/SizeCalculation.h"
#include "foundation/logging/Logger.h"
#include "platform/core/dispatch/Queue.h"

#include <QFile>

#include <mutex>
#include <optional>

using namespace foundation;

namespace diskusage {

struct CacheAndDownloadsSearcher::State {
    std::mutex mutex;
    std::optional<std::uint64_t> caches;
    std::optional<std::uint64_t> downloads;
    std::optional<std::uint64_t> trash;
    bool complete = true;
    QStringList unreadable;
    bool delivered = false;
};

CacheAndDownloadsSearcher::CacheAndDownloadsSearcher(SearchEnvironment environment, std::uint64_t generation)
    : m_environment(environment), m_generation(generation), m_state(std::make_shared<State>())
{
}

CacheAndDownloadsSearcher::~CacheAndDownloadsSearcher()
{
    m_cancel.cancel();
}

void CacheAndDownloadsSearcher::findCacheAndDownloadsWithDelegate(CacheAndDownloadsSearcherDelegate* delegate)
{
    using Slot = std::optional<std::uint64_t> State::*;
    struct Job {
        QString folder;
        Slot slot;
        double delay;
    };
    const PathsGenerator& paths = *m_environment.paths;
    const Job jobs[] = {
        {paths.buildCacheDirectory(), &State::caches, 0.2},
        {paths.buildDownloadsDirectory(), &State::downloads, 0.4},
        {paths.buildTrashDirectory(), &State::trash, 0.6},
    };
    auto state = m_state;
    auto cancel = m_cancel;
    const SizeCalculation* sizes = m_environment.sizes;
    platform::dispatch::Queue* main = m_environment.main;
    const std::uint64_t generation = m_generation;
    const std::optional<bool> network = m_environment.settings
        ? std::optional<bool>(m_environment.settings->includeNetworkFileSystems())
        : std::nullopt;
    for (const Job& job : jobs) {
        m_environment.background->after(job.delay, [=] {
            if (cancel.isCancelled())
                return;
            // An empty folder path (downloads resolving to the home folder) measures 0.
            const WalkResult walked
                = job.folder.isEmpty() ? WalkResult{} : sizes->measure(job.folder, true, cancel, network);
            if (!walked.cancelled && !walked.isComplete()) {
                Logger::shared().warning(QStringLiteral("DiskUsage"),
                    QStringLiteral("%1 was not read completely; its size leaves %2 folder(s) out")
                        .arg(job.folder)
                        .arg(walked.unreadableFolders));
            }
            std::lock_guard lock(state->mutex);
            (*state).*(job.slot) = walked.allocatedBytes;
            state->complete = state->complete && walked.isComplete();
            for (const std::string& path : walked.unreadablePaths)
                state->unreadable << QFile::decodeName(QByteArray::fromStdString(path));
            if (state->delivered || !state->caches || !state->downloads || !state->trash || cancel.isCancelled())
                return;
            state->delivered = true;
            const QVariantMap dict{
                {DiskUsageResultKeys::kCachesSize, quint64(*state->caches)},
                {DiskUsageResultKeys::kDownloadsSize, quint64(*state->downloads)},
                {DiskUsageResultKeys::kTrashSize, quint64(*state->trash)},
                {DiskUsageResultKeys::kComplete, state->complete},
                {DiskUsageResultKeys::kUnreadableFolders, state->unreadable},
            };
            main->async([=] {
                if (!cancel.isCancelled())
                    delegate->onCacheAndDownloadsSearcherDoneWithDict(dict, generation);
            });
        });
    }
}

} // namespace diskusage
