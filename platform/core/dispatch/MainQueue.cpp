#include "platform/core/dispatch/MainQueue.h"

#include "platform/core/Clock.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <climits>
#include <mutex>
#include <vector>

namespace platform::dispatch {
namespace {

// Blocks posted before the application object exists wait here until it is constructed.
std::mutex earlyMutex;
std::vector<Block> earlyBlocks;

void flushEarlyBlocks()
{
    std::vector<Block> blocks;
    {
        std::lock_guard lock(earlyMutex);
        blocks.swap(earlyBlocks);
    }
    for (auto& block : blocks)
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(block), Qt::QueuedConnection);
}

// QTimer takes int milliseconds (about 24.8 days): longer delays re-arm until the deadline.
void armUntil(double deadline, WorkItemPtr item)
{
    const double remaining = deadline - Clock::system().monotonic();
    if (remaining <= 0.0005) {
        item->perform();
        return;
    }
    const double ms = std::min(remaining * 1000.0, double(INT_MAX / 2));
    QTimer::singleShot(
        int(ms + 0.999), Qt::PreciseTimer, QCoreApplication::instance(), [deadline, item = std::move(item)]() mutable {
            if (!item->isCancelled())
                armUntil(deadline, std::move(item));
        });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(flushEarlyBlocks)

void MainQueue::async(Block block)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        std::lock_guard lock(earlyMutex);
        earlyBlocks.push_back(std::move(block));
        return;
    }
    QMetaObject::invokeMethod(app, std::move(block), Qt::QueuedConnection);
}

void MainQueue::asyncAfterWaitingEvents(Block block)
{
    // A pass of the loop delivers only the blocks posted before it began, then the window
    // system's events; a block posted from within the pass runs on the next one.
    async([this, block = std::move(block)]() mutable { async(std::move(block)); });
}

WorkItemPtr MainQueue::after(double seconds, WorkItemPtr item)
{
    const double deadline = Clock::system().monotonic() + std::max(0.0, seconds);
    // Timers are started on the main thread itself, so the delay runs in its event loop.
    async([deadline, item] { armUntil(deadline, item); });
    return item;
}

bool MainQueue::isCurrent() const
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QString MainQueue::label() const
{
    return QStringLiteral("main");
}

const Clock& MainQueue::clock() const
{
    return Clock::system();
}

void MainQueue::sync(const Block& block)
{
    Queue::sync(block);
}

} // namespace platform::dispatch
