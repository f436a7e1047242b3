/*
 * Tests the free space checker against a hand-moved clock, settings held in memory and a scripted
 * list of volumes, so no real disk or time is involved. The checker asks the settings when it last
 * looked, asks the source for volumes when a look is due, and has the settings store the new date.
 * The clock is shared by the checker and the settings, which keeps the stored date and the elapsed
 * time on one scale. The source counts its listings, which is how the tests tell a fresh look from
 * a skipped one.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "windows/volumes/PromoFreeSpaceChecker.h"

#include <map>

using namespace windows;

namespace {

// Time stands still until a test changes t, which counts seconds. Wall and monotonic time are the
// same value, so setting t back moves both.
class ManualClock : public platform::Clock {
public:
    double now() const override { return t; }
    double monotonic() const override { return t; }
    double t = 1'800'000'000;
};

class FakeSettings : public FreeSpaceCheckerSettings {
public:
    // Keeps a reference, so the clock must be declared before the settings and outlive them.
    explicit FakeSettings(const ManualClock& clock) : m_clock(clock) {}
    // In seconds: 432000 / 86400 = 5 days.
    double timeBetweenRealDiskChecks() const override { return 432000; }
    std::optional<QDateTime> lastLackOfSpaceWarningDate() const override { return last; }
    void setNowAsLastLackOfSpaceWarningDate() override
    {
        // QDateTime counts milliseconds, hence the factor of 1000 on the clock's seconds.
        last = QDateTime::fromMSecsSinceEpoch(qint64(m_clock.t * 1000));
    }
    std::optional<QDateTime> last;

private:
    const ManualClock& m_clock;
};

// Volumes and their sizes are stored apart, so a test can list a volume whose space cannot be
// read.
class FakeSource : public VolumeSource {
public:
    std::vector<platform::MountedVolume> mountedLocalVolumes() const override
    {
        // The method is const, so the counter has to be mutable.
        ++looks;
        return volumes;
    }
    std::optional<platform::VolumeSpace> space(const QString& path) const override
    {
        auto it = spaces.find(path);
        if (it == spaces.end())
            return std::nullopt;
        return it->second;
    }
    void add(const QString& path, double size, double free, bool writable = true, const QString& type = "ext4")
    {
        platform::MountedVolume v;
        v.mountPath = path;
        v.fileSystemType = type;
        v.isLocal = true;
        volumes.push_back(v);
        spaces[path] = platform::VolumeSpace{quint64(size), quint64(free), writable};
    }
    std::vector<platform::MountedVolume> volumes;
    std::map<QString, platform::VolumeSpace> spaces;
    mutable int looks = 0;
};

} // namespace

struct SpaceCase {
    const char* name;
    double size;
    double free;
    bool writable;
    const char* type;
    bool warn;
};

class FreeSpaceRule : public ::testing::TestWithParam<SpaceCase> {};

TEST_P(FreeSpaceRule, WarnsForANearlyFullWritableLocalVolume)
{
    const SpaceCase& c = GetParam();
    ManualClock clock;
    FakeSettings settings(clock);
    FakeSource source;
    // The root volume is half free, so the expected answer depends on the second volume alone.
    source.add("/", 256e9, 128e9);
    source.add("/data", c.size, c.free, c.writable, c.type);
    PromoFreeSpaceChecker checker(settings, source, &clock);
    EXPECT_EQ(checker.isNeedShowLackOfMemoryWarning(), c.warn);
}

// 20e9 of 500e9 is 4% and warns. 9e9 of 150e9 is 6% and still warns, yet 5e9 of 50e9 does not,
// though fewer bytes are free: a low byte count alone is not enough on a small volume. The
// read-only and mtmfs rows have 0.2% free, so only the flag or the type holds the warning back.
// The zero-sized row covers a volume for which no free share can be computed.
INSTANTIATE_TEST_SUITE_P(Volumes, FreeSpaceRule,
    ::testing::Values(SpaceCase{"LargeFourPercentFree", 500e9, 20e9, true, "ext4", true},
        SpaceCase{"SmallTenPercentFree", 50e9, 5e9, true, "ext4", false},
        SpaceCase{"LargeUnderTenGigabytes", 150e9, 9e9, true, "ext4", true},
        SpaceCase{"ReadOnlyFull", 500e9, 1e9, false, "ext4", false},
        SpaceCase{"MtmfsFull", 500e9, 1e9, true, "mtmfs", false},
        SpaceCase{"EmptyFileSystem", 0, 0, true, "ext4", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FreeSpaceChecker, LooksAtMostOncePerIntervalEvenWhenNothingWasFound)
{
    ManualClock clock;
    FakeSettings settings(clock);
    FakeSource source;
    source.add("/", 256e9, 128e9);
    PromoFreeSpaceChecker checker(settings, source, &clock);
    // No date is stored yet, so a look is due at once. This query and the check after it make one
    // look between them.
    EXPECT_EQ(checker.getTimeToWaitBeforeShowLackOfMemoryWarning(), 0);
    EXPECT_FALSE(checker.isNeedShowLackOfMemoryWarning());
    EXPECT_EQ(source.looks, 1);
    // The date is stored even though the look found nothing to warn about.
    ASSERT_TRUE(settings.last.has_value());

    // This volume would warn, but it appears within the interval, so it stays unnoticed until the
    // next look.
    source.add("/full", 500e9, 1e9);
    clock.t += 3600;
    EXPECT_FALSE(checker.isNeedShowLackOfMemoryWarning());
    EXPECT_EQ(source.looks, 1);
    EXPECT_FLOAT_EQ(checker.getTimeToWaitBeforeShowLackOfMemoryWarning(), 432000 - 3600);

    // 3600 + 432000 = 435600 seconds have now passed since the first look, more than the interval.
    clock.t += 432000;
    EXPECT_TRUE(checker.isNeedShowLackOfMemoryWarning());
    EXPECT_EQ(source.looks, 2);
}

TEST(FreeSpaceChecker, ALookAheadOfTheClockLeavesALookDue)
{
    ManualClock clock;
    FakeSettings settings(clock);
    FakeSource source;
    source.add("/", 256e9, 128e9);
    PromoFreeSpaceChecker checker(settings, source, &clock);
    EXPECT_FALSE(checker.isNeedShowLackOfMemoryWarning());
    // The clock is set back 20 days after that look.
    clock.t -= 20 * 86400;
    // The stored look now lies 1728000 seconds in the future. Plain subtraction would give a wait
    // of 432000 + 1728000 = 2160000 seconds, or 25 days; the expected wait is 0 and the next check
    // looks again.
    EXPECT_EQ(checker.getTimeToWaitBeforeShowLackOfMemoryWarning(), 0);
    EXPECT_FALSE(checker.isNeedShowLackOfMemoryWarning());
    EXPECT_EQ(source.looks, 2);
}

TEST(FreeSpaceChecker, UnreadableVolumesAreSkipped)
{
    ManualClock clock;
    FakeSettings settings(clock);
    FakeSource source;
    platform::MountedVolume gone;
    gone.mountPath = "/gone";
    gone.isLocal = true;
    // Added directly and not through add(), so space() finds no entry for it and returns nullopt.
    source.volumes.push_back(gone);
    PromoFreeSpaceChecker checker(settings, source, &clock);
    EXPECT_FALSE(checker.isNeedShowLackOfMemoryWarning());
    EXPECT_TRUE(checker.volumes().empty());
}

TEST(FreeSpaceChecker, FixtureMountTableKeepsNetworkVolumesOut)
{
    // In this format the file system type follows the lone dash: ext4, nfs4 and fuse.sshfs. Only
    // the first counts as local.
    const auto table = platform::MountedVolumes::parseMountInfo(
        QStringLiteral("22 1 8:2 / / rw - ext4 /dev/sda2 rw\n27 22 0:50 / /net rw - nfs4 srv:/x rw\n"
                       "28 22 0:51 / /sshfs rw - fuse.sshfs me@h:/ rw\n"));
    const auto local = platform::MountedVolumes::localVolumes(table);
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(local[0].mountPath, QStringLiteral("/"));
}
