/*
 * Tests the timer that polls for disk access and the probes that answer it. The timer runs on two
 * queues driven by hand: ticks run on the timer queue and post their reports to the main queue,
 * and neither moves until a test drains or advances it. The probe with a time limit runs against
 * the real clock and a blocked call, and the folder probe against real folders in a temporary
 * home.
 */
#include "tests/diskaccess/DiskAccessTestSupport.h"

#include "diskaccess/poll/TimedAccessProbe.h"
#include "diskaccess/poll/ZTDiskAccessTimer.h"
#include "diskaccess/poll/ZTDiskAccessTimerDelegate.h"
#include "platform/core/dispatch/ManualExecutor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <future>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace diskaccess_test;
using platform::dispatch::ManualExecutor;

namespace {

// Counts before it calls the hook, so the count holds even when the hook destroys the poll that is
// reporting.
struct CountingDelegate final : ZTDiskAccessTimerDelegate {
    int calls = 0;
    std::function<void()> onCall;
    void diskAccessTimerDidDetectAccess() override
    {
        ++calls;
        if (onCall)
            onCall();
    }
};

// The poll is declared last and therefore destroyed first, while the queues and the delegate it
// works with still exist.
struct PollFixture : ::testing::Test {
    std::shared_ptr<FakeAccessCheck> check = std::make_shared<FakeAccessCheck>();
    ManualExecutor timerQueue{QStringLiteral("poll")};
    ManualExecutor mainQueue{QStringLiteral("main")};
    CountingDelegate delegate;
    std::unique_ptr<ZTDiskAccessTimer> poll = std::make_unique<ZTDiskAccessTimer>(check, timerQueue, mainQueue);
    PollFixture() { poll->setDelegate(&delegate); }
};

} // namespace

TEST_F(PollFixture, GrantIsReportedOnceOnTheMainQueueAndStopsThePoll)
{
    check->granted = true;
    poll->start();
    timerQueue.drain(); // the timer's first tick comes at once
    EXPECT_EQ(delegate.calls, 0) << "the report waits for the main queue";
    mainQueue.drain();
    EXPECT_EQ(delegate.calls, 1);
    EXPECT_FALSE(poll->isRunning());
    // A further second of ticks shows that the report really ended the timer.
    timerQueue.advance(1.0);
    mainQueue.drain();
    EXPECT_EQ(delegate.calls, 1);
}

TEST_F(PollFixture, NeverGrantedPollsUntilStoppedAndNeverReports)
{
    poll->start();
    poll->start(); // a second start adds no second timer
    timerQueue.advance(1.0);
    const int ticks = check->calls;
    // The range leaves room for a tick at the very start and one at the end. A second timer would
    // double the count to at least 8.
    EXPECT_GE(ticks, 4);
    EXPECT_LE(ticks, 6);
    poll->stop();
    // Time passes on both queues after the stop, so a tick or report left behind would show up
    // here.
    timerQueue.advance(1.0);
    mainQueue.drain();
    EXPECT_EQ(check->calls, ticks);
    EXPECT_EQ(delegate.calls, 0);
}

TEST_F(PollFixture, BusyMainQueueMayReportTwiceAndRestartReportsAgain)
{
    check->granted = true;
    poll->start();
    timerQueue.advance(0.6); // two or three ticks before the main queue runs
    mainQueue.drain();
    // The poll stops only when a report runs on the main queue. Until then each tick posts one
    // more, and all that are waiting get delivered.
    EXPECT_GE(delegate.calls, 2);
    EXPECT_FALSE(poll->isRunning());
    const int before = delegate.calls;
    poll->start();
    timerQueue.advance(ZTDiskAccessTimer::kInterval);
    mainQueue.drain();
    EXPECT_GT(delegate.calls, before);
}

TEST_F(PollFixture, ReportAfterThePollIsGoneDoesNothing)
{
    check->granted = true;
    poll->start();
    timerQueue.drain();
    // The report is already waiting on the main queue, so it has to notice on running that its
    // poll is gone.
    poll.reset();
    mainQueue.drain();
    EXPECT_EQ(delegate.calls, 0);
}

