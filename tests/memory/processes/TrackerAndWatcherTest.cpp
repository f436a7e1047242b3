/*
 * Two fixtures drive a process tracker and a bundle observer against temporary directories, so
 * exits and moves are made by file operations and not by real programs. The tracker tests hand
 * over a list, tick once so that it is remembered, remove stat files and tick again; the outcome
 * shows in a count of posted notifications and in whether a delayed purge is pending. The bundle
 * tests rename real directories and let the Qt event loop run until the terminate callback has
 * counted, or for a fixed time when it must stay silent.
 */
#include "memory/processes/AppTerminateObserver.h"
#include "memory/processes/ProcessTracker.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/dispatch/ManualExecutor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
constexpr uint64_t MiB = 1024 * 1024;

namespace {

// Applications whose processes live in a temporary /proc; quitting one removes its stat file.
class TrackerFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    fs::path root;
    platform::dispatch::ManualExecutor main;
    platform::NotificationCenter center;
    std::vector<ProcessRow> listed;
    bool purging = false;
    int posted = 0;
    // Declared last and so destroyed first: its configuration points at center and main, and its
    // callbacks read listed and purging.
    std::unique_ptr<ProcessTracker> tracker;

    void SetUp() override
    {
        root = dir.path().toStdString();
        center.addObserver(ProcessTracker::HugeProcessTerminatedNotificationName(), nullptr,
            [this](const platform::Notification&) { ++posted; });
        makeTracker();
    }

    // Replaces the tracker, so a case does not inherit the remembered list or the pending delay of
    // the case before it.
    void makeTracker()
    {
        ProcessTracker::Configuration c;
        // Answers inside the call itself, with whatever listed holds at that moment.
        c.list = [this](ProcessTracker::ListCompletion done) { done(listed); };
        c.isPurging = [this] { return purging; };
        c.center = &center;
        c.mainQueue = &main;
        tracker = std::make_unique<ProcessTracker>(c);
    }

