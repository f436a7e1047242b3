// The log file stays small: past its cap it is moved aside once, and one older file is kept.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "foundation/logging/Logger.h"

namespace {

// Points the process-wide logger at a temporary folder for each test and puts folder and size cap
// back afterwards, so later tests don't inherit them.
class LoggerFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Drops the file name: "/a/b/x.log" gives "/a/b". It must be read before setLogFolder
        // replaces it.
        m_previous = Logger::shared().logFilePath().section(QLatin1Char('/'), 0, -2);
        Logger::shared().setLogFolder(m_dir.path());
    }
    void TearDown() override
    {
        Logger::shared().setMaximumFileSize(Logger::kDefaultMaximumFileSize);
        // TearDown runs before the members are destroyed, so the logger has left the temporary
        // folder by the time it is deleted.
        Logger::shared().setLogFolder(m_previous);
    }
    QTemporaryDir m_dir;
    QString m_previous;
};

TEST_F(LoggerFile, StaysUnderItsCapAndKeepsOneOlderFile)
{
    const QString line(1000, QLatin1Char('x'));
    // 2.5 MiB of lines: without a cap the file holds all of it.
    for (int i = 0; i < 2600; ++i)
        Logger::shared().info(QStringLiteral("test"), QString::number(i) + QLatin1Char(' ') + line);
    const QString path = m_dir.filePath(QStringLiteral("Virelle.log"));
    EXPECT_LE(QFileInfo(path).size(), Logger::kDefaultMaximumFileSize);
    EXPECT_GT(QFileInfo(path).size(), 0);
    EXPECT_LE(QFileInfo(path + QStringLiteral(".1")).size(), Logger::kDefaultMaximumFileSize);
    // More than half the cap shows that the file was moved aside when nearly full, not early.
    EXPECT_GT(QFileInfo(path + QStringLiteral(".1")).size(), Logger::kDefaultMaximumFileSize / 2);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);

    // The newest line is in the current file, whole.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The text ends with a newline, so split leaves an empty last entry and the newest line is the
    // one before it.
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[lines.size() - 2].contains(" 2599 ")) << lines[lines.size() - 2].left(80).constData();
    EXPECT_TRUE(lines.first().contains("[info] test: "));
}

TEST_F(LoggerFile, ALineLargerThanTheCapStillGetsWritten)
{
    // The 300-character line can't fit under 100 bytes in any file. The first line moves to the
    // older file, and the long one is written whole all the same.
    Logger::shared().setMaximumFileSize(100);
    Logger::shared().info(QStringLiteral("test"), QStringLiteral("first"));
    Logger::shared().info(QStringLiteral("test"), QString(300, QLatin1Char('y')));
    const QString path = m_dir.filePath(QStringLiteral("Virelle.log"));
    EXPECT_GT(QFileInfo(path).size(), 300);
    QFile older(path + QStringLiteral(".1"));
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_TRUE(older.readAll().contains("first"));
}

} // namespace
