// The launcher as a real process on the run's private session bus. Each case gives its bundle
// identifiers of its own, so cases can run side by side on one bus.
#include "platform/core/DistributedNotificationCenter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <csignal>
#include <sys/types.h>

namespace {

void writeFile(const QString& path, const QByteArray& text, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

QByteArray infoPlist(const QString& identifier, const QString& executable, const QString& mainIdentifier = {})
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                      "<key>CFBundleIdentifier</key><string>"
        + identifier.toUtf8() + "</string><key>CFBundleExecutable</key><string>" + executable.toUtf8() + "</string>";
    if (!mainIdentifier.isEmpty())
        text += "<key>VirelleMainBundleIdentifier</key><string>" + mainIdentifier.toUtf8() + "</string>";
    return text + "</dict></plist>\n";
}

// A fake main bundle with the real launcher inside it; the fake application notes each start.
class LauncherProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_bus = QDBusConnection::sessionBus();
        ASSERT_TRUE(m_bus.isConnected()) << "the test runner gives every run a session bus";
        const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12);
        m_mainId = QStringLiteral("app.virelle.test%1.Virelle").arg(tag);
        m_launcherId = m_mainId + QStringLiteral(".launcher");
        m_marker = m_dir.filePath(QStringLiteral("starts.txt"));
        m_mainBundle = m_dir.filePath(QStringLiteral("Apps/Virelle.app"));
        makeMainBundle(m_mainBundle);
        const QString launcherContents
            = m_mainBundle + QStringLiteral("/Contents/Library/LoginItems/VirelleLauncher.app/Contents");
        writeFile(launcherContents + QStringLiteral("/Info.plist"),
            infoPlist(m_launcherId, QStringLiteral("VirelleLauncher"), m_mainId));
        m_launcherProgram = launcherContents + QStringLiteral("/MacOS/VirelleLauncher");
        QDir().mkpath(QFileInfo(m_launcherProgram).path());
        ASSERT_TRUE(QFile::copy(QStringLiteral(VIRELLE_LAUNCHER_PROGRAM), m_launcherProgram));
        // As in the real bundle: a desktop entry starts through the bundle's desktop module.
        QDir().mkpath(m_mainBundle + QStringLiteral("/Contents/PlugIns"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VIRELLE_DESKTOP_MODULE),
            m_mainBundle + QStringLiteral("/Contents/PlugIns/libVirelleDesktop.so")));
        m_dataHome = m_dir.filePath(QStringLiteral("data"));
        QDir().mkpath(m_dataHome + QStringLiteral("/applications"));
    }

    void TearDown() override
    {
        if (m_launcher.state() != QProcess::NotRunning) {
            m_launcher.kill();
            m_launcher.waitForFinished(5000);
        }
    }

    void makeMainBundle(const QString& bundle)
    {
        writeFile(bundle + QStringLiteral("/Contents/Info.plist"), infoPlist(m_mainId, QStringLiteral("Virelle")));
        writeFile(bundle + QStringLiteral("/Contents/MacOS/Virelle"),
            "#!/bin/bash\necho \"$0\" >> \"$VIRELLE_TEST_MARKER\"\n", true);
    }

    void startLauncher()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VIRELLE_TEST_MARKER"), m_marker);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dataHome);
        env.insert(QStringLiteral("XDG_DATA_DIRS"), m_dir.filePath(QStringLiteral("nodata")));
        if (!m_configHome.isEmpty())
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configHome);
        m_launcher.setProcessEnvironment(env);
        m_launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_launcher.start(m_launcherProgram, {});
        ASSERT_TRUE(m_launcher.waitForStarted(5000));
    }

    QStringList starts() const
    {
        QFile f(m_marker);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool waitForStart() const
    {
        return QTest::qWaitFor([&] { return !starts().isEmpty(); }, 10000);
    }
    bool launcherOwnsItsName() const { return m_bus.interface()->isServiceRegistered(m_launcherId).value(); }
    // A second connection of the test process that plays the main application.
    QDBusConnection mainApplicationConnection(bool ownsName)
    {
        const QString name = QStringLiteral("main-") + m_mainId;
        QDBusConnection c = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
        m_extraConnections << name;
        if (ownsName) {
            EXPECT_TRUE(c.registerService(m_mainId));
        }
        return c;
    }
    static void post(QDBusConnection c, const QString& object)
    {
        platform::DistributedNotificationCenter center(c);
        EXPECT_TRUE(center.post(QStringLiteral("TERMINATEHELPER"), object));
    }
    // The launcher is still running after the bus had time to deliver.
    bool stillRunningAfterAWhile()
    {
        return !m_launcher.waitForFinished(700) && m_launcher.state() == QProcess::Running;
    }

    QTemporaryDir m_dir;
    QDBusConnection m_bus{QString()};
    QString m_mainId, m_launcherId, m_marker, m_mainBundle, m_launcherProgram, m_dataHome, m_configHome;
    QProcess m_launcher;
    QStringList m_extraConnections;

public:
    ~LauncherProcessTest() override
    {
        for (const QString& name : m_extraConnections)
            QDBusConnection::disconnectFromBus(name);
    }
};

TEST_F(LauncherProcessTest, QuitsAtOnceWhenTheApplicationAlreadyRuns)
{
    QDBusConnection main = mainApplicationConnection(true);
    startLauncher();
    ASSERT_TRUE(m_launcher.waitForFinished(10000));
    EXPECT_EQ(m_launcher.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_launcher.exitCode(), 0);
    EXPECT_TRUE(starts().isEmpty());
}

