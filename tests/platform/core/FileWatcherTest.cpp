#include <gtest/gtest.h>

#include "platform/core/FileManager.h"
#include "platform/core/FileWatcher.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <vector>

using namespace platform;

namespace {

struct Recorder {
    std::vector<FileEvent> events;
    bool has(const QString& path, FileEventKind kind, const QString& name = {}) const
    {
        for (const auto& e : events)
            if (e.path == path && e.kind == kind && e.name == name)
                return true;
        return false;
    }
};

} // namespace

TEST(FileWatcher, ReportsEntriesCreatedWrittenAndRemovedInAFolder)
{
    QTemporaryDir dir;
    FileWatcher watcher;
    Recorder rec;
    watcher.setHandler([&](const FileEvent& e) { rec.events.push_back(e); });
    ASSERT_TRUE(watcher.addPath(dir.path()));
    EXPECT_EQ(watcher.paths(), QStringList{dir.path()});

    ASSERT_TRUE(FileManager::writeTextAtomically(dir.filePath(QStringLiteral("done.flag")), QStringLiteral("1")));
    // The atomic write renames its temporary file into place: the final name arrives as Create.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return rec.has(dir.path(), FileEventKind::Create, QStringLiteral("done.flag")); }));

    std::FILE* f = std::fopen(qPrintable(dir.filePath(QStringLiteral("done.flag"))), "a");
    ASSERT_NE(f, nullptr);
    std::fputs("more", f);
    std::fclose(f);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return rec.has(dir.path(), FileEventKind::ChildWrite, QStringLiteral("done.flag")); }));

    ASSERT_TRUE(FileManager::removeItem(dir.filePath(QStringLiteral("done.flag"))));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return rec.has(dir.path(), FileEventKind::ChildDelete, QStringLiteral("done.flag")); }));
}

TEST(FileWatcher, DeletedPathReportsDeleteOnceThenStops)
{
    QTemporaryDir dir;
    const QString watched = dir.filePath(QStringLiteral("bundle"));
    ASSERT_TRUE(FileManager::createDirectory(watched));
    FileWatcher watcher;
    Recorder rec;
    watcher.setHandler([&](const FileEvent& e) { rec.events.push_back(e); });
    ASSERT_TRUE(watcher.addPath(watched));
    ASSERT_TRUE(FileManager::removeItem(watched));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rec.has(watched, FileEventKind::Delete); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return watcher.paths().isEmpty(); }));

    // Recreating the path is not reported: its watch has ended. A marker in a second watched
    // folder shows that every earlier event has been read.
    ASSERT_TRUE(watcher.addPath(dir.path()));
    ASSERT_TRUE(FileManager::createDirectory(watched));
    ASSERT_TRUE(FileManager::writeTextAtomically(watched + QStringLiteral("/x"), QStringLiteral("x")));
    ASSERT_TRUE(FileManager::writeTextAtomically(dir.filePath(QStringLiteral("marker")), QStringLiteral("m")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rec.has(dir.path(), FileEventKind::Create, QStringLiteral("marker")); }));
    int deletes = 0;
    for (const auto& e : rec.events) {
        EXPECT_FALSE(e.path == watched && e.kind != FileEventKind::Delete && e.kind != FileEventKind::Attrib
            && e.kind != FileEventKind::ChildDelete)
            << "event after the watch ended: " << int(e.kind);
        deletes += e.path == watched && e.kind == FileEventKind::Delete;
    }
    EXPECT_EQ(deletes, 1);
}

TEST(FileWatcher, MovedPathReportsRenameAndItsWatchEnds)
{
    QTemporaryDir dir;
    const QString watched = dir.filePath(QStringLiteral("Virelle.app"));
    ASSERT_TRUE(FileManager::createDirectory(watched));
    FileWatcher watcher;
    Recorder rec;
    QObject::connect(&watcher, &FileWatcher::fileEvent, [&](const QString& path, const QString& name, int kind) {
        rec.events.push_back({path, name, FileEventKind(kind)});
    });
    ASSERT_TRUE(watcher.addPath(watched));
    ASSERT_TRUE(FileManager::moveItem(watched, dir.filePath(QStringLiteral("Elsewhere.app"))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rec.has(watched, FileEventKind::Rename); }));
    EXPECT_TRUE(watcher.paths().isEmpty());
}

TEST(FileWatcher, MissingPathIsAnErrorValue)
{
    QTemporaryDir dir;
    FileWatcher watcher;
    Status s = watcher.addPath(dir.filePath(QStringLiteral("absent")));
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.error().contains(QStringLiteral("absent")));
}

TEST(FileWatcher, HandlerMayDeleteTheWatcher)
{
    QTemporaryDir dir;
    auto* watcher = new FileWatcher;
    bool deleted = false;
    watcher->setHandler([&](const FileEvent&) {
        if (!deleted) {
            deleted = true;
            delete watcher;
        }
    });
    ASSERT_TRUE(watcher->addPath(dir.path()));
    ASSERT_TRUE(FileManager::writeTextAtomically(dir.filePath(QStringLiteral("a")), QStringLiteral("1")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return deleted; }));
    QTest::qWait(20);
}
