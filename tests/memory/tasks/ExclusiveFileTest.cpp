/*
 * Checks that writeExclusiveFile creates a file with mode 0600, and that a path already taken by a
 * file or a link makes it fail. Each case looks at the disk as well as at the result, so a write
 * that reports failure but still changes something is caught.
 */
#include "memory/tasks/ExclusiveFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(ExclusiveFile, WritesANewPrivateFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("script.sh"));
    ASSERT_TRUE(writeExclusiveFile(path, QByteArrayLiteral("echo hi\n")).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArrayLiteral("echo hi\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(ExclusiveFile, RefusesAnExistingFileOrALink)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("existing"));
    ASSERT_TRUE(writeExclusiveFile(existing, QByteArrayLiteral("first")).ok());
    const auto again = writeExclusiveFile(existing, QByteArrayLiteral("second"));
    EXPECT_FALSE(again.ok());
    EXPECT_TRUE(again.error().startsWith(existing));

    const QString link = dir.filePath(QStringLiteral("link"));
    // The link dangles, since its target was never made. An ordinary create would follow it and
    // make the target, so the target's absence afterwards shows that nothing went through the
    // link.
    ASSERT_EQ(::symlink(QFile::encodeName(dir.filePath(QStringLiteral("target"))).constData(),
                  QFile::encodeName(link).constData()),
        0);
    EXPECT_FALSE(writeExclusiveFile(link, QByteArrayLiteral("x")).ok());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("target"))));

    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArrayLiteral("first"));
}
