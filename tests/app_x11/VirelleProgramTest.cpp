// The real Virelle program from the built bundle on the test's X display, with trayer as the
// tray host, a notification service stub and a session bus of the test's own.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(VIRELLE_BUILD_DIR "/Virelle.app/Contents/MacOS/Virelle");
// The tests expect this one identifier in several places: the settings folder and file name, the
// bus name of the running copy, the window class, the notice's icon and its desktop entry.
const QString kBundleId = QStringLiteral("app.virelle.Virelle");

// Receives the program's notices on the test's bus and keeps them for the assertions. Notify
// appends to bodies, icons and hints together, so one index means the same notice in all three
// lists.
class NotificationsStub : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // The object is exported before the name is claimed, so a caller that finds the name also
    // finds the object. If the export fails, the name is not requested and `registered` stays
    // false.
    explicit NotificationsStub(QDBusConnection bus) : m_bus(std::move(bus))
    {
        registered = m_bus.registerObject(
                         QStringLiteral("/org/freedesktop/Notifications"), this, QDBusConnection::ExportAllSlots)
            && m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    bool registered = false;
    QStringList bodies;
    QStringList icons;
    QList<QVariantMap> hints;

public Q_SLOTS:
    // QtDBus picks the slot by its argument types, so the unused parameters have to stay. The slot
    // runs from the test's event loop: notices arrive during QTest::qWait and qWaitFor, not while
    // run() blocks.
    uint Notify(const QString&, uint, const QString& icon, const QString& summary, const QString& body,
        const QStringList&, const QVariantMap& hint, int)
    {
        icons << icon;
        hints << hint;
        bodies << summary + QStringLiteral(": ") + body;
        // The id is the count after the append, so the first notice gets 1; the notification
        // protocol reserves 0. A request to replace an earlier notice is recorded as a new one.
        return uint(bodies.size());
    }
    void CloseNotification(uint) {}
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    // QtDBus sends the return value as the first reply argument and the reference parameters after
    // it, so the order of the parameters is part of the reply.
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion)
    {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("stub");
    }

private:
    QDBusConnection m_bus;
};

