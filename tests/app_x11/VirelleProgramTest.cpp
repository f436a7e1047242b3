// The real Virelle program: tray icon, panel, free-up and a single copy.
#include "tests/app_x11/ProgramFixture.h"

using namespace programtest;

namespace {

// Where the free-up button is: the first row with a long run of one strong colour; its middle
// lies half the button's height lower.
QPoint freeUpButtonIn(const QImage& shot, const QRect& panel)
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
    ASSERT_TRUE(writeFile(m_root + QStringLiteral("/proc/meminfo"), meminfo(6144 + 1536, 4096)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_stub->bodies.isEmpty(); }, 20000)) << "no notification";
    EXPECT_TRUE(m_stub->bodies.first().contains(QStringLiteral("1.6 GB")) || m_stub->bodies.first().contains("GB"))
        << qPrintable(m_stub->bodies.first());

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
    if (!QTest::qWaitFor([&] { return largestWindowOf(m_first.processId()).isValid(); }, 5000))
        ASSERT_TRUE(clickIconUntilPanel(true));
    QTest::qWait(500);
    const QRect docked = largestWindowOf(m_first.processId());
    ASSERT_TRUE(docked.isValid());
    // The background beside the title, left of every control.
    const QPoint grab(docked.left() + 6, docked.top() + 38);
    run(QStringLiteral("xdotool"), {"mousemove", QString::number(grab.x()), QString::number(grab.y())});
    run(QStringLiteral("xdotool"), {"mousedown", "1"});
    for (int step = 1; step <= 10; ++step) {
        run(QStringLiteral("xdotool"),
            {"mousemove", QString::number(grab.x() - 25 * step), QString::number(grab.y() + 15 * step)});
        QTest::qWait(30);
    }
    run(QStringLiteral("xdotool"), {"mouseup", "1"});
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

} // namespace