TEST_F(PollFixture, DelegateThatDestroysThePollOnTheReportIsSafe)
{
    check->granted = true;
    delegate.onCall = [this] { poll.reset(); };
    poll->start();
    timerQueue.advance(0.6); // several reports wait; the first one destroys the poll
    mainQueue.drain();
    // The reports still waiting behind the first must find the poll gone and leave the delegate
    // alone.
    EXPECT_EQ(delegate.calls, 1);
}

TEST(TimedAccessProbe, HungProbeTimesOutWithoutBlockingAndLaterCallsAnswerAtOnce)
{
    std::promise<void> release;
    // The probe's function keeps its own copy of the shared future and can wait on it in every
    // call, which a plain future does not allow.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> started{0};
    TimedAccessProbe probe([released, &started] {
        ++started;
        released.wait(); // a folder on a mount that does not answer
        return AccessProbe::Report{};
    });
    const auto t0 = std::chrono::steady_clock::now();
    const AccessProbe::Report report = probe.probe(0.1);
    // The limit given is 0.1 s; a whole second leaves slack for a slow machine and still catches a
    // call that blocks.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
    ASSERT_FALSE(report.readable());
    EXPECT_EQ(report.unreadable.first().error, ETIMEDOUT);
    // Still stuck: the next calls do not start more probes.
    EXPECT_FALSE(probe.probe(0.05).readable());
    EXPECT_EQ(started, 1);
    release.set_value();
    // The stuck probe needs a moment to finish after its release, so early calls may still time
    // out. The loop gives up after 200 tries of at most 0.05 s plus a 10 ms pause, about 12 s.
    for (int i = 0; i < 200 && !probe.probe(0.05).readable(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(probe.probe(1.0).readable());
}

// The probe itself on fixture homes: what counts against access and what does not.
TEST(AccessProbeFixtures, ReadableEmptyMissingAndUnreadableFolders)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QDir dir(home.path());
    dir.mkpath(QStringLiteral(".cache/fontconfig"));
    dir.mkpath(QStringLiteral("Downloads")); // empty
    QFile(dir.filePath(QStringLiteral(".cache/fontconfig/x"))).open(QIODevice::WriteOnly);
    const QString cache = dir.filePath(QStringLiteral(".cache"));
    const QString downloads = dir.filePath(QStringLiteral("Downloads"));
    const QString trash = dir.filePath(QStringLiteral(".local/share/Trash")); // missing
    const QString notAFolder = dir.filePath(QStringLiteral("plain-file"));
    QFile(notAFolder).open(QIODevice::WriteOnly);

    struct Case {
        const char* name;
        QStringList folders;
        bool readable;
    };
    const std::vector<Case> cases{
        {"all readable", {home.path(), cache}, true},
        {"an empty folder", {downloads}, true},
        {"a missing folder", {trash}, true},
        {"mixed", {home.path(), cache, downloads, trash}, true},
        {"a file where a folder belongs", {home.path(), notAFolder}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccessProbe::probe(c.folders).readable(), c.readable) << c.name;

    // Permission bits do not stop root, so the locked-folder checks would fail there; the cases
    // above hold for any user.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    // A probed folder that cannot be listed is reported; one below it that cannot is not probed.
    const QString locked = dir.filePath(QStringLiteral(".cache/fontconfig"));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    EXPECT_TRUE(AccessProbe::probe({cache}).readable());
    // The inner folder had to be locked first: once .cache has mode 0, nothing below it can be
    // reached. The modes are restored in the opposite order.
    ASSERT_EQ(::chmod(QFile::encodeName(cache).constData(), 0), 0);
    const AccessProbe::Report report = AccessProbe::probe({home.path(), cache, downloads});
    ::chmod(QFile::encodeName(cache).constData(), 0700);
    ::chmod(QFile::encodeName(locked).constData(), 0700);
    // The modes are put back before this check, because a failing ASSERT returns at once and would
    // leave folders that the temporary home cannot clear away.
    ASSERT_EQ(report.unreadable.size(), 1);
    EXPECT_EQ(report.unreadable.first().path, cache);
    EXPECT_EQ(report.unreadable.first().error, EACCES);
}
