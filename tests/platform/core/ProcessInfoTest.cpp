/*
 * Checks the process-wide information object and the identity lookups for the current user. The
 * tests share one ProcessInfo instance, so each override of version, memory or arguments is undone
 * at the end of its test; otherwise later tests in the same process would see it.
 */
#include <gtest/gtest.h>

#include "platform/core/Identity.h"
#include "platform/core/ProcessInfo.h"

#include <unistd.h>

using namespace platform;

TEST(ProcessInfo, FeatureLevelDefaultsTo15AndTestsCanMoveIt)
{
    ProcessInfo& info = ProcessInfo::shared();
    EXPECT_EQ(info.operatingSystemVersion(), (OperatingSystemVersion{15, 0, 0}));
    EXPECT_TRUE(info.isOperatingSystemAtLeastVersion({13, 0, 0}));
    EXPECT_TRUE(info.isOperatingSystemAtLeastVersion({15, 0, 0}));
    // The comparison reaches the patch number: 15.0.0 is below 15.0.1 although major and minor
    // match.
    EXPECT_FALSE(info.isOperatingSystemAtLeastVersion({15, 0, 1}));
    EXPECT_FALSE(info.isOperatingSystemAtLeastVersion({27, 0, 0}));
    info.setOperatingSystemVersion({13, 4, 0});
    EXPECT_TRUE(info.isOperatingSystemAtLeastVersion({13, 4, 0}));
    EXPECT_FALSE(info.isOperatingSystemAtLeastVersion({14, 0, 0}));
    EXPECT_EQ(info.operatingSystemVersion().toString(), QStringLiteral("13.4.0"));
    info.setOperatingSystemVersion(ProcessInfo::kDefaultFeatureLevel);
}

TEST(ProcessInfo, PhysicalMemoryCanBeInjected)
{
    ProcessInfo& info = ProcessInfo::shared();
    EXPECT_GT(info.physicalMemory(), 0u);
    // 8ULL << 30 is 8,589,934,592 bytes; the ULL suffix keeps the shift from overflowing a 32-bit
    // int.
    info.setPhysicalMemoryOverride(8ULL << 30);
    EXPECT_EQ(info.physicalMemory(), 8ULL << 30);
    info.setPhysicalMemoryOverride(std::nullopt);
    EXPECT_NE(info.physicalMemory(), 8ULL << 30);
}

TEST(ProcessInfo, DescribesThisProcess)
{
    ProcessInfo& info = ProcessInfo::shared();
    EXPECT_EQ(info.processIdentifier(), qint64(::getpid()));
    EXPECT_FALSE(info.arguments().isEmpty());
    EXPECT_GE(info.processorCount(), 1);
    EXPECT_FALSE(info.processName().isEmpty());
    EXPECT_FALSE(info.hostName().isEmpty());
    EXPECT_TRUE(info.environment().contains(QStringLiteral("PATH")));
    // Index 0 holds the program name, as in argv, so the first real argument is at index 1.
    info.setArgumentsOverride(QStringList{QStringLiteral("Virelle"), QStringLiteral("ShowWindowAfterStart")});
    EXPECT_EQ(info.arguments().value(1), QStringLiteral("ShowWindowAfterStart"));
    info.setArgumentsOverride(std::nullopt);
}

TEST(Identity, MatchesTheProcessUser)
{
    EXPECT_EQ(Identity::userId(), unsigned(::getuid()));
    EXPECT_FALSE(Identity::userName().isEmpty());
    EXPECT_FALSE(Identity::home().isEmpty());
    const QStringList groups = Identity::groupNames(Identity::userName());
    EXPECT_FALSE(groups.isEmpty()); // at least the primary group
    // Whether the test user is an administrator varies by machine, so two routes to the answer are
    // compared instead of expecting a fixed one.
    EXPECT_EQ(Identity::isAdministrator(),
        Identity::isMemberOfAnyGroup(Identity::userName(), Identity::administratorGroups()));
    EXPECT_FALSE(Identity::isMemberOfAnyGroup(QStringLiteral("no-such-user-here"), {QStringLiteral("root")}));
}
