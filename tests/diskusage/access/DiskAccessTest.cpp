/*
 * Checks when the disk and folders count as accessible, and that a stored folder reference
 * survives encoding but not a swap of the folder. Settings, home and folders all live in temporary
 * trees.
 */
#include "tests/diskusage/TreeFixture.h"

#include "diskusage/access/DiskAccessRestoreManager.h"
#include "diskusage/access/FolderBookmark.h"
#include "platform/core/UserDefaults.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {
struct Store {
    // Must stay above defaults, whose initializer calls dir.path(): members are built in the order
    // they are declared.
    TreeFixture dir;
    platform::UserDefaults defaults{dir.path(QStringLiteral("defaults.plist"))};
};
} // namespace

TEST(DiskAccess, DiskNeedsAStoredReferenceWhileOtherFoldersNeedNone)
{
    Store store;
    TreeFixture home;
    DiskAccessRestoreManager manager(&store.defaults, home.root());
    EXPECT_FALSE(manager.isDiskAccessible()); // "/" is readable, but no reference is stored
    EXPECT_TRUE(manager.isUserFolderAccessible());
    EXPECT_FALSE(DiskAccessRestoreManager::isPathAccessible(QString(), DiskAccessRestoreManager::kRead));
    EXPECT_FALSE(DiskAccessRestoreManager::isURLAccessible(std::nullopt, DiskAccessRestoreManager::kRead));
    EXPECT_EQ(DiskAccessRestoreManager::keyForPath(QStringLiteral("/Applications")), QStringLiteral("/Applications"));
    // The root folder is stored under a fixed key, while another path serves as its own key.
    EXPECT_EQ(DiskAccessRestoreManager::keyForPath(QStringLiteral("/")), QStringLiteral("DISK_ACCESS_DATA"));

    EXPECT_TRUE(manager.saveAccessToDisk());
    EXPECT_TRUE(manager.isDiskAccessible());
    EXPECT_EQ(manager.restoreAccessToDiskIfNeeded(), QStringLiteral("/"));
}

TEST(DiskAccess, ReferenceResolvesOnlyToTheSameFolder)
{
    TreeFixture t;
    t.folder(QStringLiteral("kept"));
    const auto bookmark = FolderBookmark::create(t.path(QStringLiteral("kept")));
    ASSERT_TRUE(bookmark);
    const auto decoded = FolderBookmark::decode(bookmark->encode());
    ASSERT_TRUE(decoded);
    // Compared with the canonical path because the temporary root may itself be reached through a
    // link.
    EXPECT_EQ(decoded->resolve(), QDir(t.path(QStringLiteral("kept"))).canonicalPath());

    // Replaced by another folder of the same name: the reference is stale.
    ASSERT_TRUE(QDir().rename(t.path(QStringLiteral("kept")), t.path(QStringLiteral("old"))));
    // The first folder still exists as "old" and keeps its inode, so the new one must get another.
    // Deleting it instead could let the file system hand out the same number again.
    t.folder(QStringLiteral("kept"));
    EXPECT_FALSE(decoded->resolve());

    // In turn: empty input, cut-off JSON, a relative path and a device that is not a number.
    for (const QByteArray& junk :
        {QByteArray(), QByteArray("{"), QByteArray("{\"path\":\"rel\",\"device\":\"1\",\"inode\":\"2\"}"),
            QByteArray("{\"path\":\"/x\",\"device\":\"a\",\"inode\":\"2\"}")})
        EXPECT_FALSE(FolderBookmark::decode(junk)) << junk.constData();
    EXPECT_FALSE(FolderBookmark::create(t.path(QStringLiteral("missing"))));
}