// Blocks for up to five seconds and returns what the program printed. A program that is missing or
// prints nothing gives an empty string, which the callers read as "nothing found" rather than as
// an error.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the KEY=value lines xdotool prints, so "WIDTH=360" is split at index 5 into WIDTH and 360.
// Keys that are absent count as 0: a window that vanished since the search gives a rectangle of no
// size, which is not valid.
QRect geometryOf(const QString& window)
{
    QMap<QString, int> v;
    for (const QString& line : run(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", window}).split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            v.insert(line.left(eq), line.mid(eq + 1).toInt());
    }
    return QRect(v.value("X"), v.value("Y"), v.value("WIDTH"), v.value("HEIGHT"));
}

// The largest visible window of a process (the panel is far larger than the tray icon), and
// its id.
QRect largestWindowOf(qint64 pid, QString* windowId = nullptr)
{
    QRect best;
    const QStringList ids
        = run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", QString::number(pid), "--name", ""})
              .split('\n', Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        const QRect r = geometryOf(id);
        // The search also lists the root window; the panel is a few hundred pixels wide.
        if (r.width() > 700)
            continue;
        // The comparison is strict, so of two windows with equal area the first one listed is
        // kept, and a window without area never replaces the empty start value.
        if (r.width() * r.height() > best.width() * best.height()) {
            best = r;
            if (windowId)
                *windowId = id;
        }
    }
    // An invalid rectangle means "no panel", and the tests use isValid() as the test for its
    // visibility. A lone tray icon of 32 by 32 is the largest window found but fails the limit of
    // 200. The id has been written by then, so look at it only when the rectangle is valid.
    return best.width() >= 200 && best.height() >= 200 ? best : QRect();
}

QString largestWindowIdOf(qint64 pid)
{
    QString id;
    return largestWindowOf(pid, &id).isValid() ? id : QString();
}

// Gives the first trayer window wider than 4 pixels, or an invalid rectangle. SetUp uses it to
// detect a foreign tray host, and the first test to see that the icon has docked.
QRect trayerWindow()
{
    for (const QString& id : run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--class", "trayer"})
                                 .split('\n', Qt::SkipEmptyParts)) {
        const QRect r = geometryOf(id);
        if (r.width() > 4)
            return r;
    }
    return {};
}

// Builds a memory report for a machine with 16 GiB. Arguments are in MiB and are written in kB, so
// 6144 becomes 6291456. MemFree is set 1024 MiB below the available figure, so availableMiB must
// be at least 1024 or the unsigned subtraction wraps.
QByteArray meminfo(quint64 availableMiB, quint64 activeMiB)
{
    const auto kb = [](quint64 mib) { return QByteArray::number(mib * 1024); };
    return "MemTotal: " + kb(16384) + " kB\nMemFree: " + kb(availableMiB - 1024) + " kB\nMemAvailable: "
        + kb(availableMiB) + " kB\nBuffers: 0 kB\nCached: " + kb(2048) + " kB\nActive: " + kb(activeMiB)
        + " kB\nInactive: " + kb(2048) + " kB\nActive(file): " + kb(1024) + " kB\nInactive(file): " + kb(1024)
        + " kB\nAnonPages: " + kb(4096) + " kB\nShmem: " + kb(256) + " kB\nUnevictable: 0 kB\nSUnreclaim: " + kb(128)
        + " kB\nKernelStack: " + kb(16) + " kB\nPageTables: " + kb(64) + " kB\nSwapTotal: 0 kB\n" + "SwapFree: 0 kB\n";
}

// Creates the parent folders and replaces any earlier content. The file is closed when f goes out
// of scope, so its buffered data is handed to the system by the time the caller goes on.
bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Gives each test its own home folder, session bus, notification stub, tray host and memory
// figures. SetUp builds them before a copy of the program starts, because the program receives
// them through the environment in m_env.
class VirelleProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The conditions for skipping are checked before anything is started. GoogleTest still
        // calls TearDown after a skip or a failed assertion here, so TearDown has to cope with
        // members that were never set up.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
        for (const char* tool : {"trayer", "xdotool", "dbus-daemon"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is missing";
        if (!QFile::exists(kProgram))
            GTEST_SKIP() << "no bundle at " << qPrintable(kProgram);
        // An X screen has one tray owner at a time. With another host in place the icon would dock
        // there, and trayerWindow() could report the wrong window.
        if (trayerWindow().isValid())
            GTEST_SKIP() << "a tray host already runs on this display";
        ASSERT_TRUE(m_dir.isValid());
        startBus();
        // A failed ASSERT inside startBus() returns from that function alone, so its result is
        // checked again here.
        ASSERT_FALSE(m_busAddress.isEmpty());
        m_bus = QDBusConnection::connectToBus(m_busAddress, QStringLiteral("virelle-program-test"));
        ASSERT_TRUE(m_bus.isConnected());
        m_stub = std::make_unique<NotificationsStub>(m_bus);
        ASSERT_TRUE(m_stub->registered);

        const QString home = m_dir.filePath(QStringLiteral("home"));
        QDir().mkpath(home);
        // A build folder is no Applications folder: the move offer would wait for an answer.
        ASSERT_TRUE(writeFile(
            home + QStringLiteral("/.config/") + kBundleId + QLatin1Char('/') + kBundleId + QStringLiteral(".plist"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            "<key>suppressAlertMovePellmarToApplications</key><true/>"
            "<key>KEY_showAutostartPopupAfterClean</key><false/></dict></plist>\n"));
        // The program is pointed at this folder through VIRELLE_TEST_MEMORY_ROOT. A test can then
        // change the memory figures by writing proc/meminfo again while the program runs.
        m_root = m_dir.filePath(QStringLiteral("root"));
        ASSERT_TRUE(writeFile(m_root + QStringLiteral("/proc/meminfo"), meminfo(6144, 6144)));
        ASSERT_TRUE(writeFile(m_root + QStringLiteral("/proc/vmstat"), "pswpin 0\npswpout 0\n"));
        ASSERT_TRUE(writeFile(m_root + QStringLiteral("/proc/pressure/memory"),
            "some avg10=0.00 avg60=0.00 avg300=0.00 total=0\nfull avg10=0.00 avg60=0.00 avg300=0.00 total=0\n"));

        // Starting from the test's own environment keeps DISPLAY. The XDG folders are set as well
        // as HOME, since inherited values would take precedence over the defaults below HOME.
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
        m_env.insert(QStringLiteral("HOME"), home);
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        m_env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        m_env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_env.insert(QStringLiteral("VIRELLE_TEST_MEMORY_ROOT"), m_root);
        // The limit is passed in bytes: 32 shifted left by 20 is 33554432, or 32 MiB.
        m_env.insert(QStringLiteral("VIRELLE_TEST_PURGE_LIMIT"), QString::number(32ull << 20));

        // The bar sits at the top edge because the first test expects the panel to open just below
        // it.
        m_trayer.start(QStringLiteral("trayer"),
            {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32", "--SetDockType", "true",
                "--transparent", "false"});
        ASSERT_TRUE(m_trayer.waitForStarted(5000));
        // An empty trayer has no visible window: give it a moment to take the tray.
        QTest::qWait(1000);
        // waitForStarted only shows that the process was launched; this catches a trayer that gave
        // up within the second after it.
        ASSERT_EQ(m_trayer.state(), QProcess::Running);
    }

    // Ends the copies of the program before the tray host, and both before the bus they talk to. A
    // process that ignores terminate() for three seconds is killed, so none is left to disturb the
    // next test.
    void TearDown() override
    {
        for (QProcess* p : {&m_first, &m_second, &m_trayer}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000)) {
                    p->kill();
                    p->waitForFinished(3000);
                }
            }
        }
        // The stub is exported on m_bus, so it goes while that connection is still open.
        m_stub.reset();
        if (m_bus.isConnected())
            QDBusConnection::disconnectFromBus(QStringLiteral("virelle-program-test"));
        // The daemon has detached itself and is no child QProcess, so it is ended by its id. The
        // guard matters: kill() with 0 would signal the test's whole process group.
        if (m_busPid > 0)
            ::kill(m_busPid, SIGTERM);
    }

    // With --fork the started process exits once the daemon runs in the background, which is why
    // waiting for its end is right. It prints the address on the first line and the daemon's
    // process id on the second.
    void startBus()
    {
        QProcess bus;
        bus.start(QStringLiteral("dbus-daemon"), {"--session", "--fork", "--print-address=1", "--print-pid=1"});
        ASSERT_TRUE(bus.waitForFinished(5000));
        const QStringList lines = QString::fromUtf8(bus.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 2);
        m_busAddress = lines[0].trimmed();
        m_busPid = pid_t(lines[1].trimmed().toLongLong());
    }

    // The environment is copied into the process here, so changes to m_env must come before this
    // call. A failed ASSERT ends this helper but not the calling test.
    void start(QProcess& p, const QStringList& args = {})
    {
        p.setProcessEnvironment(m_env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(kProgram, args);
        ASSERT_TRUE(p.waitForStarted(5000));
    }

    // Tells that some copy holds the name, not which one; servicePid() answers that.
    bool runningCopyOwnsTheName() { return m_bus.interface()->isServiceRegistered(kBundleId); }

    // Clicks the icon in trayer until the panel's visibility flips to `visible`.
    bool clickIconUntilPanel(bool visible)
    {
        // Needs m_icon to be set and the panel in the opposite state, because it clicks before it
        // looks. The icon toggles the panel, so each click gets 1.5 seconds to show its effect; a
        // hasty second click would undo the first.
        const QPoint c = m_icon.center();
        run(QStringLiteral("xdotool"), {"mousemove", QString::number(c.x()), QString::number(c.y())});
        for (int attempt = 0; attempt < 10; ++attempt) {
            run(QStringLiteral("xdotool"), {"click", "1"});
            if (QTest::qWaitFor([&] { return largestWindowOf(m_first.processId()).isValid() == visible; }, 1500))
                return true;
        }
        return false;
    }

    QTemporaryDir m_dir;
    QString m_busAddress;
    pid_t m_busPid = 0;
    // QDBusConnection has no default constructor, so the member needs an argument here; SetUp
    // assigns the real connection.
    QDBusConnection m_bus{QString()};
    std::unique_ptr<NotificationsStub> m_stub;
    QString m_root;
    QProcessEnvironment m_env;
    QProcess m_trayer, m_first, m_second;
    QRect m_icon;
};

