/*
 * Tests the manager that runs steps under a time limit and remembers those that overran in safe
 * mode. In a safe scan a late step is added to a property list file and skipped from then on,
 * while protected paths are not added. Apart from that, a checker reports steps that are still
 * running past their limit. The tests drive the checker by hand with a ManualExecutor and hold
 * blocks on semaphores, so lateness is forced and does not depend on sleeps.
 */
#include "foundation/system/PathsManager.h"
#include "foundation/threads/LimitedTimePerformerManager.h"
#include "platform/core/PropertyList.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "tests/foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <semaphore>
#include <thread>

namespace {

struct OverrunRecorder : LimitedTimePerformerManagerListener {
    std::mutex mutex;
    std::vector<QStringList> reports;
    void didFindOverrunIdentifiers(LimitedTimePerformerManager&, const QStringList& ids) override
    {
        std::lock_guard lock(mutex);
        reports.push_back(ids);
    }
};

class SafeModeTest : public ::testing::Test {
protected:
    // Each call gives a new manager on the same defaults and failed-identifiers file, which is how
    // a test plays a later run of the program. The raw pointers in the setup refer to fixture
    // members, which outlive the managers held by a test body.
    std::shared_ptr<LimitedTimePerformerManager> make()
    {
        LimitedTimePerformerManager::Setup setup;
        setup.defaults = &m_defaults;
        setup.failedIdentifiersPath = failedPath();
        setup.checkerQueue = &m_checker;
        setup.logFolder = m_dir.filePath(QStringLiteral("logs"));
        return LimitedTimePerformerManager::create(setup);
    }
    QString failedPath() const { return m_dir.filePath(QStringLiteral("support/SkippedIdentifiers.plist")); }

    QTemporaryDir m_dir;
    platform::UserDefaults m_defaults{m_dir.filePath(QStringLiteral("defaults.plist"))};
    platform::dispatch::ManualExecutor m_checker;
};

// Both semaphores start at zero: started tells the test that the block is running, and release
// keeps the block from ending until the test allows it.
struct Hold {
    std::binary_semaphore started{0};
    std::binary_semaphore release{0};
};

TEST_F(SafeModeTest, ScanModesAndDescriptions)
{
    auto m = make();
    EXPECT_EQ(m->safeStateDescription(), std::nullopt);
    m->makeOnlyNextScanSafe();
    m->onScanStarted();
    EXPECT_TRUE(m->isCurrentlyScanSafe());
    EXPECT_EQ(m->safeStateDescription(), std::optional<QString>(QStringLiteral("safe mode init")));
    // The one-shot request was used up by the previous scan start, so this scan is a normal one.
    m->onScanStarted();
    EXPECT_FALSE(m->isCurrentlyScanSafe());
    EXPECT_EQ(m->safeStateDescription(), std::nullopt);

    m->setIsSafe(true); // a scan started before: not restarted yet
    EXPECT_EQ(m->safeStateDescription(), std::optional<QString>(QStringLiteral("safe mode not restarted")));
    m->onScanStarted();
    EXPECT_EQ(m->safeStateDescription(), std::optional<QString>(QStringLiteral("safe mode")));
    EXPECT_EQ(platform::UserDefaults(m_dir.filePath(QStringLiteral("defaults.plist")))
                  .object(QString::fromLatin1(LimitedTimePerformerManager::kIsSafeKey)),
        QVariant(true)); // written through at once
}

TEST_F(SafeModeTest, LateSafeStepsAreRecordedSkippedAndRemembered)
{
    auto m = make();
    m->makeOnlyNextScanSafe();
    m->onScanStarted();
    // The block is still waiting when calculateInt() gives up and returns -1, so it shares
    // ownership of the semaphores; a reference to a local could dangle.
    auto hold = std::make_shared<Hold>();
    const QString slow = QStringLiteral("/mnt/share/huge");
    EXPECT_EQ(m->calculateInt(0.0, -1, slow,
                  [hold] {
                      hold->release.acquire();
                      return qint64(5);
                  }),
        -1);
    EXPECT_TRUE(m->isFailedIdentifier(slow));
    ASSERT_TRUE(QFile::exists(failedPath()));

    // Skipped from now on, in normal scans too, without running the block.
    m->onScanStarted();
    bool ran = false;
    EXPECT_EQ(m->perform(10.0, slow, [&] { ran = true; }), std::nullopt);
    EXPECT_FALSE(ran);
    EXPECT_EQ(m->calculateInt(10.0, 7, slow, [] { return qint64(1); }), 7);
    EXPECT_EQ(m->calculateInt(10.0, 7, QStringLiteral("/fine"), [] { return qint64(1); }), 1);

    // Recording it again does not rewrite the file.
    QFile::remove(failedPath());
    m->addFailedIdentifier(slow);
    EXPECT_FALSE(QFile::exists(failedPath()));

    // A later run reads the set back.
    m->removeFailedIdentifier(QStringLiteral("/not-there"));
    m->addFailedIdentifier(QStringLiteral("/other"));
    // The file was deleted above, so it now exists because "/other" was added. Finding slow in it
    // as well shows that the whole set is written, not just the new entry.
    auto later = make();
    EXPECT_TRUE(later->isFailedIdentifier(slow));
    EXPECT_TRUE(later->isFailedIdentifier(QStringLiteral("/other")));
    hold->release.release();
}

TEST_F(SafeModeTest, ProtectedStepsAreNeverRecorded)
{
    auto m = make();
    // The setting takes effect at the next scan start, so it has to come before onScanStarted()
    // for the steps below to run in safe mode.
    m->setIsSafe(true);
    m->onScanStarted();
    auto hold = std::make_shared<Hold>();
    const QString photos = QStringLiteral("/home/u/Pictures/Holiday.photoslibrary");
    const QString desktop = PathsManager::systemDesktopFolder() + QStringLiteral("/notes.txt");
    for (const QString& id : {photos, desktop}) {
        EXPECT_EQ(m->perform(0.0, id, [hold] { hold->release.acquire(); }), std::nullopt);
        EXPECT_FALSE(m->isFailedIdentifier(id));
        m->addFailedIdentifier(id);
        EXPECT_FALSE(m->isFailedIdentifier(id));
    }
    EXPECT_TRUE(m->isProtectedIdentifier(PathsManager::systemDownloadsFolder() + QStringLiteral("/x")));
    hold->release.release(2);
}

TEST_F(SafeModeTest, DamagedFailedFileGivesEmptySetAndStringsOnly)
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("support")));
    QFile damaged(failedPath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("<?xml version=\"1.0\"?><plist><array><string>/a</str");
    damaged.close();
    EXPECT_FALSE(make()->isFailedIdentifier(QStringLiteral("/a")));

    ASSERT_TRUE(platform::PropertyList::writeFile(failedPath(),
        QVariantList{QStringLiteral("/b"), 3, QStringLiteral("/c")}, platform::PropertyList::Format::Xml));
    auto m = make();
    EXPECT_TRUE(m->isFailedIdentifier(QStringLiteral("/b")));
    EXPECT_TRUE(m->isFailedIdentifier(QStringLiteral("/c")));
}

