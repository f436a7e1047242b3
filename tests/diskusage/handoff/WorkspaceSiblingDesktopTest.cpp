// Which sibling runs, read from a fake /proc and desktop-entry folder.
#include <gtest/gtest.h>

#include "diskusage/handoff/WorkspaceSiblingDesktop.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/InstalledApplications.h"
#include "platform/desktop/Workspace.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <future>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using virelle::test::writeFile;

// The answer follows the caller's list, not the process ids: Viewer runs as pid 11 and Editor as
// pid 10, yet asking for Absent, Viewer, Editor yields Viewer. Absent has a desktop entry but no
// process, so it is skipped.
TEST(WorkspaceSiblingDesktop, TheFirstRunningIdFollowsTheOrderOfTheIds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString apps = dir.filePath("applications");
    for (const auto& [id, exec] :
        {std::pair{"org.example.Editor", "editor"}, {"org.example.Viewer", "viewer"}, {"org.example.Absent", "absent"}})
        writeFile(apps + "/" + id + ".desktop",
            QByteArray("[Desktop Entry]\nType=Application\nName=") + id + "\nExec=" + exec + "\n");
    for (const auto& [pid, exe] : {std::pair{10, "/usr/bin/editor"}, {11, "/usr/bin/viewer"}}) {
        const QString d = dir.filePath("proc/" + QString::number(pid));
        const QByteArray n = QByteArray::number(pid);
        // The pid is written a second time as field 22, the start time, so the two processes
        // differ there too.
        writeFile(d + "/stat", n + " (proc) S 1 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 " + n + " 0 0\n");
        // The first Uid figure is the real user id; using our own makes the process one of the
        // current user's.
        writeFile(d + "/status", "Name:\tproc\nUid:\t" + QByteArray::number(::getuid()) + "\t0\t0\t0\n");
        writeFile(d + "/cgroup", "0::/user.slice\n");
        writeFile(d + "/comm", "proc\n");
        // Arguments in a cmdline file end in a NUL byte, so one is appended here.
        writeFile(d + "/cmdline", QByteArray(exe) + '\0');
        // symlink() does not look at its target, so neither program has to be installed.
        ASSERT_EQ(::symlink(exe, QFile::encodeName(d + "/exe").constData()), 0);
    }
    platform::Workspace workspace(std::make_shared<platform::InstalledApplications>(
                                      std::make_shared<platform::XdgDesktopEntryRegistry>(QStringList{apps})),
        dir.path().toStdString());
    const diskusage::WorkspaceSiblingDesktop desktop(workspace);

    EXPECT_EQ(desktop.firstRunning({"org.example.Absent", "org.example.Viewer", "org.example.Editor"}),
        QStringLiteral("org.example.Viewer"));
    EXPECT_EQ(desktop.firstRunning({"org.example.Editor", "org.example.Viewer"}), QStringLiteral("org.example.Editor"));
    // Nothing running and nothing asked both give no value, rather than an empty id.
    EXPECT_EQ(desktop.firstRunning({"org.example.Absent"}), std::nullopt);
    EXPECT_EQ(desktop.firstRunning({}), std::nullopt);
}

} // namespace

namespace {

// An entry that is a FIFO or a link to one is passed over, never waited on.
TEST(WorkspaceSiblingDesktop, CategoriesOfAnEntryThatIsNotAPlainFileAreNone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath("trap.desktop"));
    // With no writer on the FIFO, a plain blocking open for reading would wait, which is the trap
    // being tested.
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const QString link = dir.filePath("link.desktop");
    // The link's own type is "link", so a check that looks at the entry without following it would
    // miss the FIFO behind it.
    ASSERT_EQ(::symlink(fifo.constData(), QFile::encodeName(link).constData()), 0);
    writeFile(dir.filePath("plain.desktop"), "[Desktop Entry]\nType=Application\nCategories=System;Monitor;\n");
    // Run apart, so that a regression fails here instead of hanging the suite.
    auto answer = std::async(std::launch::async, [&] {
        return std::vector<QStringList>{diskusage::WorkspaceSiblingDesktop::categoriesOfEntry(QFile::decodeName(fifo)),
            diskusage::WorkspaceSiblingDesktop::categoriesOfEntry(link),
            diskusage::WorkspaceSiblingDesktop::categoriesOfEntry(dir.filePath("plain.desktop"))};
    });
    // A future from std::async joins its thread when destroyed, so a blocked read could not simply
    // be abandoned here. The 20 seconds are an upper limit; a ready answer is taken at once.
    if (answer.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Lets the blocked open go so the thread can end.
        const int unblock = ::open(fifo.constData(), O_RDWR | O_NONBLOCK);
        answer.wait();
        ::close(unblock);
        FAIL() << "reading the FIFO waited";
    }
    // Results keep the order of the list above: FIFO, link, plain file. The plain file shows that
    // empty answers are not given to everything, and that the closing semicolon adds no third,
    // empty category.
    const std::vector<QStringList> got = answer.get();
    EXPECT_TRUE(got[0].isEmpty());
    EXPECT_TRUE(got[1].isEmpty());
    EXPECT_EQ(got[2], (QStringList{"System", "Monitor"}));
}

} // namespace
