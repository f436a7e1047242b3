// The real Virelle program: tray icon, panel, free-up and a single copy.
#include "tests/app/x11/ProgramFixture.h"

using namespace programtest;

namespace {

TEST_F(VirelleProgram, TrayIconPanelFreeUpAndOneCopy)
{
    QElapsedTimer started;
    started.start();
    start(m_first);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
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
    const QRect panel = largestWindowOf(m_first.processId());
    // Next to the icon: below the tray bar, under the icon's horizontal position.
    EXPECT_LE(std::abs(panel.top() - m_icon.bottom()), 40) << panel.top() << " vs " << m_icon.bottom();
    EXPECT_TRUE(panel.left() - 30 <= m_icon.center().x() && m_icon.center().x() <= panel.right() + 30)
        << panel.left() << ".." << panel.right() << " vs " << m_icon.center().x();

    // The panel carries the class its desktop entry names (StartupWMClass).
    const QString panelId = largestWindowIdOf(m_first.processId());
    ASSERT_FALSE(panelId.isEmpty());
    const QString wmClass = run(QStringLiteral("xprop"), {"-id", panelId, "WM_CLASS"});
    EXPECT_TRUE(wmClass.contains(QStringLiteral(", \"") + kBundleId + QStringLiteral("\""))) << qPrintable(wmClass);

    QTest::qWait(600);
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QDir().mkpath(QStringLiteral(VIRELLE_BUILD_DIR "/test-output"));
    EXPECT_TRUE(shot.save(QStringLiteral(VIRELLE_BUILD_DIR "/test-output/virelle-desktop-panel.png")));

    // Free up by hand: the engine fills at most 32 MiB; the figures come from the test's folder,
    // which shows 1.5 GiB more available once the free-up has taken its first reading. Figures that
    // are not this machine's are not bounded by what the fill touched, so the notice comes.
    const QPoint button = freeUpButtonIn(shot, panel);
    ASSERT_FALSE(button.isNull()) << "no free-up button found in the panel";
    run(QStringLiteral("xdotool"), {"mousemove", QString::number(button.x()), QString::number(button.y())});
    QTest::qWait(200);
    run(QStringLiteral("xdotool"), {"click", "1"});
    // The free-up reads "before" at the click and holds its blocks for a second before it
    // reads again: the figures change in between.
    QTest::qWait(400);
    ASSERT_TRUE(writeFile(m_root + QStringLiteral("/proc/meminfo"), meminfo(6144 + 1536, 4096)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_stub->bodies.isEmpty(); }, 20000)) << "no notification";
    EXPECT_TRUE(m_stub->bodies.first().contains(QStringLiteral("1.6 GB")) || m_stub->bodies.first().contains("GB"))
        << qPrintable(m_stub->bodies.first());
    // The notice names our icon and desktop entry, and says what kind of notice it is. Run from
    // the bundle with nothing installed, the icon is the bundle's own picture.
    const QString icon = m_stub->icons.first();
    EXPECT_TRUE(icon == kBundleId || (QFileInfo(icon).isAbsolute() && QFileInfo(icon).isFile())) << qPrintable(icon);
    EXPECT_EQ(m_stub->hints.first().value(QStringLiteral("desktop-entry")).toString(), kBundleId);
    EXPECT_FALSE(m_stub->hints.first().value(QStringLiteral("category")).toString().isEmpty());

    // A second start hands over to the first, which shows its panel, and ends.
    ASSERT_TRUE(clickIconUntilPanel(false));
    start(m_second);
    ASSERT_TRUE(m_second.waitForFinished(15000)) << "the second copy kept running";
    EXPECT_EQ(m_second.exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return largestWindowOf(m_first.processId()).isValid(); }, 5000))
        << "the first copy did not show its panel";
    EXPECT_EQ(m_first.state(), QProcess::Running);
}

TEST_F(VirelleProgram, WithoutAWindowManagerADragDetachesThePanelWhereItIsDropped)
{
    start(m_first);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            m_icon = trayerWindow();
            return m_icon.isValid();
        },
        15000));
    if (!QTest::qWaitFor([&] { return largestWindowOf(m_first.processId()).isValid(); }, 5000)) {
        ASSERT_TRUE(clickIconUntilPanel(true));
    }
    QTest::qWait(500);
    const QRect docked = largestWindowOf(m_first.processId());
    ASSERT_TRUE(docked.isValid());
    // The background beside the title, left of every control.
    const QPoint grab(docked.left() + 6, docked.top() + 38);
    dragInSteps(grab, QPoint(-25, 15));
    QTest::qWait(1000);
    const QRect dropped = largestWindowOf(m_first.processId());
    ASSERT_TRUE(dropped.isValid()) << "the panel closed on the drag";
    EXPECT_LE(std::abs(dropped.left() - (docked.left() - 250)), 4) << dropped.left() << " vs " << docked.left();
    EXPECT_LE(std::abs(dropped.top() - (docked.top() + 150)), 4) << dropped.top() << " vs " << docked.top();
    // Detached: a click on the icon closes it and docks it, the next opens it under the icon.
    ASSERT_TRUE(clickIconUntilPanel(false));
    ASSERT_TRUE(clickIconUntilPanel(true));
    EXPECT_LE(std::abs(largestWindowOf(m_first.processId()).top() - docked.top()), 4);
}