    void addApp(pid_t pid, uint64_t size)
    {
        fs::create_directories(root / "proc" / std::to_string(pid));
        QFile f(QString::fromStdString((root / "proc" / std::to_string(pid) / "stat").string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Field 22 of a proc stat line is the start time, here 77, the same as app->startTime
        // below; together with the pid it tells this process from a later one with the same
        // number.
        f.write(QStringLiteral("%1 (app) S 1 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 77 0 0\n").arg(pid).toUtf8());
        ProcessRow row;
        row.pid = pid;
        row.size = size;
        auto app = std::make_shared<platform::RunningApplication>();
        app->pid = pid;
        app->startTime = 77;
        app->bundleIdentifier = QStringLiteral("a");
        app->localizedName = QStringLiteral("App");
        app->activationPolicy = platform::ActivationPolicy::Regular;
        app->root = root;
        row.app = std::move(app);
        listed.push_back(row);
    }
    // Only the directory goes. The row stays in listed, so the next list still names the process
    // that has ended.
    void quit(pid_t pid) { fs::remove_all(root / "proc" / std::to_string(pid)); }
    void tick()
    {
        tracker->updateInfo();
        main.drain();
    }
};

} // namespace

// Two quitting processes of 200 and 100 MiB make 300 MiB together, more than the 250 MiB that
// purge at once, yet only a delay is expected: sizes are not added up.
TEST_F(TrackerFixture, QuitOutcomesBySize)
{
    struct Case {
        const char* name;
        std::vector<uint64_t> quitting;
        int posts;
        bool delayed;
    } cases[] = {
        {"exactly 50 MiB is never kept", {52428800}, 0, false},
        {"exactly 250 MiB purges at once", {262144000}, 1, false},
        {"200 and 100 MiB: the largest counts, a delayed purge", {200 * MiB, 100 * MiB}, 0, true},
        {"one of 60 MiB: a delayed purge", {60 * MiB}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeTracker();
        listed.clear();
        pid_t pid = 100;
        for (uint64_t size : c.quitting)
            addApp(pid++, size);
        addApp(pid, 400 * MiB); // keeps running
        tick();
        // After the loop above pid is the survivor's number: with two quitting, 100 and 101 go and
        // 102 stays.
        for (pid_t p = 100; p < pid; ++p)
            quit(p);
        tick();
        EXPECT_EQ(posted, c.posts);
        EXPECT_EQ(tracker->hasDelayedPurge(), c.delayed);
        posted = 0;
    }
}

TEST_F(TrackerFixture, NothingIsLookedAtWhilePurgingAndTheDelayedPurgeFiresOnce)
{
    // At 300 MiB this exit would post at once, so a count of 0 after the tick can only come from
    // purging being set.
    addApp(100, 300 * MiB);
    tick();
    ASSERT_TRUE(tracker->lastFoundProcesses());
    EXPECT_EQ(tracker->lastFoundProcesses()->size(), 1u);
    quit(100);
    purging = true;
    tick();
    EXPECT_EQ(posted, 0);
    purging = false;

    tracker->startPurgeWithDelay();
    tracker->startPurgeWithDelay(); // a pending delay is not restarted
    EXPECT_TRUE(tracker->hasDelayedPurge());
    // Called directly, so the test need not wait out the delay.
    tracker->performDelayedPurge();
    main.drain();
    EXPECT_EQ(posted, 1);
    EXPECT_FALSE(tracker->hasDelayedPurge());

    tracker->startTrackingHugeProcesses();
    EXPECT_TRUE(tracker->isTracking());
    tracker->stopTrackingHugeProcesses();
    EXPECT_FALSE(tracker->isTracking());
}

namespace {

class BundleWatcherFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString bundle;
    QString trash;
    int terminations = 0;
    std::unique_ptr<AppTerminateObserver> observer;

    void SetUp() override
    {
        bundle = dir.path() + QStringLiteral("/Apps/Virelle.app");
        trash = dir.path() + QStringLiteral("/Trash");
        QDir().mkpath(bundle + QStringLiteral("/Contents"));
        QDir().mkpath(trash);
        AppTerminateObserver::Configuration c;
        c.bundlePath = bundle;
        c.trashPath = trash;
        c.terminate = [this] { ++terminations; };
        observer = std::make_unique<AppTerminateObserver>(c);
        // Comes after both mkpath calls, because inotify can only watch a path that exists.
        observer->loadQueue();
    }
    // Lets inotify events arrive and be handled.
    void settle() { QTest::qWait(100); }
};

} // namespace

TEST_F(BundleWatcherFixture, RenamingTheBundleQuits)
{
    ASSERT_TRUE(QDir().rename(bundle, dir.path() + QStringLiteral("/Apps/Other.app")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return terminations > 0; }, 5000));
}

TEST_F(BundleWatcherFixture, MovingTheBundleToTheTrashQuits)
{
    ASSERT_TRUE(QDir().rename(bundle, trash + QStringLiteral("/Virelle.app")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return terminations > 0; }, 5000));
}

TEST_F(BundleWatcherFixture, ALinkInItsPlaceOrEventsNearbyKeepItRunning)
{
    QFile f(dir.path() + QStringLiteral("/Apps/notes.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    QFile t(trash + QStringLiteral("/old.txt"));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.close();
    // A callback that must not come cannot be waited for, so a fixed time has to do.
    settle();
    EXPECT_EQ(terminations, 0);

    const QString moved = dir.path() + QStringLiteral("/Elsewhere.app");
    ASSERT_TRUE(QDir().rename(bundle, moved));
    // The link is in place before settle() runs the event loop, so by the time the rename is
    // handled the bundle path leads to a directory again.
    ASSERT_EQ(::symlink(moved.toUtf8().constData(), bundle.toUtf8().constData()), 0);
    settle();
    EXPECT_EQ(terminations, 0);
}