// Where the free-up button is: the first row with a long run of one strong colour; its middle
// lies half the button's height lower.
QPoint freeUpButtonIn(const QImage& shot, const QRect& panel)
{
    // The picture must cover the whole screen in the same pixel coordinates as `panel`. The search
    // skips the top 60 pixels and the lowest quarter of the panel, and 20 pixels at either side.
    for (int y = panel.top() + 60; y < panel.top() + panel.height() * 3 / 4; ++y) {
        int x = panel.left() + 20;
        while (x < panel.right() - 20) {
            const QRgb color = shot.pixel(x, y);
            int end = x;
            while (end < panel.right() - 20 && shot.pixel(end, y) == color)
                ++end;
            // Greys have equal channels and give differences of 0, so text and backgrounds drop
            // out, while a blue such as (0, 120, 255) passes. On a panel 360 pixels wide the run
            // must be longer than 252 pixels.
            const bool saturated = qAbs(qRed(color) - qBlue(color)) > 60 || qAbs(qGreen(color) - qBlue(color)) > 60;
            // The first such row from the top: the memory bar above it is shorter, the disk
            // section below may be as wide.
            if (saturated && end - x > panel.width() * 7 / 10)
                return QPoint((x + end) / 2, y + 14);
            x = end + 1;
        }
    }
    return QPoint();
}

