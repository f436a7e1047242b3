/*
 * Checks the path text helpers against a table, then splits and joins a few more paths. The
 * expected results follow from the text alone, not from what exists on disk.
 */
#include "foundation/system/PathString.h"
#include "tests/foundation/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char* path;
    const char* last;
    const char* ext;
    const char* stem;
    const char* parent;
    int count;
};

TEST(PathStringTest, Operations)
{
    // "/usr/lib/libz.so.1" counts 4 components because the leading "/" is one itself, and just the
    // last suffix "1" is the extension. Doubled and trailing slashes add nothing, so "//a//b" has
    // the three components "/", "a" and "b". The root is its own last component, stem and parent,
    // and a leading dot as in ".profile" starts no extension.
    const PathCase cases[] = {
        {"/usr/lib/libz.so.1", "libz.so.1", "1", "libz.so", "/usr/lib", 4},
        {"archive.tar.gz", "archive.tar.gz", "gz", "archive.tar", "", 1},
        {"/tmp/folder/", "folder", "", "folder", "/tmp", 3},
        {"//a//b", "b", "", "b", "/a", 3},
        {"/", "/", "", "/", "/", 1},
        {"", "", "", "", "", 0},
        {"/home/u/.profile", ".profile", "", ".profile", "/home/u", 4},
        {"/Applications/Tool.app", "Tool.app", "app", "Tool", "/Applications", 3},
    };
    for (const PathCase& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PathString::lastPathComponent(path), QString::fromUtf8(c.last));
        EXPECT_EQ(PathString::pathExtension(path), QString::fromUtf8(c.ext));
        EXPECT_EQ(PathString::fileNameWithoutExtension(path), QString::fromUtf8(c.stem));
        EXPECT_EQ(PathString::deletingLastPathComponent(path), QString::fromUtf8(c.parent));
        EXPECT_EQ(PathString::pathComponentsCount(path), c.count);
    }
    EXPECT_EQ(PathString::pathComponents(QStringLiteral("/home/u/.local/share/Trash")),
        (QStringList{QStringLiteral("/"), QStringLiteral("home"), QStringLiteral("u"), QStringLiteral(".local"),
            QStringLiteral("share"), QStringLiteral("Trash")}));
    // Joining leaves one slash between the parts, however many they bring along. An empty base
    // adds none, so "b" stays relative.
    EXPECT_EQ(PathString::appendingPathComponent(QStringLiteral("/a/"), QStringLiteral("b")), QStringLiteral("/a/b"));
    EXPECT_EQ(PathString::appendingPathComponent(QStringLiteral("/"), QStringLiteral("b")), QStringLiteral("/b"));
    EXPECT_EQ(PathString::appendingPathComponent(QString(), QStringLiteral("b")), QStringLiteral("b"));
    EXPECT_EQ(PathString::appendingPathComponent(QStringLiteral("a"), QStringLiteral("/b/")), QStringLiteral("a/b"));
}

} // namespace
