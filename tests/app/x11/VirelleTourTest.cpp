// A tour of the real program as a user meets it, under a window manager (openbox) with trayer
// as the tray host: what the user sees is asserted and photographed under test-output/tour.
#include "tests/app/x11/ProgramFixture.h"

#include <QPainter>

#include <cmath>
#include <unistd.h>

using namespace programtest;

namespace {

// A main thread that spins takes a whole core; an idle program wakes for its figures now and
// then. The bound is wide because the machine running the tour may be busy.
constexpr double kIdleShare = 0.15;

// The program's window that is neither the panel, the tray icon nor a popup, once one shows.
std::optional<XWindow> otherWindow(qint64 pid, const QRect& tray)
{
    for (const XWindow& w : windowsOf(pid)) {
        if (tray.contains(w.rect) || w.rect.width() < 200 || w.rect.height() < 150)
            continue;
        if (w.rect.width() == 300)
            continue; // the panel
        if (isPopup(w.id))
            continue;
        return w;
    }
    return std::nullopt;
}

// The icon's own window inside trayer.
QRect iconSlot(qint64 pid, const QRect& tray)
{
    for (const XWindow& w : windowsOf(pid))
        if (tray.contains(w.rect) && w.rect.width() <= tray.width())
            return w.rect;
    return tray;
}

QImage screenShot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

void save(const QImage& image, const QString& name)
{
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output/tour");
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + QLatin1Char('/') + name)) << qPrintable(name);
}

bool differs(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60;
}

