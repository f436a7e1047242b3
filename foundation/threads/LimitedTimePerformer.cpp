/*
 * Provides what perform needs regardless of the block's result type: the worker queue, the count
 * of running blocks and the late report. Queue and count are shared by the whole process, while
 * each performer writes its own log file.
 */
#include "foundation/threads/LimitedTimePerformer.h"

#include "foundation/logging/Logger.h"
#include "foundation/system/PathsManager.h"
#include "platform/core/dispatch/ThreadQueue.h"

#include <QDateTime>

#include <atomic>

namespace foundation {

namespace {
// Once this reaches kMaxWorkers, perform drops a block that has not started by its deadline.
std::atomic<int> busy{0};
}

LimitedTimePerformer::BusyWorker::BusyWorker()
{
    ++busy;
}

// Runs after the block has released its waiter, so the count can briefly include a block whose
// value was already delivered.
LimitedTimePerformer::BusyWorker::~BusyWorker()
{
    --busy;
}

int LimitedTimePerformer::busyWorkers()
{
    return busy.load();
}

LimitedTimePerformer::LimitedTimePerformer(const QString& logFolder)
{
    const QString folder = logFolder.isEmpty() ? PathsManager::applicationSafeLogsFolder() : logFolder;
    const QString name = QStringLiteral("LimitedTimePerformer_")
        + ZTLoger::dateDescription(QDateTime::currentDateTimeUtc()) + QStringLiteral(".log");
    m_logger = std::make_unique<ZTLoger>(folder + QLatin1Char('/') + name, true);
}

platform::dispatch::Queue& LimitedTimePerformer::workers()
{
    static auto* queue = new platform::dispatch::ThreadQueue(
        QStringLiteral("LimitedTimePerformer"), kMaxWorkers, platform::dispatch::QoS::Default);
    return *queue;
}

void LimitedTimePerformer::submit(std::function<void()> work)
{
    workers().async(std::move(work));
}

void LimitedTimePerformer::reportLate(const QString& identifier)
{
    const QString text = QStringLiteral("LimitedTimePerformer::") + identifier;
    Logger::systemLog(text);
    m_logger->addMessage(text);
}

} // namespace foundation
