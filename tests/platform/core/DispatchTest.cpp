/*
 * Exercises the queues, timers and clocks that decide when and on which thread a block runs.
 * ManualExecutor tests move time by hand through drain() and advance(), so their results are exact
 * and need no sleeping. Tests of the main queue and of Timer need Qt's event loop, which they turn
 * with QTest::qWaitFor. Tests of the serial, global and pooled queues use real threads and meet
 * them through semaphores, atomics and sync(). The ThreadQueue tests also read worker counts or
 * the kernel's figures per thread to see who starts, wakes and ends.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Timer.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/DispatchTimer.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/core/dispatch/ThreadQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <semaphore>
#include <vector>

using namespace platform;
using namespace platform::dispatch;

TEST(ManualExecutor, RunsBlocksInOrderOnlyWhenPumped)
{
    ManualExecutor executor;
    std::vector<int> order;
    executor.async([&] { order.push_back(1); });
    executor.async([&] {
        order.push_back(2);
        executor.async([&] { order.push_back(4); }); // queued from inside: after the ones already waiting
    });
    executor.async([&] { order.push_back(3); });
    EXPECT_TRUE(order.empty());
    // The count includes the block queued while draining: three posted from outside and one from
    // inside make 4.
    EXPECT_EQ(executor.drain(), 4);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST(ManualExecutor, AfterRunsAtItsDeadlineOnTheManualClock)
{
    ManualExecutor executor;
    std::vector<std::pair<int, double>> fired;
    // Times are measured from here, so the test does not depend on the value the clock starts
    // with.
    const double start = executor.clock().monotonic();
    // Posted first but due last, which shows that the deadline decides the order. The two blocks
    // due at 0.5 tie, and they keep the order in which they were posted.
    executor.after(1.0, [&] { fired.push_back({1, executor.clock().monotonic() - start}); });
    executor.after(0.5, [&] { fired.push_back({2, executor.clock().monotonic() - start}); });
    executor.after(0.5, [&] { fired.push_back({3, executor.clock().monotonic() - start}); });

    // drain() does not move the clock, so blocks with a deadline ahead stay where they are.
    EXPECT_EQ(executor.drain(), 0);
    EXPECT_EQ(executor.advance(0.4), 0);
    // The step from 0.4 to 0.6 passes both deadlines at 0.5. Each block must read 0.5 and not 0.6,
    // so the clock has to stop at a deadline before running its block.
    EXPECT_EQ(executor.advance(0.2), 2);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].first, 2);
    EXPECT_EQ(fired[1].first, 3);
    EXPECT_DOUBLE_EQ(fired[0].second, 0.5);
    // The block due at 1.0 sees 1.0, and then the clock goes on to the end of the step: 0.4 + 0.2
    // + 10 = 10.6.
    EXPECT_EQ(executor.advance(10), 1);
    EXPECT_DOUBLE_EQ(fired[2].second, 1.0);
    EXPECT_DOUBLE_EQ(executor.clock().monotonic() - start, 10.6);
}

TEST(ManualExecutor, CancelledWorkItemNeverRuns)
{
    ManualExecutor executor;
    int runs = 0;
    WorkItemPtr delayed = executor.after(2.0, [&] { ++runs; });
    WorkItemPtr queued = WorkItem::create([&] { ++runs; });
    executor.async(queued);
    queued->cancel();
    executor.advance(1.0);
    // The clock stands at 1.0, ahead of the deadline at 2.0. The next step, to 6.0, passes that
    // deadline and must run nothing.
    delayed->cancel();
    executor.advance(5.0);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(delayed->isCancelled());
}

TEST(ManualExecutor, SyncFromInsideRunsInline)
{
    ManualExecutor executor;
    bool inner = false;
    executor.async([&] {
        EXPECT_TRUE(executor.isCurrent());
        // The executor is busy with the outer block, so a sync() that queued its block and waited
        // for it would never return.
        executor.sync([&] { inner = true; });
    });
    executor.drain();
    EXPECT_TRUE(inner);
    EXPECT_FALSE(executor.isCurrent());
}

TEST(DispatchTimer, FirstTickIsImmediateThenEveryInterval)
{
    ManualExecutor executor;
    int ticks = 0;
    DispatchTimer timer(executor, 5.0, [&] { ++ticks; });
    timer.start();
    timer.start(); // idempotent: still one series of ticks
    executor.drain();
    EXPECT_EQ(ticks, 1);
    executor.advance(4.9);
    EXPECT_EQ(ticks, 1);
    executor.advance(0.1);
    EXPECT_EQ(ticks, 2);
    // The clock goes from 5 to 15 and passes the ticks due at 10 and 15, which makes 4 with those
    // at 0 and 5.
    executor.advance(10.0);
    EXPECT_EQ(ticks, 4);
    timer.stop();
    executor.advance(60.0);
    EXPECT_EQ(ticks, 4);
    // A stopped timer can start again, and the first tick of the new series does not wait for an
    // interval.
    timer.start();
    executor.drain();
    EXPECT_EQ(ticks, 5);
}

TEST(DispatchTimer, NoTickAfterDestruction)
{
    ManualExecutor executor;
    int ticks = 0;
    {
        DispatchTimer timer(executor, 1.0, [&] { ++ticks; });
        timer.start();
        executor.drain();
    }
    // The block for the next tick is still queued although the timer is gone. When advance()
    // reaches it, it must do nothing, as the timer it belonged to no longer exists.
    EXPECT_GT(executor.pendingCount(), 0);
    executor.advance(10.0);
    EXPECT_EQ(ticks, 1);
}

TEST(DispatchTimer, StopWaitsForATickInFlightOnAnotherThread)
{
    SerialQueue queue(QStringLiteral("timer"));
    std::binary_semaphore entered(0), release(0);
    std::atomic<int> finished{0};
    // The interval of 100 seconds keeps a second tick away, which would wait on release with no
    // one to let it go.
    DispatchTimer timer(queue, 100.0, [&] {
        entered.release();
        release.acquire();
        finished.fetch_add(1);
    });
    timer.start();
    entered.acquire();
    // stop() waits for the tick, and the tick waits for release. Calling stop() on this thread
    // before releasing would hang, so a second thread makes the call.
    std::thread stopper([&] { timer.stop(); });
    release.release();
    stopper.join();
    EXPECT_EQ(finished.load(), 1); // stop() returned only after the tick ended
}

TEST(SerialQueue, RunsBlocksOneAtATimeInOrder)
{
    SerialQueue queue(QStringLiteral("ordering"));
    std::vector<int> order;
    std::atomic<int> concurrent{0}, maxConcurrent{0};
    for (int i = 0; i < 200; ++i) {
        queue.async([&, i] {
            // fetch_add() returns the old value, hence the + 1: a block running alone sees 1, and
            // two that overlap would see 2.
            const int now = concurrent.fetch_add(1) + 1;
            maxConcurrent.store(std::max(maxConcurrent.load(), now));
            order.push_back(i);
            concurrent.fetch_sub(1);
        });
    }
    bool onQueue = false;
    // This block queues behind the 200 others, so once sync() returns they have all run. Only then
    // may order be read here, as it has no lock of its own.
    queue.sync([&] { onQueue = queue.isCurrent(); });
    EXPECT_TRUE(onQueue);
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(order[std::size_t(i)], i);
    EXPECT_EQ(maxConcurrent.load(), 1);
    EXPECT_EQ(queue.label(), QStringLiteral("ordering"));
}

TEST(SerialQueue, DestructionRunsQueuedBlocksAndDropsDelayedOnes)
{
    std::atomic<int> ran{0};
    std::atomic<bool> delayedRan{false};
    {
        SerialQueue queue(QStringLiteral("shutdown"));
        // Due in an hour, so it can't run during the test. The destructor must drop it, since
        // waiting for it would hold up the end of the scope.
        queue.after(3600.0, [&] { delayedRan = true; });
        for (int i = 0; i < 10; ++i)
            queue.async([&] { ran.fetch_add(1); });
    }
    // The destructor returns only after the ten waiting blocks have run, so the count can be read
    // without another wait.
    EXPECT_EQ(ran.load(), 10);
    EXPECT_FALSE(delayedRan.load());
}

TEST(GlobalQueue, RunsBlocksOffTheMainThread)
{
    std::binary_semaphore done(0);
    std::atomic<bool> onMain{true};
    global(QoS::Background).async([&] {
        onMain = QThread::currentThread() == QCoreApplication::instance()->thread();
        done.release();
    });
    // Besides waiting, the semaphore orders the block's write to onMain before the read below.
    done.acquire();
    EXPECT_FALSE(onMain.load());
    // Asking twice for the same class gives the same queue object, not a new one for each call.
    EXPECT_EQ(&global(QoS::Background), &global(QoS::Background));
}

TEST(MainQueue, AsyncNeverRunsInlineAndKeepsOrder)
{
    std::vector<int> order;
    main().async([&] { order.push_back(1); });
    main().async([&] { order.push_back(2); });
    // Posting from the main thread itself does not run the blocks. They wait until qWaitFor turns
    // the event loop.
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(main().isCurrent());
    EXPECT_TRUE(QTest::qWaitFor([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// What is waiting when the loop's next pass begins runs first, even when posted afterwards.
TEST(MainQueue, AfterWaitingEventsRunsBehindWhatWasPostedAfterIt)
{
    std::vector<int> order;
    main().asyncAfterWaitingEvents([&] { order.push_back(2); });
    main().async([&] { order.push_back(1); });
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(MainQueue, BlocksFromOtherThreadsRunOnTheMainThreadAndSyncWaits)
{
    std::atomic<bool> ranOnMain{false};
    std::atomic<bool> syncDone{false};
    std::thread worker([&] {
        main().sync([&] { ranOnMain = QThread::currentThread() == QCoreApplication::instance()->thread(); });
        syncDone = true;
    });
    // The worker sits in sync() until the main thread's loop takes its block. The loop therefore
    // has to turn before join(), as joining first would leave each thread waiting for the other.
    EXPECT_TRUE(QTest::qWaitFor([&] { return syncDone.load(); }));
    worker.join();
    EXPECT_TRUE(ranOnMain.load());
}

TEST(MainQueue, CancelledAfterDoesNotRun)
{
    bool cancelledRan = false, laterRan = false;
    WorkItemPtr item = main().after(0.01, [&] { cancelledRan = true; });
    item->cancel();
    // Due after the cancelled item, 0.05 against 0.01 seconds. Once this one has run, the other's
    // time has passed as well.
    main().after(0.05, [&] { laterRan = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return laterRan; }));
    EXPECT_FALSE(cancelledRan);
}

TEST(Timer, RepeatsInsideANestedEventLoopUntilInvalidated)
{
    int fires = 0;
    Timer timer(0.001, true, [&](Timer& t) {
        // The handler is given the timer so that it can end it from inside its own call.
        if (++fires == 3)
            t.invalidate();
    });
    timer.start();
    EXPECT_TRUE(timer.isValid());
    QEventLoop nested;
    // Runs once the nested loop is turning, and qWaitFor then handles events one level deeper, so
    // the timer has to fire inside loops it was not started from.
    QTimer::singleShot(0, &nested, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return fires >= 3; }));
        nested.quit();
    });
    nested.exec();
    // Exactly 3 and not just at least 3: no fire may follow invalidate().
    EXPECT_EQ(fires, 3);
    EXPECT_FALSE(timer.isValid());
}

TEST(Timer, OneShotFiresOnceAndFireInvalidates)
{
    int fires = 0;
    Timer once(0.001, false, [&](Timer&) { ++fires; });
    once.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fires == 1; }));
    EXPECT_FALSE(once.isValid());

    // Due in an hour, so only the call to fire() can raise the count. For a timer that does not
    // repeat, that call also uses up its single run.
    Timer manual(3600, false, [&](Timer&) { ++fires; });
    manual.start();
    manual.fire();
    EXPECT_EQ(fires, 2);
    EXPECT_FALSE(manual.isValid());
}

TEST(ManualClock, AdvancesWallAndSteadyTimeTogether)
{
    // The argument sets wall time alone, while steady time counts from 0. After 2.5 seconds they
    // read 1002.5 and 2.5.
    ManualClock clock(1000.0);
    clock.advance(2.5);
    EXPECT_DOUBLE_EQ(clock.now(), 1002.5);
    EXPECT_DOUBLE_EQ(clock.monotonic(), 2.5);
    clock.advance(-1); // time never goes back
    EXPECT_DOUBLE_EQ(clock.monotonic(), 2.5);
    EXPECT_EQ(clock.currentDateTime().toSecsSinceEpoch(), 1002);
}

namespace {

// How often each of this process's threads with the given name went to sleep (voluntary
// switches: one a wake-up). Preemptions on a busy machine are left out.
std::map<QString, qint64> sleepsOfThreadsNamed(const QString& name)
{
    std::map<QString, qint64> sleeps;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        // The kernel ends comm with a newline, hence trimmed(), and cuts thread names to 15 bytes.
        // A longer name would match no thread; pool-wake-test has 14.
        if (!comm.open(QIODevice::ReadOnly) || QString::fromUtf8(comm.readAll().trimmed()) != name)
            continue;
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        // A thread may end between the listing and this open. It is then left out of the reading.
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                sleeps[tid] = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return sleeps;
}

// The threads whose sleeps changed between two readings: the ones that woke.
int threadsThatWoke(const std::map<QString, qint64>& before, const std::map<QString, qint64>& after)
{
    int woke = 0;
    // Walks the later reading only: a thread new in it counts as woken, and one that has ended
    // since the first reading does not count.
    for (const auto& [tid, count] : after) {
        const auto it = before.find(tid);
        if (it == before.end() || it->second != count)
            ++woke;
    }
    return woke;
}

} // namespace

// A pool of many threads waits for a delayed block with one thread, not all of them: each block
// wakes a couple of threads, where every thread woke before. Counted as threads, not as time, so
// a busy machine does not change the answer.
TEST(ThreadQueue, ADelayedBlockWakesOneWorkerOfThePoolNotAll)
{
    const QString name = QStringLiteral("pool-wake-test");
    constexpr int kWorkers = 8;
    ThreadQueue pool(name, kWorkers, QoS::Default);
    std::counting_semaphore<kWorkers> done(0);
    for (int i = 0; i < kWorkers; ++i)
        pool.async([&] { done.release(); });
    for (int i = 0; i < kWorkers; ++i)
        ASSERT_TRUE(done.try_acquire_for(std::chrono::seconds(10)));
    // Gives the workers time to go back to sleep, so the switches of the start-up work do not fall
    // into the first measurement.
    QThread::msleep(50);
    ASSERT_FALSE(sleepsOfThreadsNamed(name).empty()) << "the pool's threads carry its name";
    constexpr int kBlocks = 20;
    std::vector<int> woke;
    for (int i = 0; i < kBlocks; ++i) {
        const auto before = sleepsOfThreadsNamed(name);
        pool.after(0.005, [&] { done.release(); });
        ASSERT_TRUE(done.try_acquire_for(std::chrono::seconds(10)));
        // The block releases done before its worker sleeps again. The pause lets that switch show
        // up in the second reading.
        QThread::msleep(20);
        woke.push_back(threadsThatWoke(before, sleepsOfThreadsNamed(name)));
    }
    // Waking every worker for the new deadline gives all eight in each block; a late reading
    // may count the last block's worker once more.
    std::sort(woke.begin(), woke.end());
    // With 20 sorted values, index 10 is the upper of the two middle ones. Up to nine blocks may
    // read higher than 3 without failing the test, which absorbs stray readings.
    EXPECT_LE(woke[kBlocks / 2], 3) << "median of threads woken per block";

    // Idle, the pool sleeps.
    const auto idle = sleepsOfThreadsNamed(name);
    // A worker that polled with a timeout shorter than this pause would show up here as a changed
    // count.
    QThread::msleep(300);
    EXPECT_EQ(threadsThatWoke(idle, sleepsOfThreadsNamed(name)), 0);
}

namespace {

// Polls every 5 ms without turning the event loop, so it suits conditions met by other threads and
// not ones that need the main queue. The condition is tested before the time, so one that already
// holds returns true at once. Running out of time gives false.
bool waitUntil(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QThread::msleep(5);
    }
    return true;
}

} // namespace

// Workers start as work arrives, never more than the pool's size, end once idle, and start again
// for the next block.
TEST(ThreadQueue, WorkersStartWithWorkAndEndWhenIdle)
{
    ThreadQueue pool(QStringLiteral("pool-idle-test"), 4, QoS::Default, 0.1);
    EXPECT_EQ(pool.workerCount(), 0) << "no thread before any work";
    std::counting_semaphore<8> release(0), started(0), done(0);
    // Six blocks for four workers, each held until release is given: four must start, and two must
    // wait in the queue.
    for (int i = 0; i < 6; ++i)
        pool.async([&] {
            started.release();
            release.acquire();
            done.release();
        });
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(started.try_acquire_for(std::chrono::seconds(10)));
    EXPECT_EQ(pool.workerCount(), 4);
    EXPECT_FALSE(started.try_acquire_for(std::chrono::milliseconds(50))) << "the fifth waits for a free worker";
    // Six permits, for the four blocks now held and the two that start after them.
    release.release(6);
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(done.try_acquire_for(std::chrono::seconds(10)));
    EXPECT_TRUE(waitUntil([&] { return pool.workerCount() == 0; })) << "idle workers end";

    pool.async([&] { done.release(); });
    EXPECT_TRUE(done.try_acquire_for(std::chrono::seconds(10)));
    // Zero is allowed too, because the new worker may already have reached its idle limit of 0.1
    // seconds.
    EXPECT_LE(pool.workerCount(), 1);
}

// Light work keeps one worker busy rather than every worker alive, and a serial queue keeps its
// order across a worker's end.
TEST(ThreadQueue, LightWorkLetsTheOtherWorkersEnd)
{
    ThreadQueue pool(QStringLiteral("pool-light-test"), 8, QoS::Default, 0.2);
    std::counting_semaphore<8> release(0), started(0);
    // No block can finish before release is given, so all eight workers must exist at once before
    // the light work begins.
    for (int i = 0; i < 8; ++i)
        pool.async([&] {
            started.release();
            release.acquire();
        });
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(started.try_acquire_for(std::chrono::seconds(10)));
    release.release(8);
    std::binary_semaphore done(0);
    // Forty blocks 15 ms apart take at least 600 ms, three times the idle limit of 0.2 seconds.
    // Handing them round eight workers would give each one work about every 120 ms and keep them
    // all alive, so the same worker has to be chosen again.
    for (int i = 0; i < 40; ++i) {
        pool.async([&] { done.release(); });
        ASSERT_TRUE(done.try_acquire_for(std::chrono::seconds(10)));
        QThread::msleep(15);
    }
    EXPECT_LE(pool.workerCount(), 2);

    ThreadQueue serial(QStringLiteral("serial-idle-test"), 1, QoS::Default, 0.02);
    std::vector<int> order;
    std::mutex mutex;
    for (int i = 0; i < 20; ++i) {
        serial.async([&, i] {
            // The test thread reads order while blocks may still be running, so both sides take
            // the lock.
            std::lock_guard lock(mutex);
            order.push_back(i);
        });
        // After i = 4, 9, 14 and 19 the pause of 60 ms is three times the idle limit, long enough
        // for the worker to end. The next block then needs a new one, and the order must survive
        // the change.
        if (i % 5 == 4)
            QThread::msleep(60);
        EXPECT_LE(serial.workerCount(), 1);
    }
    ASSERT_TRUE(waitUntil([&] {
        std::lock_guard lock(mutex);
        return order.size() == 20;
    }));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(order[size_t(i)], i);
}

// The worker that waits for a delayed block outlives the idle end; the block runs on time.
TEST(ThreadQueue, ADelayedBlockKeepsItsWaiter)
{
    ThreadQueue pool(QStringLiteral("pool-delay-test"), 4, QoS::Default, 0.02);
    std::binary_semaphore done(0);
    QElapsedTimer t;
    t.start();
    pool.after(0.3, [&] { done.release(); });
    QThread::msleep(150);
    // By now 150 ms have passed, more than seven times the idle limit of 20 ms, yet the one worker
    // waiting for the deadline is still there.
    EXPECT_EQ(pool.workerCount(), 1);
    ASSERT_TRUE(done.try_acquire_for(std::chrono::seconds(10)));
    // The block is due after 300 ms. The bound leaves 10 ms for rounding and timer slack, and
    // still catches a block that runs early.
    EXPECT_GE(t.elapsed(), 290);
    EXPECT_TRUE(waitUntil([&] { return pool.workerCount() == 0; }));
}