// Rows of the slot where something other than the slot's background is drawn.
int drawnHeight(const QImage& slot)
{
    const QRgb background = slot.pixel(0, 0);
    int top = -1, bottom = -1;
    for (int y = 0; y < slot.height(); ++y)
        for (int x = 0; x < slot.width(); ++x)
            if (differs(slot.pixel(x, y), background)) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// Share of a core the process used over `seconds`, from its /proc times.
double cpuShare(qint64 pid, int seconds)
{
    const auto ticks = [pid]() -> qint64 {
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray stat = f.readAll();
        // The name may hold spaces: the fields start after its closing parenthesis.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
    };
    const qint64 before = ticks();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(seconds * 1000);
    const qint64 after = ticks();
    if (before < 0 || after < 0)
        return -1;
    return double(after - before) / double(::sysconf(_SC_CLK_TCK)) / (double(clock.elapsed()) / 1000.0);
}

// Where the window manager's frame adds to a window: left, right, top, bottom. A window the
// manager does not frame (a popup) has none.
QList<int> frameExtents(const QString& id)
{
    const QString out = run(QStringLiteral("xprop"), {"-id", id, "_NET_FRAME_EXTENTS"});
    const int eq = out.indexOf('=');
    QList<int> v;
    if (eq < 0)
        return {0, 0, 0, 0};
    for (const QString& part : out.mid(eq + 1).split(',', Qt::SkipEmptyParts))
        v << part.trimmed().toInt();
    return v;
}

// The red close dot a window draws near its top-left corner.
QPoint closeDotIn(const QImage& shot, const QRect& window)
{
    qint64 sx = 0, sy = 0, n = 0;
    for (int y = window.top(); y < window.top() + 70 && y < shot.height(); ++y)
        for (int x = window.left(); x < window.left() + 80 && x < shot.width(); ++x) {
            const QRgb c = shot.pixel(x, y);
            if (qRed(c) > 180 && qGreen(c) < 130 && qBlue(c) < 130) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    return n > 10 ? QPoint(int(sx / n), int(sy / n)) : QPoint();
}

void click(QPoint p)
{
    run(QStringLiteral("xdotool"), {"mousemove", QString::number(p.x()), QString::number(p.y())});
    QTest::qWait(150);
    run(QStringLiteral("xdotool"), {"click", "1"});
}

void key(const QString& keys)
{
    run(QStringLiteral("xdotool"), {"key", keys});
}

class VirelleTour : public VirelleProgram {
protected:
    bool withWindowManager() const override { return true; }

    // The panel is the program's only window of its width; other windows may be open beside it.
    std::optional<XWindow> panelWindow()
    {
        for (const XWindow& w : windowsOf(m_first.processId()))
            if (w.rect.width() == 300 && w.rect.height() >= 200 && !isPopup(w.id))
                return w;
        return std::nullopt;
    }
    QRect panelRect() override
    {
        const std::optional<XWindow> w = panelWindow();
        return w ? w->rect : QRect();
    }
    QRect panel() { return panelRect(); }

    void openPanel()
    {
        if (!panel().isValid()) {
            ASSERT_TRUE(clickIconUntilPanel(true)) << "a click did not open the panel";
        }
        QTest::qWait(400);
    }

    std::optional<XWindow> openMenu()
    {
        for (const XWindow& w : windowsOf(m_first.processId()))
            if (!m_icon.contains(w.rect) && isPopup(w.id))
                return w;
        return std::nullopt;
    }

    // The gear's menu, once it shows, then keys to reach an item (Down from the top: free up,
    // rescan, Settings, About; Up from the bottom: Quit).
    void fromGearMenu(const QString& keys)
    {
        openPanel();
        const QRect p = panel();
        ASSERT_TRUE(p.isValid());
        bool shown = false;
        for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
            click(QPoint(p.left() + 246, p.top() + 33));
            shown = QTest::qWaitFor([&] { return openMenu().has_value(); }, 3000);
        }
        ASSERT_TRUE(shown) << "the gear did not open its menu";
        QTest::qWait(200);
        for (const QString& k : keys.split(' '))
            key(k);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !openMenu().has_value(); }, 3000)) << "the menu stayed open";
    }

    // What the user sees in the window now, filed under its name.
    std::optional<XWindow> waitForOtherWindow(const QString& shotName)
    {
        const qint64 pid = m_first.processId();
        std::optional<XWindow> w;
        if (!QTest::qWaitFor([&] { return (w = otherWindow(pid, m_icon)).has_value(); }, 15000)) {
            save(screenShot(), QStringLiteral("missing-") + shotName);
            return std::nullopt;
        }
        // Settled: placed and drawn.
        QTest::qWait(800);
        w = otherWindow(pid, m_icon);
        save(screenShot(), shotName);
        return w;
    }

    void expectIdle(const char* after)
    {
        if (HasFatalFailure())
            return;
        const double share = cpuShare(m_first.processId(), 10);
        std::printf("[ figures  ] CPU over 10 s after %s: %.1f %%\n", after, share * 100);
        EXPECT_GE(share, 0.0) << "no CPU times for the program";
        EXPECT_LT(share, kIdleShare) << "not idle after " << after;
    }

    void closePanel()
    {
        if (panel().isValid()) {
            ASSERT_TRUE(clickIconUntilPanel(false)) << "a click did not close the panel";
        }
    }


    void quitFromTheMenu()
    {
        fromGearMenu(QStringLiteral("Up Return"));
        EXPECT_TRUE(m_first.waitForFinished(15000)) << "Quit left the program running";
        EXPECT_EQ(m_first.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_first.exitCode(), 0);
    }

    void expectCentred(const XWindow& w, const char* what)
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_LE(std::abs(w.rect.center().x() - screen.center().x()), 40)
            << what << " at " << w.rect.x() << "," << w.rect.y() << " " << w.rect.width() << "x" << w.rect.height();
        EXPECT_LE(std::abs(w.rect.center().y() - screen.center().y()), 60)
            << what << " at " << w.rect.x() << "," << w.rect.y() << " " << w.rect.width() << "x" << w.rect.height();
        const QList<int> extents = frameExtents(w.id);
        EXPECT_TRUE(std::all_of(extents.begin(), extents.end(), [](int e) { return e == 0; }))
            << what << " has the window manager's frame too: one title bar and one close control";
    }

    void closeByItsDot(const XWindow& w, const char* what)
    {
        // On a busy machine the window can still be drawing its first frame.
        QPoint dot;
        QTest::qWaitFor(
            [&] {
                dot = closeDotIn(screenShot(), w.rect);
                return !dot.isNull();
            },
            5000);
        ASSERT_FALSE(dot.isNull()) << what << ": no close dot found";
        click(dot);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !otherWindow(m_first.processId(), m_icon).has_value(); }, 5000))
            << what << " did not close from its close dot";
    }
};