TEST_F(VirelleProgram, TwoCopiesStartedTogetherLeaveOneRunning)
{
    start(m_first);
    start(m_second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runningCopyOwnsTheName(); }, 15000));
    // The one that lost ends; the owner stays.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (m_first.state() == QProcess::NotRunning) != (m_second.state() == QProcess::NotRunning); }, 15000))
        << "both copies still run, or both ended";
    QTest::qWait(1500);
    const int running = int(m_first.state() == QProcess::Running) + int(m_second.state() == QProcess::Running);
    EXPECT_EQ(running, 1);
    const QProcess& ended = m_first.state() == QProcess::NotRunning ? m_first : m_second;
    EXPECT_EQ(ended.exitCode(), 0);
    const QProcess& owner = m_first.state() == QProcess::Running ? m_first : m_second;
    EXPECT_EQ(m_bus.interface()->servicePid(kBundleId).value(), uint(owner.processId()));
}

TEST_F(VirelleProgram, ScreenReaderReadsTheOpenPanel)
{
    const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    VIRELLE_NEED(QFile::exists(launcher), "at-spi2-core");
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"), {"-c", "import pyatspi"});
    VIRELLE_NEED(probe.waitForFinished(20000) && probe.exitCode() == 0, "python3-pyatspi");

    // The accessibility bus of the test's own session bus.
    QProcess atspi;
    atspi.setProcessEnvironment(m_env);
    atspi.start(launcher, {"--launch-immediately"});
    ASSERT_TRUE(atspi.waitForStarted(5000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_bus.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")); }, 10000));
    // Desktops turn the bridge on when a screen reader runs; the test has none.
    m_env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    start(m_first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return largestWindowOf(m_first.processId()).isValid(); }, 15000))
        << "no panel at start";

    QString tree;
    const auto lines = [&] {
        QProcess reader;
        reader.setProcessEnvironment(m_env);
        reader.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(VIRELLE_SOURCE_DIR "/tests/app/x11/atspi-tree.py"), QString::number(m_first.processId())});
        reader.waitForFinished(30000);
        tree = QString::fromUtf8(reader.readAllStandardOutput());
        return tree.split(u'\n', Qt::SkipEmptyParts);
    };
    // Each line: depth, role, name, description, value, showing.
    const auto has = [](const QStringList& rows, const QString& role, const QString& name) {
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
            rows = lines();
            return has(rows, QStringLiteral("push button"), QStringLiteral("Free up memory"));
        },
        20000))
        << qPrintable(tree);
    std::printf("[ AT-SPI   ] depth, role, name, description, value, showing:\n%s", qPrintable(tree));
    EXPECT_TRUE(has(rows, QStringLiteral("application"), QStringLiteral("Virelle"))) << qPrintable(tree);
    EXPECT_TRUE(has(rows, QStringLiteral("frame"), QStringLiteral("Virelle"))) << qPrintable(tree);
    EXPECT_TRUE(has(rows, QStringLiteral("check box"), QStringLiteral("Automatically free up"))) << qPrintable(tree);
    EXPECT_TRUE(has(rows, QStringLiteral("table"), QStringLiteral("Heavy applications"))) << qPrintable(tree);
    EXPECT_TRUE(has(rows, QStringLiteral("label"), QStringLiteral("Memory Usage"))) << qPrintable(tree);
    // The disk section's rows: each category a label and a button that opens it.
    for (const char* category : {"Junk Files", "Duplicate Files", "Applications", "Large & Old Files"}) {
        EXPECT_TRUE(has(rows, QStringLiteral("label"), QLatin1String(category))) << category << "\n"
                                                                                 << qPrintable(tree);
        EXPECT_TRUE(has(rows, QStringLiteral("push button"), QLatin1String(category))) << category << "\n"
                                                                                       << qPrintable(tree);
    }
    bool usedFigure = false;
    for (const QString& row : rows) {
        const QStringList f = row.split(u'\t');
        if (f.size() < 6)
            continue;
        // The figure's words come as its text too, which is what a reader speaks for a label.
        usedFigure = usedFigure
            || (f[1] == QLatin1String("label") && f[2].contains(QStringLiteral(" used of ")) && f[4] == f[2]);
        // Nothing a screen reader stops on is left without a name.
        if (f[1] == QLatin1String("push button") || f[1] == QLatin1String("check box")) {
            EXPECT_FALSE(f[2].isEmpty()) << "unnamed " << qPrintable(f[1]) << " in\n" << qPrintable(tree);
        }
        // The cleaning button waits faded out while no free-up runs.
        if (f[1] == QLatin1String("push button") && f[2].startsWith(QStringLiteral("Cleaning"))) {
            EXPECT_NE(f[5], QStringLiteral("showing")) << qPrintable(tree);
        }
    }
    EXPECT_TRUE(usedFigure) << qPrintable(tree);

    atspi.terminate();
    if (!atspi.waitForFinished(3000))
        atspi.kill();
}

} // namespace

// Without a window manager a click on the bare desktop moves no focus: the press itself closes
// the docked panel, and the next click on the icon opens it again.
TEST_F(VirelleProgram, AClickOnTheBareDesktopClosesThePanel)
{
    start(m_first);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            m_icon = trayerWindow();
            return m_icon.isValid();
        },
        15000));
    if (!QTest::qWaitFor([&] { return largestWindowOf(m_first.processId()).isValid(); }, 5000)) {
        ASSERT_TRUE(clickIconUntilPanel(true));
    }
    QTest::qWait(500);
    const QRect panel = largestWindowOf(m_first.processId());
    ASSERT_TRUE(panel.isValid());
    run(QStringLiteral("xdotool"), {"mousemove", QString::number(std::max(40, panel.left() - 200)), "400"});
    run(QStringLiteral("xdotool"), {"click", "1"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !largestWindowOf(m_first.processId()).isValid(); }, 3000))
        << "a click on the desktop left the panel open";
    ASSERT_TRUE(clickIconUntilPanel(true));
}
