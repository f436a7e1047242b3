/*
 * Checks a table of running applications from list delivery through selection, menus, keys and
 * icons, and the signalling of a chosen process. The controller tests ask for a list with
 * updateApps() and get it only when the test drains the queue or calls deliver(), so things can
 * happen while a request is pending. Selection, menu and key tests feed hand-made rows, while the
 * grouping test reads a fixture tree through the real manager. The quitter tests work on a live
 * child process or on a made-up proc tree, and identify a process by its pid together with its
 * start time.
 */
#include "app/processes/ProcessTableviewController.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/processes/ProcessListSource.h"
#include "app/processes/ProcessQuitter.h"
#include "app/processes/ProcessTableView.h"
#include "memory/processes/ProcessesManager.h"
#include "platform/core/Clock.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/desktop/InstalledApplications.h"
#include "platform/desktop/RunningApplication.h"
#include "platform/ui/app/Menu.h"
#include "tests/app/PanelFixture.h"
#include "tests/memory/FakeDesktopEntries.h"

using namespace memory;
using namespace app;

using namespace apptest;
namespace fs = std::filesystem;

namespace {

// Keeps the model's row order, so comparing the result checks sorting as well as content.
std::vector<QString> names(const ProcessTableModel& model)
{
    std::vector<QString> out;
    for (const auto& r : model.rows())
        out.push_back(r.name);
    return out;
}

TEST(ProcessTableTest, ApplicationsWithTheirHelpersGroupedAndSortedByMemory)
{
    auto entries = std::make_shared<FakeDesktopEntries>();
    entries->add(QStringLiteral("org.gnome.Terminal"), QStringLiteral("Terminal"));
    entries->add(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"));
    entries->add(QStringLiteral("browser"), QStringLiteral("Browser"), QStringLiteral("/opt/browser/browser %U"));
    // One hand-driven queue serves both the manager and the list source. Work put on it waits for
    // drain(), which is why the table still has no list until then.
    platform::dispatch::ManualExecutor queue;
    platform::ManualClock clock;
    ProcessesManager::Configuration c;
    c.root = VIRELLE_FIXTURES_DIR "/memory/grouping";
    c.applications = std::make_shared<platform::InstalledApplications>(entries);
    c.uid = 1000; // the owner of the fixture's processes
    c.clock = &clock;
    c.queue = &queue;
    c.currentPid = 1;
    ProcessesManager manager(c);
    ProcessTableviewController table(ProcessListSource::over(manager, &queue));
    EXPECT_TRUE(table.isWaitingForFirstList());
    table.updateApps();
    queue.drain();
    EXPECT_FALSE(table.isWaitingForFirstList());
    EXPECT_EQ(names(table.model()),
        (std::vector<QString>{QStringLiteral("Browser"), QStringLiteral("Editor"), QStringLiteral("Terminal")}));
    // Row 0 is Browser, by the order just checked.
    EXPECT_EQ(ProcessTableModel::sizeText(table.model().rows()[0]), QStringLiteral("361 MB"));
}

TEST(ProcessTableTest, SelectionFollowsItsProcessAcrossAReorderAndIsDroppedWhenItIsGone)
{
    auto source = std::make_shared<HeldProcessList>();
    ProcessTableviewController table(source);
    table.updateApps();
    // The arguments of row() are pid, name and size. The rows are written here in the order the
    // table is expected to show them, so select(3) below means D, pid 4.
    source->deliver({row(1, "A", 900), row(2, "B", 800), row(3, "C", 700), row(4, "D", 600)});
    table.select(3);
    table.updateApps();
    // D grew to the top; a second D (same name, another pid) does not take the selection.
    source->deliver({row(4, "D", 2000), row(5, "D", 1900), row(1, "A", 900), row(2, "B", 800)});
    // The selection moves from row 3 to row 0 with pid 4. Matching by name alone could not tell
    // rows 0 and 1 apart.
    EXPECT_EQ(table.model().selectedRow(), 0);
    // Row 2 is now A, pid 1. The next list has no pid 1, so the selection must become -1 rather
    // than stay on an index or slide to a neighbour.
    table.select(2);
    table.updateApps();
    source->deliver({row(4, "D", 2000), row(2, "B", 800)});
    EXPECT_EQ(table.model().selectedRow(), -1) << "A quit";
    // Two entries with the same name and pid: the first from the top.
    table.select(1);
    table.updateApps();
    source->deliver({row(2, "B", 3000), row(2, "B", 10)});
    EXPECT_EQ(table.model().selectedRow(), 0);
}

TEST(ProcessTableTest, SelectionIsTakenBeforeTheRequestAndAPickMadeMeanwhileWins)
{
    auto source = std::make_shared<HeldProcessList>();
    ProcessTableviewController table(source);
    table.updateApps();
    source->deliver({row(1, "A", 900), row(2, "B", 800)});
    table.select(0);
    table.updateApps();
    table.updateApps(); // not stacked while one is on its way
    // Two calls to updateApps() leave a single pending request, so one deliver() answers both.
    EXPECT_EQ(source->waiting.size(), 1u);
    table.select(1);
    source->deliver({row(2, "B", 950), row(1, "A", 900)});
    // A was selected when the request went out and B, pid 2, before the answer came. B arrives at
    // row 0 and A at row 1, so a result of 1 would mean the older pick had overwritten the newer
    // one.
    EXPECT_EQ(table.model().selectedRow(), 0) << "B, picked while the list was coming";
}

TEST(ProcessTableTest, ContextMenuDoubleClickAndRowNames)
{
    auto source = std::make_shared<HeldProcessList>();
    std::vector<QString> opened;
    std::vector<std::pair<qint64, bool>> quits;
    // Both actions are replaced by recorders: the first notes the path to open, the second the pid
    // and whether the quit was forced. No signal is sent to pid 7.
    ProcessTableviewController table(
        source,
        [&](const QString& path) {
            opened.push_back(path);
            return true;
        },
        [&](const ProcessRow& r, bool forced) {
            quits.emplace_back(r.pid, forced);
            return ProcessQuitter::Result::Sent;
        });
    table.updateApps();
    ProcessRow withEntry = row(7, QString(), 100);
    withEntry.url = QStringLiteral(VIRELLE_FIXTURES_DIR "/no-such-entry/org.example.Notes.desktop");
    source->deliver({row(6, "A", 900), withEntry});
    EXPECT_EQ(table.menuNeedsUpdate(-1)->numberOfItems(), 0) << "empty space below the rows";
    EXPECT_EQ(table.menuNeedsUpdate(5)->numberOfItems(), 0);
    // The menu actions below take no row: they act on the row this call was made for. It has to
    // come after the calls for -1 and 5 and before the presses.
    ui::Menu* menu = table.menuNeedsUpdate(1);
    ASSERT_EQ(menu->numberOfItems(), 4);
    EXPECT_EQ(menu->itemAtIndex(0)->title(), QStringLiteral("Activate"));
    EXPECT_TRUE(menu->itemAtIndex(1)->isSeparatorItem());
    EXPECT_EQ(menu->itemAtIndex(3)->title(), QStringLiteral("Force Quit"));
    table.menuQuitPressed(false);
    table.menuQuitPressed(true);
    table.menuActivatePressed();
    EXPECT_EQ(quits, (std::vector<std::pair<qint64, bool>>{{7, false}, {7, true}}));
    table.doubleClickAction(1);
    table.doubleClickAction(0); // no entry file: nothing to open
    // One path comes from Activate and one from the double click on row 1. Row 0 has no url and
    // adds nothing.
    EXPECT_EQ(opened.size(), 2u);
    // No name and no readable entry: the entry file's name; nothing at all: "Unknown".
    EXPECT_EQ(ProcessTableModel::displayName(withEntry), QStringLiteral("org.example.Notes"));
    EXPECT_EQ(ProcessTableModel::displayName(row(8, QString(), 1)), QStringLiteral("Unknown"));
    ProcessRow noSize = row(9, "X", 0);
    // A size that is absent is not the same as a size of 0: it gives empty text.
    noSize.size.reset();
    EXPECT_TRUE(ProcessTableModel::sizeText(noSize).isEmpty());
}

// From the keyboard: the arrows, Home and End select (within the rows), Return opens the
// selected row as a double click does, the menu key or Shift+F10 opens its menu.
TEST(ProcessTableTest, KeysSelectOpenAndShowTheMenuOfARow)
{
    auto source = std::make_shared<HeldProcessList>();
    ProcessTableviewController table(source, [](const QString&) { return true; });
    table.updateApps();
    source->deliver({row(1, "A", 900), row(2, "B", 800), row(3, "C", 700)});
    auto* view = qobject_cast<ProcessTableView*>(table.view());
    ASSERT_TRUE(view);
    std::vector<int> opened, menus;
    view->onDoubleClick = [&](int r) { opened.push_back(r); };
    view->onContextMenu = [&](int r, ui::Point) { menus.push_back(r); };
    // Sends one key and returns the row selected afterwards, so a sequence of keys can be compared
    // as a list of rows.
    const auto press = [&](int keyCode, unsigned modifiers = 0) {
        view->keyDown(ui::Event::key(ui::EventType::KeyDown, keyCode, QString(), modifiers));
        return table.model().selectedRow();
    };
    using namespace ui::keycode;
    std::vector<int> seen;
    for (int k : {DownArrow, DownArrow, DownArrow, DownArrow, UpArrow, Home, UpArrow, End})
        seen.push_back(press(k));
    // With nothing selected, the first Down picks row 0. Two more reach row 2, the fourth stays
    // there, Up gives 1, Home 0, a further Up stays at 0, and End jumps to 2.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2, 1, 0, 0, 2}));
    press(Return);
    press(ContextualMenu);
    press(F10, ui::ModifierShift);
    press(F10);
    EXPECT_EQ(opened, (std::vector<int>{2}));
    // Two entries for three presses: F10 without Shift opens no menu.
    EXPECT_EQ(menus, (std::vector<int>{2, 2}));
}

// Reads the start time of a process from /proc, or 0 if the file can't be opened or is too short.
// Callers must treat 0 as a failure.
uint64_t startTimeOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = f.readAll();
    // The command name sits in parentheses and may itself hold spaces or ')', so splitting starts
    // two characters after the last ')'. Index 0 is then the state letter, field 3 of the file,
    // and index 19 is field 22, the start time.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? fields[19].toULongLong() : 0;
}

// Builds the row a quit request needs. The pid and start time together name the process, and
// procRoot is the directory that contains "proc", not the proc directory itself.
ProcessRow rowFor(qint64 pid, uint64_t startTime, const fs::path& procRoot = "/")
{
    ProcessRow r;
    r.pid = pid_t(pid);
    r.name = QStringLiteral("sleeper");
    auto app = std::make_shared<platform::RunningApplication>();
    app->pid = pid;
    app->startTime = startTime;
    app->localizedName = QStringLiteral("sleeper");
    app->executablePath = QStringLiteral("sleeper");
    app->activationPolicy = platform::ActivationPolicy::Regular;
    app->root = procRoot;
    r.app = app;
    return r;
}

// An entry's Icon= may name anything: only a plain image file of an icon's size is opened, and
// nothing makes the panel wait (a FIFO would block an ordinary open until a writer came).
TEST(ProcessTableTest, IconFilesThatAreNotPlainImagesGiveTheGenericIcon)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("icon.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString png = dir.filePath(QStringLiteral("icon.png"));
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(png));
    const QString huge = dir.filePath(QStringLiteral("huge.png"));
    {
        QFile f(huge);
        QFile from(png);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && from.open(QIODevice::ReadOnly));
        f.write(from.readAll());
        // The file begins with a valid PNG and is then stretched to 209,715,200 bytes, so its size
        // is what sets it apart from the first case.
        ASSERT_TRUE(f.resize(200 << 20)); // sparse: no disk or memory spent
    }
    const struct {
        const char* name;
        QString icon;
        bool shown;
    } cases[] = {
        {"plain image", png, true},
        {"FIFO", fifo, false},
        {"device", QStringLiteral("/dev/zero"), false},
        {"200 MB file", huge, false},
        {"folder", dir.path(), false},
    };
    // Lets a reader stuck on the FIFO go after a while, so the case fails instead of hanging.
    std::atomic<bool> finished = false;
    std::atomic<bool> released = false;
    std::thread watchdog([&] {
        // Waits up to 200 × 50 ms, about 10 seconds, and leaves early once the cases are done.
        for (int i = 0; i < 200 && !finished; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        while (!finished) {
            // Opening a FIFO for writing with O_NONBLOCK fails while nobody has it open for
            // reading. A valid descriptor therefore means a reader is there, and the open lets a
            // blocked one continue.
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                released = true;
                ::close(writer);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    ProcessTableModel model;
    ProcessTableView view(model, ui::Rect(0, 0, 300, 200));
    // An empty path yields the fallback icon, whose cache key is the yardstick for the cases
    // below.
    const QIcon generic = view.iconFor(QString());
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets its own entry path, e0.desktop to e4.desktop, so an icon remembered for
        // one path can't answer for another.
        const QString entry = dir.filePath(QStringLiteral("e%1.desktop").arg(n++));
        QFile f(entry);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nType=Application\nName=X\nExec=/bin/true\nIcon=" + QFile::encodeName(c.icon) + "\n");
        f.close();
        const QIcon icon = view.iconFor(entry);
        const bool shown = !icon.availableSizes().isEmpty() && icon.cacheKey() != generic.cacheKey();
        EXPECT_EQ(shown, c.shown) << c.name;
    }
    // Must be set before join(), because the watchdog's second loop ends only on this flag.
    finished = true;
    watchdog.join();
    EXPECT_FALSE(released) << "an icon read waited on the FIFO";
}

TEST(ProcessQuitterTest, QuitReachesOnlyTheListedProcess)
{
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted());
    const qint64 pid = child.processId();
    const uint64_t start = startTimeOf(pid);
    ASSERT_NE(start, 0u);

    // Another start time names another process: no signal.
    EXPECT_NE(ProcessQuitter::quit(rowFor(pid, start + 1), false), ProcessQuitter::Result::Sent);
    // Still running after 200 ms, which shows that the mismatched start time left the child
    // untouched.
    EXPECT_FALSE(child.waitForFinished(200));

    EXPECT_EQ(ProcessQuitter::quit(rowFor(pid, start), false), ProcessQuitter::Result::Sent);
    // The child would sleep for 30 seconds, so ending within 5 points to the signal. Waiting also
    // reaps it, which removes its /proc entry and makes the next quit report Gone.
    EXPECT_TRUE(child.waitForFinished(5000));
    // Gone between the listing and the click.
    EXPECT_EQ(ProcessQuitter::quit(rowFor(pid, start), true), ProcessQuitter::Result::Gone);
}

TEST(ProcessQuitterTest, AProcessOfAnotherUserIsLeftAlone)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to give the fixture another owner";
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    const qint64 pid = 4242;
    fs::create_directories(root / "proc" / "4242");
    QFile stat(QString::fromStdString((root / "proc/4242/stat").string()));
    ASSERT_TRUE(stat.open(QIODevice::WriteOnly));
    // After the ')', 777 stands at index 19, the start time position that startTimeOf() also
    // reads. It matches the value passed to rowFor() below, so the refusal comes from the owner
    // and not from a mismatch.
    stat.write("4242 (other) S 1 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 777 0 0\n");
    stat.close();
    // Only the directory changes hands. The stat file inside stays with root, so ownerOf() must go
    // by the directory.
    ASSERT_EQ(::chown((root / "proc/4242").c_str(), 65534, 65534), 0);
    const QString procRoot = QString::fromStdString((root / "proc").string());
    EXPECT_EQ(ProcessQuitter::ownerOf(pid, procRoot), 65534);
    // rowFor() takes the directory above proc, while quit() and ownerOf() take the proc directory
    // itself. Even a forced quit is refused.
    EXPECT_EQ(ProcessQuitter::quit(rowFor(pid, 777, root), true, procRoot), ProcessQuitter::Result::OtherUser);
}

} // namespace

// A row without a name shows the entry's name as a file browser would, found once and kept for
// the run: a later read of a file that has gone still gives it.
TEST(ProcessTableTest, ANamelessRowShowsTheEntrysDisplayNameFoundOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("org.example.Shown.desktop"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nName=Shown Name\nExec=true\n");
    file.close();
    // The name stays empty, which is what sends displayName() to the entry file.
    ProcessRow nameless;
    nameless.pid = 11;
    nameless.url = path;
    // The lookup may take at most a millisecond; a loaded machine gets the file name instead.
    const QString first = ProcessTableModel::displayName(nameless);
    EXPECT_TRUE(first == QStringLiteral("Shown Name") || first == QStringLiteral("org.example.Shown")) << first.toStdString();
    ASSERT_TRUE(QFile::remove(path));
    // Whichever of the two names came first must be repeated, the file name included, although the
    // entry no longer exists.
    EXPECT_EQ(ProcessTableModel::displayName(nameless), first);
}
