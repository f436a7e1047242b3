#pragma once
// The real Virelle program from the built bundle on the test's X display, with trayer as the
// tray host (and, for the tour, openbox as the window manager), a notification service stub and
// a session bus of the test's own.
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

namespace programtest {

inline const QString kProgram = QStringLiteral(VIRELLE_BUILD_DIR "/Virelle.app/Contents/MacOS/Virelle");
inline const QString kBundleId = QStringLiteral("app.virelle.Virelle");

class NotificationsStub : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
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
    uint Notify(const QString&, uint, const QString& icon, const QString& summary, const QString& body,
        const QStringList&, const QVariantMap& hint, int)
    {
        icons << icon;
        hints << hint;
        bodies << summary + QStringLiteral(": ") + body;
        return uint(bodies.size());
    }
    void CloseNotification(uint) {}
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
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

inline QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QRect geometryOf(const QString& window)
{
    QMap<QString, int> v;
    for (const QString& line : run(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", window}).split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            v.insert(line.left(eq), line.mid(eq + 1).toInt());
    }
    return QRect(v.value("X"), v.value("Y"), v.value("WIDTH"), v.value("HEIGHT"));
}

// The visible windows that carry the process's id. The pid alone: a name pattern beside it
// would match any window, since a search takes any of its conditions.
inline QStringList windowIdsOf(qint64 pid)
{
    return run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", QString::number(pid)})
        .split('\n', Qt::SkipEmptyParts);
}

// The largest visible window of a process (the panel is far larger than the tray icon).
inline QRect largestWindowOf(qint64 pid, QString* windowId = nullptr)
{
    QRect best;
    for (const QString& id : windowIdsOf(pid)) {
        const QRect r = geometryOf(id);
        // The panel is a few hundred pixels wide; Settings and About are wider.
        if (r.width() > 700)
            continue;
        if (r.width() * r.height() > best.width() * best.height()) {
            best = r;
            if (windowId)
                *windowId = id;
        }
    }
    return best.width() >= 200 && best.height() >= 200 ? best : QRect();
}

// A window of the program with its place on screen.
struct XWindow {
    QString id;
    QRect rect;
};

inline QList<XWindow> windowsOf(qint64 pid)
{
    QList<XWindow> out;
    for (const QString& id : windowIdsOf(pid)) {
        const QRect r = geometryOf(id);
        if (r.isValid())
            out << XWindow{id, r};
    }
    return out;
}

// A popup (a menu, the tray icon's own window) is one the window manager does not manage.
inline bool isPopup(const QString& id)
{
    return run(QStringLiteral("xwininfo"), {"-id", id}).contains(QStringLiteral("Override Redirect State: yes"));
}

inline QString largestWindowIdOf(qint64 pid)
{
    QString id;
    return largestWindowOf(pid, &id).isValid() ? id : QString();
}

inline QRect trayerWindow()
{
    for (const QString& id : run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--class", "trayer"})
                                 .split('\n', Qt::SkipEmptyParts)) {
        const QRect r = geometryOf(id);
        if (r.width() > 4)
            return r;
    }
    return {};
}

inline QByteArray meminfo(quint64 availableMiB, quint64 activeMiB)
{
    const auto kb = [](quint64 mib) { return QByteArray::number(mib * 1024); };
    return "MemTotal: " + kb(16384) + " kB\nMemFree: " + kb(availableMiB - 1024) + " kB\nMemAvailable: "
        + kb(availableMiB) + " kB\nBuffers: 0 kB\nCached: " + kb(2048) + " kB\nActive: " + kb(activeMiB)
        + " kB\nInactive: " + kb(2048) + " kB\nActive(file): " + kb(1024) + " kB\nInactive(file): " + kb(1024)
        + " kB\nAnonPages: " + kb(4096) + " kB\nShmem: " + kb(256) + " kB\nUnevictable: 0 kB\nSUnreclaim: " + kb(128)
        + " kB\nKernelStack: " + kb(16) + " kB\nPageTables: " + kb(64) + " kB\nSwapTotal: 0 kB\n" + "SwapFree: 0 kB\n";
}

// Presses at `grab`, moves in ten steps of `step` with the button held, and lets go, as a
// hand does.
inline void dragInSteps(const QPoint& grab, const QPoint& step)
{
    run(QStringLiteral("xdotool"), {"mousemove", QString::number(grab.x()), QString::number(grab.y())});
    run(QStringLiteral("xdotool"), {"mousedown", "1"});
    for (int n = 1; n <= 10; ++n) {
        const QPoint at = grab + step * n;
        run(QStringLiteral("xdotool"), {"mousemove", QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(30);
    }
    run(QStringLiteral("xdotool"), {"mouseup", "1"});
}

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Where scripts/install-deps.sh applies (Debian), a missing tool is a fault of the set-up that a
// skip would hide; elsewhere the test cannot run.
inline bool setUpInstallsTools()
{
    return QFile::exists(QStringLiteral("/etc/debian_version"))
        && !QStandardPaths::findExecutable(QStringLiteral("apt-get")).isEmpty();
}

#define VIRELLE_NEED(present, what)                                                                                    \
    do {                                                                                                               \
        if (!(present)) {                                                                                              \
            if (programtest::setUpInstallsTools())                                                                     \
                FAIL() << what << " is missing: scripts/install-deps.sh installs it";                                  \
            GTEST_SKIP() << what << " is missing";                                                                     \
        }                                                                                                              \
    } while (false)

class VirelleProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
#ifndef VIRELLE_TEST_HOOKS
        GTEST_SKIP() << "the program is built without its test hooks (VIRELLE_TEST_HOOKS=OFF)";
#endif
        for (const char* tool : {"trayer", "xdotool", "xprop", "xwininfo", "dbus-daemon"})
            VIRELLE_NEED(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
        if (!QFile::exists(kProgram))
            GTEST_SKIP() << "no bundle at " << qPrintable(kProgram);
        if (trayerWindow().isValid())
            GTEST_SKIP() << "a tray host already runs on this display";
        if (withWindowManager()) {
            VIRELLE_NEED(!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty(), "openbox");
            if (windowManagerRuns())
                GTEST_SKIP() << "a window manager already runs on this display";
        }
        ASSERT_TRUE(m_dir.isValid());
        startBus();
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
            "<key>KEY_showAutostartPopupAfterClean</key>"
                + QByteArray(autostartPromptAllowed() ? "<true/>" : "<false/>") + "</dict></plist>\n"));
        m_root = m_dir.filePath(QStringLiteral("root"));
        ASSERT_TRUE(writeFile(m_root + QStringLiteral("/proc/meminfo"), meminfo(6144, 6144)));
        ASSERT_TRUE(writeFile(m_root + QStringLiteral("/proc/vmstat"), "pswpin 0\npswpout 0\n"));
        ASSERT_TRUE(writeFile(m_root + QStringLiteral("/proc/pressure/memory"),
            "some avg10=0.00 avg60=0.00 avg300=0.00 total=0\nfull avg10=0.00 avg60=0.00 avg300=0.00 total=0\n"));

        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
        m_env.insert(QStringLiteral("HOME"), home);
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        m_env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        m_env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_env.insert(QStringLiteral("VIRELLE_TEST_MEMORY_ROOT"), m_root);
        m_env.insert(QStringLiteral("VIRELLE_TEST_PURGE_LIMIT"), QString::number(32ull << 20));

        if (withWindowManager()) {
            m_windowManager.setProcessEnvironment(m_env);
            m_windowManager.start(QStringLiteral("openbox"), {"--sm-disable"});
            ASSERT_TRUE(m_windowManager.waitForStarted(5000));
            ASSERT_TRUE(QTest::qWaitFor([] { return windowManagerRuns(); }, 10000)) << "openbox did not start";
        }
        beforeTheProgram();
        m_trayer.start(QStringLiteral("trayer"), trayerArguments());
        ASSERT_TRUE(m_trayer.waitForStarted(5000));
        // An empty trayer has no visible window: give it a moment to take the tray.
        QTest::qWait(1000);
        ASSERT_EQ(m_trayer.state(), QProcess::Running);
    }

    void TearDown() override
    {
        for (QProcess* p : {&m_first, &m_second, &m_trayer, &m_windowManager}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000)) {
                    p->kill();
                    p->waitForFinished(3000);
                }
            }
        }
        m_stub.reset();
        if (m_bus.isConnected())
            QDBusConnection::disconnectFromBus(QStringLiteral("virelle-program-test"));
        if (m_busPid > 0)
            ::kill(m_busPid, SIGTERM);
    }

    virtual bool withWindowManager() const { return false; }
    // The tray host's command line: a light tray along the top edge at the right.
    virtual QStringList trayerArguments() const
    {
        return {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32", "--SetDockType",
            "true", "--transparent", "false"};
    }
    // Runs once the test's bus is up, before the tray host and the program start.
    virtual void beforeTheProgram() {}
    // The prompt after a large free-up stays away unless a test asks for it.
    virtual bool autostartPromptAllowed() const { return false; }

    // A window manager announces itself on the root window with a window of its own; the
    // property outlives a manager that ended, so the window must still be there.
    static bool windowManagerRuns()
    {
        const QString check = run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
        const int hash = check.indexOf(QLatin1Char('#'));
        if (hash < 0)
            return false;
        const QString id = check.mid(hash + 1).trimmed();
        return run(QStringLiteral("xprop"), {"-id", id, "_NET_WM_NAME"}).contains(QLatin1Char('='));
    }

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

    void start(QProcess& p, const QStringList& args = {})
    {
        p.setProcessEnvironment(m_env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(kProgram, args);
        ASSERT_TRUE(p.waitForStarted(5000));
    }

    bool runningCopyOwnsTheName() { return m_bus.interface()->isServiceRegistered(kBundleId); }

    // Starts the first copy and waits until its icon docked and it owns the bus name.
    void startAndWaitForTheIcon()
    {
        start(m_first);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                m_icon = trayerWindow();
                return m_icon.isValid();
            },
            15000))
            << "the icon never docked";
        ASSERT_TRUE(QTest::qWaitFor([&] { return runningCopyOwnsTheName(); }, 10000));
    }

    // Where the panel is on the screen; invalid while it is closed.
    virtual QRect panelRect() { return largestWindowOf(m_first.processId()); }

    // Clicks the icon in trayer until the panel's visibility flips to `visible`.
    bool clickIconUntilPanel(bool visible)
    {
        const QPoint c = m_icon.center();
        run(QStringLiteral("xdotool"), {"mousemove", QString::number(c.x()), QString::number(c.y())});
        for (int attempt = 0; attempt < 10; ++attempt) {
            run(QStringLiteral("xdotool"), {"click", "1"});
            if (QTest::qWaitFor([&] { return panelRect().isValid() == visible; }, 1500))
                return true;
        }
        return false;
    }

    QTemporaryDir m_dir;
    QString m_busAddress;
    pid_t m_busPid = 0;
    QDBusConnection m_bus{QString()};
    std::unique_ptr<NotificationsStub> m_stub;
    QString m_root;
    QProcessEnvironment m_env;
    QProcess m_trayer, m_first, m_second, m_windowManager;
    QRect m_icon;
};

// Where the free-up button is: the first row with a long run of one strong colour; its middle
// lies half the button's height lower.
inline QPoint freeUpButtonIn(const QImage& shot, const QRect& panel)
{
    for (int y = panel.top() + 60; y < panel.top() + panel.height() * 3 / 4; ++y) {
        int x = panel.left() + 20;
        while (x < panel.right() - 20) {
            const QRgb color = shot.pixel(x, y);
            int end = x;
            while (end < panel.right() - 20 && shot.pixel(end, y) == color)
                ++end;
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

} // namespace programtest
