#include <gtest/gtest.h>

#include "platform/core/FileManager.h"

#include <QDir>
#include <QTemporaryDir>

#include <unistd.h>

using namespace platform;

namespace {
void link(const QString& target, const QString& at)
{
    ASSERT_EQ(::symlink(qPrintable(target), qPrintable(at)), 0);
}
} // namespace

TEST(FileManager, ExistenceChecksDoNotFollowLinks)
{
    QTemporaryDir dir;
    const QString dangling = dir.filePath(QStringLiteral("dangling"));
    link(dir.filePath(QStringLiteral("nothing")), dangling);
    EXPECT_TRUE(FileManager::existsNoFollow(dangling));
    EXPECT_FALSE(FileManager::exists(dangling));
    EXPECT_TRUE(FileManager::isSymbolicLink(dangling));

    const QString linkedDir = dir.filePath(QStringLiteral("linkedDir"));
    link(dir.path(), linkedDir);
    EXPECT_FALSE(FileManager::isDirectory(linkedDir));
    EXPECT_TRUE(FileManager::isDirectory(dir.path()));
    EXPECT_FALSE(FileManager::existsNoFollow(QString()));
}

TEST(FileManager, CreateDirectoryMakesParentsAndRefusesALinkInPlace)
{
    QTemporaryDir dir;
    const QString deep = dir.filePath(QStringLiteral("a/b/c"));
    EXPECT_TRUE(FileManager::createDirectory(deep));
    EXPECT_TRUE(FileManager::isDirectory(deep));
    EXPECT_TRUE(FileManager::createDirectory(deep)); // already there
    EXPECT_FALSE(FileManager::createDirectory(dir.filePath(QStringLiteral("x/y")), false));

    const QString linkPath = dir.filePath(QStringLiteral("link"));
    link(deep, linkPath);
    Status s = FileManager::createDirectory(linkPath);
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.error().contains(QStringLiteral("symbolic link")));
    EXPECT_TRUE(FileManager::createDirectory(linkPath + QStringLiteral("/inside"))); // a linked parent is fine

    ASSERT_TRUE(FileManager::writeTextAtomically(dir.filePath(QStringLiteral("file")), QStringLiteral("x")));
    EXPECT_FALSE(FileManager::createDirectory(dir.filePath(QStringLiteral("file"))).ok());
    EXPECT_FALSE(FileManager::createDirectory(dir.filePath(QStringLiteral("file/sub"))).ok());
}

TEST(FileManager, RemoveItemNeverFollowsLinksOutOfTheTree)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(FileManager::createDirectory(outside));
    ASSERT_TRUE(FileManager::writeTextAtomically(outside + QStringLiteral("/precious"), QStringLiteral("keep")));
    const QString tree = dir.filePath(QStringLiteral("tree"));
    ASSERT_TRUE(FileManager::createDirectory(tree + QStringLiteral("/sub/deeper")));
    ASSERT_TRUE(FileManager::writeTextAtomically(tree + QStringLiteral("/sub/file"), QStringLiteral("x")));
    link(outside, tree + QStringLiteral("/sub/toOutside"));
    link(outside + QStringLiteral("/precious"), tree + QStringLiteral("/fileLink"));

    EXPECT_TRUE(FileManager::removeItem(tree));
    EXPECT_FALSE(FileManager::existsNoFollow(tree));
    EXPECT_EQ(FileManager::readText(outside + QStringLiteral("/precious")).value(), QStringLiteral("keep"));

    // A link given directly is removed as a link.
    const QString top = dir.filePath(QStringLiteral("topLink"));
    link(outside, top);
    EXPECT_TRUE(FileManager::removeItem(top));
    EXPECT_TRUE(FileManager::isDirectory(outside));
    EXPECT_FALSE(FileManager::removeItem(dir.filePath(QStringLiteral("missing"))).ok());
}

