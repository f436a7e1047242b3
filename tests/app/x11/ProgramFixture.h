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

// The largest visible window of a process (the panel is far larger than the tray icon).
inline QRect largestWindowOf(qint64 pid, QString* windowId = nullptr)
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
        if (r.width() * r.height() > best.width() * best.height()) {
            best = r;
            if (windowId)
                *windowId = id;
        }
    }
    return best.width() >= 200 && best.height() >= 200 ? best : QRect();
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

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

class VirelleProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
        for (const char* tool : {"trayer", "xdotool", "dbus-daemon"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is missing";
        if (!QFile::exists(kProgram))
            GTEST_SKIP() << "no bundle at " << qPrintable(kProgram);
        if (trayerWindow().isValid())
            GTEST_SKIP() << "a tray host already runs on this display";
        if (withWindowManager()) {
            if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
                GTEST_SKIP() << "openbox is missing";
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
            "<key>KEY_showAutostartPopupAfterClean</key><false/></dict></plist>\n"));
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
        m_trayer.start(QStringLiteral("trayer"),
            {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32", "--SetDockType", "true",
                "--transparent", "false"});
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

    // A window manager announces itself on the root window.
    static bool windowManagerRuns()
    {
        return run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"})
            .contains(QStringLiteral("window id"));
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

    // Clicks the icon in trayer until the panel's visibility flips to `visible`.
    bool clickIconUntilPanel(bool visible)
    {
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
    QDBusConnection m_bus{QString()};
    std::unique_ptr<NotificationsStub> m_stub;
    QString m_root;
    QProcessEnvironment m_env;
    QProcess m_trayer, m_first, m_second, m_windowManager;
    QRect m_icon;
};

} // namespace programtest
