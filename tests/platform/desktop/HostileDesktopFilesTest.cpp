// Desktop entries, MIME lists and tables that are not plain files (FIFOs, links to them, huge
// files) are passed over at once, and a read of the entries never holds the index's callers.
#include <gtest/gtest.h>

#include "platform/desktop/DefaultApplications.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/InstalledApplications.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <future>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using virelle::test::writeFile;

// The extra text follows the Exec line directly, so keys given there belong to the same group and
// must bring their own line breaks.
QByteArray entry(const QByteArray& name, const QByteArray& extra = {})
{
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=sh\n" + extra;
}

// A valid entry of 1.5 MiB: read whole, it would be an application.
QByteArray hugeEntry(const QByteArray& name)
{
    // 3 << 19 is 1,572,864 bytes, which is 1.5 MiB in the comment alone.
    return entry(name, "Comment=" + QByteArray(3 << 19, 'x') + "\n");
}

// Opening a FIFO for reading waits until some process opens it for writing. Nobody does so here,
// so a plain open and read of this path would hang.
void makeFifo(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

void makeLink(const QString& target, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(QFile::link(target, path)) << path.toStdString();
}

// Runs `work` on a thread. Should it wait on one of `fifos` (the fault), each is opened for
// writing and closed until it returns, so that the test fails instead of hanging. True when it
// returned by itself.
bool returnsWithoutWaiting(const QStringList& fifos, const std::function<void()>& work)
{
    // The promise is fulfilled as the last step of the thread, so the future tells whether the
    // work has returned without joining, which could block.
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread worker([&] {
        work();
        done.set_value();
    });
    // The limit is generous so that a slow machine is not taken for a waiting read.
    const bool alone = finished.wait_for(20s) == std::future_status::ready;
    // This runs only when the work is late. It repeats because the work may get past one FIFO and
    // then wait on the next.
    while (finished.wait_for(10ms) != std::future_status::ready)
        for (const QString& fifo : fifos) {
            // With O_NONBLOCK the open fails at once if nobody reads the FIFO. If the worker waits
            // there, it succeeds and wakes it, and the close then gives it end of file.
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
    worker.join();
    return alone;
}

TEST(HostileDesktopFiles, EntriesThatAreNotSmallPlainFilesArePassedOver)
{
    QTemporaryDir dir;
    const QString apps = dir.filePath("applications");
    writeFile(apps + "/good.desktop", entry("Good"));
    writeFile(dir.filePath("elsewhere/real.desktop"), entry("Linked"));
    makeLink(dir.filePath("elsewhere/real.desktop"), apps + "/linked.desktop"); // links are followed
    makeFifo(apps + "/fifo.desktop");
    makeFifo(dir.filePath("elsewhere/trap"));
    makeLink(dir.filePath("elsewhere/trap"), apps + "/trap.desktop");
    writeFile(apps + "/huge.desktop", hugeEntry("Huge"));
    // A folder whose name ends like an entry must be passed over as well.
    QDir().mkpath(apps + "/folder.desktop");
    // For the linked FIFO it is the target that is listed, since opening it releases a reader that
    // came through the link.
    const QStringList fifos{apps + "/fifo.desktop", dir.filePath("elsewhere/trap")};

    std::set<std::string> ids;
    std::optional<platform::DesktopEntry> fifo, trap;
    EXPECT_TRUE(returnsWithoutWaiting(fifos, [&] {
        for (const platform::DesktopEntry& e : platform::XdgDesktopEntryRegistry({apps}).allEntries())
            ids.insert(e.id.toStdString());
        // The FIFOs are also read by path, because readFile() is called directly and must refuse
        // them without the folder scan in front of it.
        fifo = platform::XdgDesktopEntryRegistry::readFile(apps + "/fifo.desktop");
        trap = platform::XdgDesktopEntryRegistry::readFile(apps + "/trap.desktop");
    }));
    EXPECT_EQ(ids, (std::set<std::string>{"good", "linked"}));
    EXPECT_FALSE(fifo);
    EXPECT_FALSE(trap);
    // A large plain file cannot make a reader wait, so this needs no helper thread.
    EXPECT_FALSE(platform::XdgDesktopEntryRegistry::readFile(apps + "/huge.desktop"));
}

TEST(HostileDesktopFiles, MimeListsAndTablesThatAreNotSmallPlainFilesArePassedOver)
{
    QTemporaryDir dir;
    const QString config = dir.filePath("config"), sysConfig = dir.filePath("xdg");
    const QString apps = dir.filePath("applications");
    const QString mime = dir.filePath("mime"), sysMime = dir.filePath("sysmime");
    writeFile(apps + "/editor.desktop", entry("Editor"));
    writeFile(apps + "/viewer.desktop", entry("Viewer"));
    makeFifo(config + "/mimeapps.list");
    makeFifo(dir.filePath("trap"));
    makeLink(dir.filePath("trap"), config + "/gnome-mimeapps.list");
    // The user's lists are both FIFOs, so the answer has to come from this second folder: passing
    // over one list must not end the search.
    writeFile(sysConfig + "/mimeapps.list", "[Default Applications]\ntext/plain=editor.desktop\n");
    // Read, the desktop's own list would name the viewer first.
    writeFile(sysConfig + "/gnome-mimeapps.list",
        "[Default Applications]\ntext/plain=viewer.desktop\n#" + QByteArray(3 << 19, 'x') + "\n");
    makeFifo(apps + "/mimeinfo.cache");
    makeFifo(mime + "/aliases");
    makeLink(dir.filePath("trap"), mime + "/subclasses");
    // The usable tables sit in the second MIME folder, behind a FIFO and a link to one under the
    // same names in the first.
    writeFile(sysMime + "/aliases", "text/x-alias text/plain\n");
    writeFile(sysMime + "/subclasses", "text/x-csrc text/plain\n");
    const QStringList fifos{
        config + "/mimeapps.list", dir.filePath("trap"), apps + "/mimeinfo.cache", mime + "/aliases"};

    const auto installed = std::make_shared<platform::InstalledApplications>(
        std::make_shared<platform::XdgDesktopEntryRegistry>(QStringList{apps}));
    const platform::DefaultApplications defaults(
        {{config, true}, {sysConfig, true}, {apps, false}}, {mime, sysMime}, {"gnome"}, installed);
    std::vector<std::string> answers;
    EXPECT_TRUE(returnsWithoutWaiting(fifos, [&] {
        // The three types take different routes to one answer: text/plain is in the list itself,
        // text/x-alias reaches it through the aliases table and text/x-csrc through the subclasses
        // table.
        for (const char* type : {"text/plain", "text/x-alias", "text/x-csrc"})
            answers.push_back(defaults.forContentType(type).toStdString());
    }));
    EXPECT_EQ(answers, (std::vector<std::string>{"editor", "editor", "editor"}));
}

// Hands out its entries only when let go, after saying that a read began.
class HeldRegistry final : public platform::DesktopEntryRegistry {
public:
    QList<platform::DesktopEntry> allEntries() const override
    {
        std::unique_lock lock(m_mutex);
        // The read is counted and announced before the wait, so waitForRead() returns while the
        // read is still held.
        ++m_reads;
        m_changed.notify_all();
        // Waiting gives up the mutex, which lets hold() and waitForRead() run meanwhile.
        m_changed.wait(lock, [&] { return !m_holding; });
        platform::DesktopEntry e;
        // The identifier carries the number of the read, so a caller can tell which one its index
        // came from: app1 from the first, app2 from the second.
        e.id = QStringLiteral("app%1").arg(m_reads);
        e.exec = QStringLiteral("/opt/app");
        return {e};
    }
    void hold(bool holding)
    {
        std::lock_guard lock(m_mutex);
        m_holding = holding;
        m_changed.notify_all();
    }
    void waitForRead(int n) const
    {
        std::unique_lock lock(m_mutex);
        // The count is compared, not just a signal awaited, so a read that began before this call
        // is not missed.
        m_changed.wait(lock, [&] { return m_reads >= n; });
    }

private:
    // These are mutable because allEntries() is const and still has to lock, count and signal.
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    mutable int m_reads = 0;
    bool m_holding = false;
};

TEST(HostileDesktopFiles, AReadOfTheEntriesHoldsNoCallerThatHasAnIndex)
{
    auto registry = std::make_shared<HeldRegistry>();
    platform::InstalledApplications apps(registry);
    // The first question builds the index with read number one, which is not held.
    ASSERT_TRUE(apps.entry("app1"));
    // The hold has to come before reload(), or the second read could finish before anyone looks.
    registry->hold(true);
    apps.reload();
    // app2 exists only after the second read, so this caller has to wait for the new index.
    auto reader = std::async(std::launch::async, [&] { return apps.entry("app2").has_value(); });
    registry->waitForRead(2);
    // The main thread's look while another thread reads: the index it has, at once.
    auto look = std::async(
        std::launch::async, [&] { return std::make_pair(apps.applicationForProgram("/opt/app"), apps.loads()); });
    const bool answered = look.wait_for(20s) == std::future_status::ready;
    // The reader is let go before any check: the future of std::async waits for its thread when
    // destroyed, so a read still held would hang the test.
    registry->hold(false);
    EXPECT_TRUE(answered);
    // The look got app1 and a load count of 1, so it was served from the old index while the
    // second read was under way.
    EXPECT_EQ(look.get(), std::make_pair(std::string("app1"), 1));
    EXPECT_TRUE(reader.get());
    EXPECT_EQ(apps.applicationForProgram("/opt/app"), "app2");
    EXPECT_EQ(apps.loads(), 2);
}

} // namespace