TEST_F(VirelleTour, AsAUserMeetsIt)
{
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTheIcon());
    const qint64 pid = m_first.processId();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    // The icon's drawing fills its slot.
    QTest::qWait(1500);
    const QRect slot = iconSlot(pid, m_icon);
    const QImage icon = screenShot().copy(slot);
    save(icon.scaled(icon.size() * 8, Qt::KeepAspectRatio, Qt::FastTransformation), QStringLiteral("icon.png"));
    EXPECT_GE(drawnHeight(icon), slot.height() * 7 / 10)
        << "the icon's drawing is " << drawnHeight(icon) << " px high in a " << slot.width() << "x" << slot.height()
        << " slot";

    // A click shows the panel, on the screen.
    if (QTest::qWaitFor([&] { return panel().isValid(); }, 5000)) {
        ASSERT_TRUE(clickIconUntilPanel(false)) << "a click did not close the panel";
    }
    ASSERT_TRUE(clickIconUntilPanel(true)) << "a click did not open the panel";
    QTest::qWait(600);
    const QRect shown = panel();
    EXPECT_TRUE(screen.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                        << shown.height();
    save(screenShot(), QStringLiteral("panel.png"));

    // Pressing the background leaves it open under a window manager.
    click(QPoint(shown.left() + 6, shown.top() + 38));
    QTest::qWait(800);
    EXPECT_TRUE(panel().isValid()) << "a press on the panel's background closed it";

    // Opening a disk row keeps the header: the rows sit in the panel's lowest part.
    openPanel();
    const QRect beforeRow = panel();
    for (int y = beforeRow.bottom() - 30; y > beforeRow.bottom() - 180; y -= 22) {
        click(QPoint(beforeRow.left() + 60, y));
        QTest::qWait(700);
        if (!panel().isValid())
            openPanel();
        if (panel().height() != beforeRow.height())
            break;
    }
    const QRect afterRow = panel();
    save(screenShot(), QStringLiteral("disk-row.png"));
    EXPECT_GE(afterRow.top(), screen.top());
    EXPECT_LE(afterRow.bottom(), screen.bottom());
    {
        // The header's band is the panel's, not the desktop behind it.
        const QImage shot = screenShot();
        const QRgb desktop = shot.pixel(5, screen.bottom() - 5);
        int panelPixels = 0;
        for (int x = afterRow.left() + 20; x < afterRow.right() - 20; ++x)
            panelPixels += differs(shot.pixel(x, afterRow.top() + 12), desktop) ? 1 : 0;
        EXPECT_GT(panelPixels, (afterRow.width() - 40) / 2) << "the header left the window";
    }

    // Escape closes the panel with the focus at once (it used to stay 3 s).
    closePanel();
    ASSERT_TRUE(clickIconUntilPanel(true)) << "a click did not open the panel";
    const std::optional<XWindow> focused = panelWindow();
    ASSERT_TRUE(focused);
    const auto panelHasTheFocus = [&] {
        const QString active = run(QStringLiteral("xprop"), {"-root", "_NET_ACTIVE_WINDOW"});
        return active.trimmed().endsWith(QStringLiteral("0x") + QString::number(focused->id.toLongLong(), 16));
    };
    if (!QTest::qWaitFor(panelHasTheFocus, 3000))
        click(QPoint(focused->rect.left() + 6, focused->rect.top() + 38));
    ASSERT_TRUE(QTest::qWaitFor(panelHasTheFocus, 3000)) << "the panel did not take the focus";
    // Nothing else closes it meanwhile.
    QTest::qWait(1000);
    ASSERT_TRUE(panel().isValid()) << "the panel closed before Escape";
    key(QStringLiteral("Escape"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel().isValid(); }, 1500)) << "Escape left the panel open";
    closePanel();
    expectIdle("the panel closed");

    // Settings opens centred with one title bar; closed, the program goes idle.
    openPanel();
    key(QStringLiteral("ctrl+comma"));
    const std::optional<XWindow> settings = waitForOtherWindow(QStringLiteral("settings.png"));
    ASSERT_TRUE(settings) << "no Settings window";
    expectCentred(*settings, "Settings");
    closeByItsDot(*settings, "Settings");
    closePanel();
    expectIdle("Settings closed");

    // About, from the gear's menu, centred and one title bar.
    fromGearMenu(QStringLiteral("Down Down Down Down Return"));
    const std::optional<XWindow> about = waitForOtherWindow(QStringLiteral("about.png"));
    ASSERT_TRUE(about) << "no About window";
    expectCentred(*about, "About");
    closeByItsDot(*about, "About");
    closePanel();
    expectIdle("About closed");

    // A build without a news feed has no News item, as it has no Contact Us or updates item.

    // A drag detaches the panel and it stays where it is dropped.
    openPanel();
    const QRect docked = panel();
    const QPoint grab(docked.left() + 6, docked.top() + 38);
    dragInSteps(grab, QPoint(-30, 20));
    QTest::qWait(1500);
    const QRect dropped = panel();
    save(screenShot(), QStringLiteral("dragged.png"));
    ASSERT_TRUE(dropped.isValid()) << "the panel closed on the drag";
    EXPECT_LE(std::abs(dropped.left() - (docked.left() - 300)), 6) << dropped.left() << " vs " << docked.left();
    EXPECT_LE(std::abs(dropped.top() - (docked.top() + 200)), 6) << dropped.top() << " vs " << docked.top();

    // Quit, the menu's last item, ends the program after every window was opened.
    quitFromTheMenu();
}