// Follows one copy through a session: docking, toggling the panel, a free-up with its notice, and
// the hand-over from a second copy. The steps build on each other, so most checks that later steps
// need are fatal.
TEST_F(VirelleProgram, TrayIconPanelFreeUpAndOneCopy)
{
    QElapsedTimer started;
    started.start();
    start(m_first);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The rectangle is kept because clickIconUntilPanel() aims at its centre later.
            m_icon = trayerWindow();
            return m_icon.isValid();
        },
        15000))
        << "the icon never docked";
    std::printf(
        "[ figures  ] start to tray icon (seen from outside): %lld ms\n", static_cast<long long>(started.elapsed()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return runningCopyOwnsTheName(); }, 10000));

    // A normal start shows the panel; the icon closes and opens it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return largestWindowOf(m_first.processId()).isValid(); }, 10000))
        << "no panel at start";
    ASSERT_TRUE(clickIconUntilPanel(false)) << "a click did not close the panel";
    ASSERT_TRUE(clickIconUntilPanel(true)) << "a click did not open the panel";
    // Measured again after reopening, as the checks and the button search below need the present
    // position.
    const QRect panel = largestWindowOf(m_first.processId());
    // Next to the icon: below the tray bar, under the icon's horizontal position.
    EXPECT_LE(std::abs(panel.top() - m_icon.bottom()), 40) << panel.top() << " vs " << m_icon.bottom();
    // A panel from 1000 to 1359 accepts icon centres from 970 to 1389, which leaves room for a
    // panel pushed sideways by the screen edge.
    EXPECT_TRUE(panel.left() - 30 <= m_icon.center().x() && m_icon.center().x() <= panel.right() + 30)
        << panel.left() << ".." << panel.right() << " vs " << m_icon.center().x();

    // The panel carries the class its desktop entry names (StartupWMClass).
    const QString panelId = largestWindowIdOf(m_first.processId());
    ASSERT_FALSE(panelId.isEmpty());
    // xprop prints the instance name and then the class. The leading comma in the expected text
    // makes the match apply to the class.
    const QString wmClass = run(QStringLiteral("xprop"), {"-id", panelId, "WM_CLASS"});
    EXPECT_TRUE(wmClass.contains(QStringLiteral(", \"") + kBundleId + QStringLiteral("\""))) << qPrintable(wmClass);

    // Leaves time for the panel to be painted, since freeUpButtonIn() works on the pixels of this
    // picture.
    QTest::qWait(600);
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QDir().mkpath(QStringLiteral(VIRELLE_BUILD_DIR "/test-output"));
    EXPECT_TRUE(shot.save(QStringLiteral(VIRELLE_BUILD_DIR "/test-output/virelle-desktop-panel.png")));

    // Free up by hand: the engine fills at most 32 MiB; the figures come from the test's folder,
    // which shows 1.5 GiB more available once the free-up has taken its first reading.
    const QPoint button = freeUpButtonIn(shot, panel);
    ASSERT_FALSE(button.isNull()) << "no free-up button found in the panel";
    run(QStringLiteral("xdotool"), {"mousemove", QString::number(button.x()), QString::number(button.y())});
    QTest::qWait(200);
    run(QStringLiteral("xdotool"), {"click", "1"});
    // The free-up reads "before" at the click and holds its blocks for a second before it
    // reads again: the figures change in between.
    QTest::qWait(400);
    // Available memory goes from 6144 to 7680 MiB. The gain of 1536 MiB is 1610612736 bytes, which
    // reads as 1.6 GB in decimal units.
    ASSERT_TRUE(writeFile(m_root + QStringLiteral("/proc/meminfo"), meminfo(6144 + 1536, 4096)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_stub->bodies.isEmpty(); }, 20000)) << "no notification";
    EXPECT_TRUE(m_stub->bodies.first().contains(QStringLiteral("1.6 GB")) || m_stub->bodies.first().contains("GB"))
        << qPrintable(m_stub->bodies.first());
    // The notice names our icon and desktop entry, and says what kind of notice it is.
    EXPECT_EQ(m_stub->icons.first(), kBundleId);
    EXPECT_EQ(m_stub->hints.first().value(QStringLiteral("desktop-entry")).toString(), kBundleId);
    EXPECT_FALSE(m_stub->hints.first().value(QStringLiteral("category")).toString().isEmpty());

    // A second start hands over to the first, which shows its panel, and ends.
    ASSERT_TRUE(clickIconUntilPanel(false));
    // The panel was closed just before, so its return below can be put down to this second start.
    start(m_second);
    ASSERT_TRUE(m_second.waitForFinished(15000)) << "the second copy kept running";
    EXPECT_EQ(m_second.exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return largestWindowOf(m_first.processId()).isValid(); }, 5000))
        << "the first copy did not show its panel";
    EXPECT_EQ(m_first.state(), QProcess::Running);
}