TEST_F(LauncherProcessTest, StartsTheBundleThatHoldsItAndQuitsWhenTold)
{
    // Another copy installed by identifier must not be the one started.
    writeFile(m_dataHome + QStringLiteral("/applications/") + m_mainId + QStringLiteral(".desktop"),
        "[Desktop Entry]\nType=Application\nName=Other\nExec=/bin/true\n");
    startLauncher();
    ASSERT_TRUE(waitForStart());
    EXPECT_EQ(starts(), QStringList{m_mainBundle + QStringLiteral("/Contents/MacOS/Virelle")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return launcherOwnsItsName(); }, 5000));
    EXPECT_EQ(m_launcher.state(), QProcess::Running);

    post(mainApplicationConnection(true), m_mainId);
    ASSERT_TRUE(m_launcher.waitForFinished(10000));
    EXPECT_EQ(m_launcher.exitCode(), 0);
}

TEST_F(LauncherProcessTest, MovedApplicationIsStartedByIdentifier)
{
    // The folder four levels up is no application any more.
    ASSERT_TRUE(QFile::remove(m_mainBundle + QStringLiteral("/Contents/MacOS/Virelle")));
    const QString moved = m_dir.filePath(QStringLiteral("Elsewhere/Virelle"));
    writeFile(moved, "#!/bin/bash\necho moved >> \"$VIRELLE_TEST_MARKER\"\n", true);
    writeFile(m_dataHome + QStringLiteral("/applications/") + m_mainId + QStringLiteral(".desktop"),
        "[Desktop Entry]\nType=Application\nName=Virelle\nExec=" + moved.toUtf8() + "\n");
    startLauncher();
    ASSERT_TRUE(waitForStart());
    EXPECT_EQ(starts(), QStringList{QStringLiteral("moved")});
    EXPECT_EQ(m_launcher.state(), QProcess::Running);
}

TEST_F(LauncherProcessTest, OnlyTheApplicationsOwnNoticeStopsIt)
{
    startLauncher();
    ASSERT_TRUE(waitForStart());
    ASSERT_TRUE(QTest::qWaitFor([&] { return launcherOwnsItsName(); }, 5000));

    // Another object, from the right sender.
    QDBusConnection main = mainApplicationConnection(true);
    post(main, QStringLiteral("some.other.app"));
    EXPECT_TRUE(stillRunningAfterAWhile());
    // The right object from a program that is not the application.
    QDBusConnection stranger = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stranger"));
    m_extraConnections << QStringLiteral("stranger");
    post(stranger, m_mainId);
    EXPECT_TRUE(stillRunningAfterAWhile());

    post(main, m_mainId);
    ASSERT_TRUE(m_launcher.waitForFinished(10000));
    EXPECT_EQ(starts().size(), 1);
}

// The real launcher starts the application's real launch sequence (its claim and its notice, in
// the delegate's order), again and again: each time the launcher quits and the start counts as a
// login launch. A notice sent before the name is owned is dropped, and the launcher then waits for
// ever.
TEST_F(LauncherProcessTest, QuitsEveryTimeTheApplicationStartsInLaunchOrder)
{
    // The bundle's program hands over to the test program, naming the bundle it plays.
    writeFile(m_mainBundle + QStringLiteral("/Contents/MacOS/Virelle"),
        "#!/bin/sh\nexec '" + QByteArray(VIRELLE_LAUNCH_ORDER_APP) + "' '" + QFile::encodeName(m_mainBundle) + "'\n",
        true);
    m_configHome = m_dir.filePath(QStringLiteral("config"));
    constexpr int kStarts = 24;
    int launcherStayed = 0;
    for (int i = 0; i < kStarts; ++i) {
        QFile::remove(m_marker);
        startLauncher();
        ASSERT_TRUE(waitForStart()) << "start " << i;
        const QStringList fields = starts().value(0).split(QLatin1Char(' '));
        const qint64 app = fields.value(0).toLongLong();
        ASSERT_GT(app, 0) << "start " << i;
        // Already ended is finished too (waitForFinished answers false then).
        if (m_launcher.state() != QProcess::NotRunning && !m_launcher.waitForFinished(10000)) {
            ++launcherStayed;
            m_launcher.kill();
            m_launcher.waitForFinished(5000);
        } else {
            EXPECT_EQ(m_launcher.exitCode(), 0) << "start " << i;
        }
        EXPECT_EQ(fields.value(1), QStringLiteral("autolaunched=1")) << "start " << i;
        ::kill(pid_t(app), SIGTERM);
        // The next start must find the name free.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_bus.interface()->isServiceRegistered(m_mainId).value(); }, 10000));
    }
    EXPECT_EQ(launcherStayed, 0) << "of " << kStarts << " starts";
}

TEST_F(LauncherProcessTest, NameHeldByAnotherProgramEndsItWithAnError)
{
    QDBusConnection squatter = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("squatter"));
    m_extraConnections << QStringLiteral("squatter");
    ASSERT_TRUE(squatter.registerService(m_launcherId));
    startLauncher();
    ASSERT_TRUE(m_launcher.waitForFinished(10000));
    EXPECT_EQ(m_launcher.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_launcher.exitCode(), 1);
    EXPECT_TRUE(starts().isEmpty());
}

} // namespace