TEST_F(VirelleTour, QuitFromTheMenuEndsAFreshCopy)
{
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTheIcon());
    quitFromTheMenu();
}

TEST_F(VirelleTour, QuitFromTheMenuEndsACopyWithEveryWindowOpen)
{
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTheIcon());
    openPanel();
    key(QStringLiteral("ctrl+comma"));
    ASSERT_TRUE(waitForOtherWindow(QStringLiteral("quit-settings.png"))) << "no Settings window";
    fromGearMenu(QStringLiteral("Down Down Down Down Return"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowsOf(m_first.processId()).size() >= 4; }, 10000))
        << "no About window";
    QTest::qWait(500);
    save(screenShot(), QStringLiteral("quit-every-window.png"));
    quitFromTheMenu();
}

class VirelleTourPrompt : public VirelleTour {
protected:
    bool autostartPromptAllowed() const override { return true; }
};

TEST_F(VirelleTourPrompt, TheAutostartPromptIsAnUndecoratedPopupBesideThePanel)
{
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTheIcon());
    const qint64 pid = m_first.processId();
    openPanel();
    const QRect p = panel();
    const QPoint button = freeUpButtonIn(screenShot(), p);
    ASSERT_FALSE(button.isNull()) << "no free-up button found in the panel";
    click(button);
    QTest::qWait(400);
    ASSERT_TRUE(writeFile(m_root + QStringLiteral("/proc/meminfo"), meminfo(6144 + 1536, 4096)));
    // The prompt: the program's window of its size, once the free-up has ended.
    std::optional<XWindow> prompt;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const XWindow& w : windowsOf(pid))
                if (w.rect.width() == 320)
                    prompt = w;
            return prompt.has_value();
        },
        30000))
        << "no autostart prompt after a free-up by hand";
    QTest::qWait(800);
    save(screenShot(), QStringLiteral("autostart-prompt.png"));
    const QList<int> extents = frameExtents(prompt->id);
    EXPECT_TRUE(std::all_of(extents.begin(), extents.end(), [](int e) { return e == 0; }))
        << "the prompt got the window manager's frame";
    const QRect r = geometryOf(prompt->id);
    // The panel is open under the icon: the prompt stands beside it, level with its top, over
    // none of its header.
    const QRect open = panel();
    ASSERT_TRUE(open.isValid()) << "the panel closed when the prompt came";
    EXPECT_FALSE(r.intersects(open)) << r.x() << "," << r.y() << " over the panel at " << open.x() << "," << open.y();
    EXPECT_LE(std::abs(r.top() - open.top()), 12) << r.top() << " vs " << open.top();
    EXPECT_FALSE(r.intersects(m_icon)) << "over the icon";
}

} // namespace