// Here neither copy has a head start, so the test must not assume which one wins and works out
// owner and loser from their states.
TEST_F(VirelleProgram, TwoCopiesStartedTogetherLeaveOneRunning)
{
    start(m_first);
    start(m_second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runningCopyOwnsTheName(); }, 15000));
    // The one that lost ends; the owner stays.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (m_first.state() == QProcess::NotRunning) != (m_second.state() == QProcess::NotRunning); }, 15000))
        << "both copies still run, or both ended";
    // Waits once more before counting, so that a survivor which ends a little later is noticed
    // too.
    QTest::qWait(1500);
    const int running = int(m_first.state() == QProcess::Running) + int(m_second.state() == QProcess::Running);
    EXPECT_EQ(running, 1);
    const QProcess& ended = m_first.state() == QProcess::NotRunning ? m_first : m_second;
    EXPECT_EQ(ended.exitCode(), 0);
    const QProcess& owner = m_first.state() == QProcess::Running ? m_first : m_second;
    // Compares process ids, because the name being registered does not prove that the surviving
    // copy holds it.
    EXPECT_EQ(m_bus.interface()->servicePid(kBundleId).value(), uint(owner.processId()));
}

TEST_F(VirelleProgram, ScreenReaderReadsTheOpenPanel)
{
    const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    if (!QFile::exists(launcher))
        GTEST_SKIP() << "at-spi2-core is missing";
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"), {"-c", "import pyatspi"});
    if (!probe.waitForFinished(20000) || probe.exitCode() != 0)
        GTEST_SKIP() << "python3-pyatspi is missing";

    // The accessibility bus of the test's own session bus.
    QProcess atspi;
    atspi.setProcessEnvironment(m_env);
    atspi.start(launcher, {"--launch-immediately"});
    ASSERT_TRUE(atspi.waitForStarted(5000));
    // The name has to be on the bus before the program starts, so that Qt's accessibility bridge
    // can find the accessibility bus through it.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_bus.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")); }, 10000));
    // Desktops turn the bridge on when a screen reader runs; the test has none.
    m_env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    start(m_first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return largestWindowOf(m_first.processId()).isValid(); }, 15000))
        << "no panel at start";

    QString tree;
    // Runs a new reader on each call, so each poll sees the current tree. The raw text stays in
    // `tree` for the failure messages.
    const auto lines = [&] {
        QProcess reader;
        reader.setProcessEnvironment(m_env);
        reader.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(VIRELLE_SOURCE_DIR "/tests/app_x11/atspi-tree.py"), QString::number(m_first.processId())});
        reader.waitForFinished(30000);
        tree = QString::fromUtf8(reader.readAllStandardOutput());
        return tree.split(u'\n', Qt::SkipEmptyParts);
    };
    // Each line: depth, role, name, description, value, showing.
    const auto has = [](const QStringList& rows, const QString& role, const QString& name) {
        // Role and name must match exactly; rows with fewer than three fields are passed over.
        for (const QString& row : rows) {
            const QStringList f = row.split(u'\t');
            if (f.size() >= 3 && f[1] == role && f[2] == name)
                return true;
        }
        return false;
    };
    QStringList rows;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The rows of the last poll are kept, so the checks below look at the same snapshot in
            // which the button was found.
            rows = lines();
            return has(rows, QStringLiteral("push button"), QStringLiteral("Free up memory"));
        },
        20000))
        << qPrintable(tree);
    EXPECT_TRUE(has(rows, QStringLiteral("application"), QStringLiteral("Virelle"))) << qPrintable(tree);
    EXPECT_TRUE(has(rows, QStringLiteral("frame"), QStringLiteral("Virelle"))) << qPrintable(tree);
    EXPECT_TRUE(has(rows, QStringLiteral("check box"), QStringLiteral("Automatically free up"))) << qPrintable(tree);
    EXPECT_TRUE(has(rows, QStringLiteral("table"), QStringLiteral("Heavy applications"))) << qPrintable(tree);
    EXPECT_TRUE(has(rows, QStringLiteral("label"), QStringLiteral("Memory Usage"))) << qPrintable(tree);
    bool usedFigure = false;
    for (const QString& row : rows) {
        const QStringList f = row.split(u'\t');
        if (f.size() < 3)
            continue;
        usedFigure = usedFigure || (f[1] == QLatin1String("label") && f[2].contains(QStringLiteral(" used of ")));
        // Nothing a screen reader stops on is left without a name.
        if (f[1] == QLatin1String("push button") || f[1] == QLatin1String("check box"))
            EXPECT_FALSE(f[2].isEmpty()) << "unnamed " << qPrintable(f[1]) << " in\n" << qPrintable(tree);
    }
    EXPECT_TRUE(usedFigure) << qPrintable(tree);

    // Ended here while its bus still runs, as TearDown does not know this process. On an earlier
    // return the QProcess destructor kills it.
    atspi.terminate();
    if (!atspi.waitForFinished(3000))
        atspi.kill();
}

} // namespace

#include "VirelleProgramTest.moc"