TEST_F(SafeModeTest, StepRunningAcrossTwoChecksIsReportedWhenOverdue)
{
    auto m = make();
    auto recorder = std::make_shared<OverrunRecorder>();
    m->listeners().add(recorder);
    auto hold = std::make_shared<Hold>();
    std::thread step([m, hold] {
        m->perform(1.0, QStringLiteral("/slow"), [hold] {
            hold->started.release();
            hold->release.acquire();
        });
    });
    // Waiting for started ensures that the first check finds the step. Each advance by 5 virtual
    // seconds runs one check, and a check reports even when its list is empty.
    hold->started.acquire();
    m_checker.advance(5.0); // first check that sees it: timed from now
    m_checker.advance(5.0); // still running 5 s later: over its 1 s
    {
        // The lock ends with this block, because the next checks call the listener, which takes
        // the same mutex.
        std::lock_guard lock(recorder->mutex);
        ASSERT_EQ(recorder->reports.size(), 2u);
        EXPECT_TRUE(recorder->reports[0].isEmpty());
        EXPECT_EQ(recorder->reports[1], QStringList{QStringLiteral("/slow")});
    }
    hold->release.release();
    step.join();

    // A step that ends before the second check that sees it is never reported.
    std::thread quick([m, hold] {
        m->perform(1.0, QStringLiteral("/quick"), [hold] {
            hold->started.release();
            hold->release.acquire();
        });
    });
    hold->started.acquire();
    m_checker.advance(5.0);
    hold->release.release();
    // Joining before the second advance makes sure the step has ended when that check runs. The
    // reports then number 2 + 2 = 4.
    quick.join();
    m_checker.advance(5.0);
    std::lock_guard lock(recorder->mutex);
    ASSERT_EQ(recorder->reports.size(), 4u);
    EXPECT_TRUE(recorder->reports[2].isEmpty());
    EXPECT_TRUE(recorder->reports[3].isEmpty());
}

} // namespace