TEST(FileManager, AtomicWriteReplacesALinkInsteadOfWritingThroughIt)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    ASSERT_TRUE(FileManager::writeTextAtomically(target, QStringLiteral("original")));
    const QString path = dir.filePath(QStringLiteral("script.sh"));
    link(target, path);
    ASSERT_TRUE(FileManager::writeTextAtomically(path, QStringLiteral("new"), 0600));
    EXPECT_EQ(FileManager::readText(target).value(), QStringLiteral("original"));
    EXPECT_EQ(FileManager::readText(path).value(), QStringLiteral("new"));
    EXPECT_FALSE(FileManager::isSymbolicLink(path));
    EXPECT_EQ(FileManager::attributes(path).value().permissions, 0600u);
    // No temporary files are left behind.
    EXPECT_EQ(FileManager::contentsOfDirectory(dir.path()).value(), (QStringList{"script.sh", "target"}));
    EXPECT_FALSE(
        FileManager::writeTextAtomically(dir.filePath(QStringLiteral("no/such/folder/f")), QStringLiteral("x")).ok());
}

TEST(FileManager, ReadTextRejectsInvalidUtf8)
{
    QTemporaryDir dir;
    ASSERT_TRUE(FileManager::writeDataAtomically(dir.filePath(QStringLiteral("bad")), QByteArray("ok\xC3\x28")));
    auto text = FileManager::readText(dir.filePath(QStringLiteral("bad")));
    EXPECT_FALSE(text.ok());
    EXPECT_TRUE(text.error().contains(QStringLiteral("UTF-8")));
    EXPECT_FALSE(FileManager::readData(dir.filePath(QStringLiteral("absent"))).ok());
}

TEST(FileManager, AttributesDescribeTheEntryItself)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("f"));
    ASSERT_TRUE(FileManager::writeDataAtomically(file, QByteArray(1000, 'x'), 0640));
    auto a = FileManager::attributes(file);
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a.value().type, FileType::Regular);
    EXPECT_EQ(a.value().size, 1000u);
    EXPECT_EQ(a.value().permissions, 0640u);
    EXPECT_EQ(a.value().linkCount, 1u);
    EXPECT_TRUE(a.value().modificationDate.isValid());
    EXPECT_LE(qAbs(a.value().modificationDate.secsTo(QDateTime::currentDateTimeUtc())), 60);

    const QString l = dir.filePath(QStringLiteral("l"));
    link(file, l);
    EXPECT_EQ(FileManager::attributes(l).value().type, FileType::SymbolicLink);
    EXPECT_EQ(FileManager::attributes(l, true).value().type, FileType::Regular);
    EXPECT_EQ(FileManager::attributes(dir.path()).value().type, FileType::Directory);
    EXPECT_FALSE(FileManager::attributes(dir.filePath(QStringLiteral("none"))).ok());
}

TEST(FileManager, CopyAndMoveNeverReplaceTheDestination)
{
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("src"));
    ASSERT_TRUE(FileManager::createDirectory(src + QStringLiteral("/inner")));
    ASSERT_TRUE(FileManager::writeTextAtomically(src + QStringLiteral("/inner/f"), QStringLiteral("data"), 0750));
    link(QStringLiteral("inner/f"), src + QStringLiteral("/rel"));

    const QString copy = dir.filePath(QStringLiteral("copy"));
    ASSERT_TRUE(FileManager::copyItem(src, copy));
    EXPECT_EQ(FileManager::readText(copy + QStringLiteral("/inner/f")).value(), QStringLiteral("data"));
    EXPECT_EQ(FileManager::attributes(copy + QStringLiteral("/inner/f")).value().permissions, 0750u);
    EXPECT_TRUE(FileManager::isSymbolicLink(copy + QStringLiteral("/rel")));
    EXPECT_FALSE(FileManager::copyItem(src, copy).ok());
    EXPECT_FALSE(FileManager::copyItem(src, src + QStringLiteral("/inner/again")).ok());

    const QString moved = dir.filePath(QStringLiteral("moved"));
    ASSERT_TRUE(FileManager::moveItem(src, moved));
    EXPECT_FALSE(FileManager::existsNoFollow(src));
    Status clash = FileManager::moveItem(moved, copy);
    EXPECT_FALSE(clash.ok());
    EXPECT_TRUE(FileManager::exists(moved + QStringLiteral("/inner/f")));
    EXPECT_EQ(FileManager::contentsOfDirectory(copy).value(), (QStringList{"inner", "rel"}));
}
