/*
 * Drives StatusItem on an X display, mostly with trayer started as the tray host and xdotool
 * moving and clicking the real pointer. Picture, tip and actions are set on the item's button and
 * handed on by refresh or showNow; the tests then look from outside, at screen pixels, window
 * geometry and click counts. Docking and drawing involve other processes, so results are polled
 * with time limits while the event loop runs. A display has one tray host at a time, so each test
 * that starts trayer also ends it, and the fallback test is skipped where a host is running.
 */
#include <gtest/gtest.h>

#include "platform/ui/app/Menu.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/StatusItem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QToolTip>

namespace {

using namespace ui;

// One flat colour, so that the tests can find the picture on the screen by counting equal pixels.
Image squareImage(QColor color)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return Image::fromQImage(image, 2.0);
}

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// trayer: an XEmbed tray host of our own for the test's lifetime.
class TrayHost {
public:
    bool start()
    {
        if (QStandardPaths::findExecutable("trayer").isEmpty())
            return false;
        m_process.start("trayer",
            {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32", "--SetDockType", "true",
                "--transparent", "false"});
        // A started process is not yet a tray: the second wait, of up to 10 seconds, lasts until
        // the item sees a host on the display.
        return m_process.waitForStarted(5000) && QTest::qWaitFor([] { return StatusItem::isAvailable(); }, 10000);
    }
    ~TrayHost()
    {
        // trayer may never have been started or may have ended by itself. Waiting after the kill
        // keeps a dying host from being taken for a live one by the next test.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QProcess m_process;
};

bool xdotool(const QStringList& args)
{
    // execute gives a negative value if the program cannot be started or crashes, so those cases
    // are false as well.
    return QProcess::execute("xdotool", args) == 0;
}

// Where trayer's window is, in Qt's global coordinates (the icon fills it: width by request).
QRect trayerWindow()
{
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--class", "trayer"});
    search.waitForFinished(5000);
    const QStringList ids = QString::fromUtf8(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        QProcess geometry;
        geometry.start("xdotool", {"getwindowgeometry", "--shell", id});
        geometry.waitForFinished(5000);
        QMap<QString, int> v;
        for (const QString& line : QString::fromUtf8(geometry.readAllStandardOutput()).split('\n')) {
            // The output has lines such as WIDTH=34, cut at the first equals sign. A line without
            // one gives -1 and is skipped.
            const int eq = line.indexOf('=');
            if (eq > 0)
                v.insert(line.left(eq), line.mid(eq + 1).toInt());
        }
        const QRect r(v.value("X"), v.value("Y"), v.value("WIDTH"), v.value("HEIGHT"));
        // Keys that were not printed read as 0, so a window whose geometry could not be read is
        // passed over along with the very narrow ones.
        if (r.width() > 4)
            return r;
    }
    // An empty result is not valid, so a caller can poll until the window is there.
    return {};
}

TEST(StatusItemX11, NoTrayHostReportsUnavailableAndFallsBackToTheScreenCorner)
{
    if (!onX11())
        GTEST_SKIP() << "needs an X display";
    if (StatusItem::isAvailable())
        GTEST_SKIP() << "a tray host is already running on this display";
    StatusItem item;
    item.button()->setImage(squareImage(Qt::red));
    item.refresh();
    EXPECT_FALSE(StatusItem::isAvailable());
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    const Rect f = item.frame();
    // QRect's right() is the last pixel inside: for a width of 1920 from 0 it is 1919, and the
    // edge is 1920.
    EXPECT_DOUBLE_EQ(f.maxX(), avail.right() + 1);
    // fromQtGlobal brings Qt's rectangle into the coordinates that frame() uses; without it the
    // two heights could not be compared.
    EXPECT_DOUBLE_EQ(f.maxY(), Screen::fromQtGlobal(QRectF(avail)).maxY());
}

// What waits for the icon runs once its picture is on the tray, not before; later askers and a
// hidden item (nothing to wait for) are answered on the loop's next pass.
TEST(StatusItemX11, WhatWaitsForTheFirstPictureRunsOnceItIsOnTheTray)
{
    if (!onX11())
        GTEST_SKIP() << "needs an X display";
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    {
        StatusItem hidden;
        hidden.setVisible(false);
        bool ran = false;
        hidden.whenFirstDrawn([&] { ran = true; }, 10);
        EXPECT_FALSE(ran) << "never inside the call";
        EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 1000));
    }
    TrayHost host;
    ASSERT_TRUE(host.start()) << "trayer did not become the tray host";
    StatusItem item;
    item.button()->setImage(squareImage(Qt::blue));
    item.showNow();
    // -1 means that the callback has not run. It sets 0 before it counts, so a run that finds no
    // blue ends the wait at once and fails on the count, not on the time limit.
    int blueWhenRun = -1;
    item.whenFirstDrawn(
        [&] {
            // The tray is looked at from inside the callback: a look after it would also pass if
            // the picture came late.
            const QRect dock = trayerWindow();
            const QImage shot = QGuiApplication::primaryScreen()
                                    ->grabWindow(0, dock.x(), dock.y(), dock.width(), dock.height())
                                    .toImage();
            blueWhenRun = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    blueWhenRun += shot.pixelColor(x, y) == QColor(Qt::blue) ? 1 : 0;
        },
        10);
    // showNow returns before the picture is on the tray, so there is still something to wait for.
    EXPECT_FALSE(item.hasBeenDrawn());
    ASSERT_TRUE(QTest::qWaitFor([&] { return blueWhenRun >= 0; }, 12000));
    EXPECT_GT(blueWhenRun, 50) << "the picture was not on the tray yet";
    EXPECT_TRUE(item.hasBeenDrawn());
    // The picture is there by now, yet the callback must still not run inside the call: callers
    // may rely on that order in both cases.
    bool later = false;
    item.whenFirstDrawn([&] { later = true; });
    EXPECT_FALSE(later);
    EXPECT_TRUE(QTest::qWaitFor([&] { return later; }, 1000));
}

TEST(StatusItemX11, IconInTheTrayAndItsClicksReachTheActions)
{
    if (!onX11())
        GTEST_SKIP() << "needs an X display";
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    TrayHost host;
    ASSERT_TRUE(host.start()) << "trayer did not become the tray host";

    StatusItem item;
    int clicks = 0, secondary = 0;
    item.button()->setImage(squareImage(Qt::blue));
    item.button()->setToolTip("Virelle\nUsed: 4 GB\nFree: 12 GB");
    item.button()->setAction([&](QObject*) { ++clicks; });
    item.button()->setSecondaryAction([&](QObject*) { ++secondary; });
    item.refresh();
    QSystemTrayIcon* tray = item.trayIcon();
    // trayer docks the icon in its own time, and the icon can be visible before it has a place, so
    // the geometry is checked too.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tray->isVisible() && tray->geometry().isValid() && !tray->geometry().isEmpty(); }, 10000))
        << "the icon never docked";
    QRect dock;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            dock = trayerWindow();
            return dock.isValid();
        },
        10000))
        << "no trayer window";

    const QPoint c = dock.center();
    ASSERT_TRUE(xdotool({"mousemove", QString::number(c.x()), QString::number(c.y())}));
    // The embedder maps the icon a moment after it docks: click until the icon has it.
    for (int attempt = 0; attempt < 20 && clicks == 0; ++attempt) {
        ASSERT_TRUE(xdotool({"click", "1"}));
        (void)QTest::qWaitFor([&] { return clicks > 0; }, 500);
    }
    // The loop ends at the first click that counts. Clicks that came too early add nothing, so a
    // count above 1 would mean that one click was told twice.
    ASSERT_EQ(clicks, 1);
    // The item's frame holds the click, whatever position the embedder told Qt.
    EXPECT_TRUE(item.frame().containsPoint(Screen::fromQtGlobal(QPointF(c)))) << c.x() << "," << c.y();
    ASSERT_TRUE(xdotool({"click", "3"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return secondary == 1; }, 5000));
    EXPECT_EQ(clicks, 1); // a right click is not a left one

    // The same picture is not pushed again.
    const int pushes = item.pushCount();
    item.button()->setToolTip("Virelle\nUsed: 5 GB\nFree: 11 GB");
    item.refresh();
    EXPECT_EQ(item.pushCount(), pushes);
    // A changed picture costs exactly one push, which also shows that the equal count above does
    // not come from a counter that stands still.
    item.button()->setImage(squareImage(Qt::green));
    item.refresh();
    EXPECT_EQ(item.pushCount(), pushes + 1);
}

// Resting on the icon in an embedding tray shows the tip in the look it is given, not Qt's
// default tooltip, and naming the icon for a reader puts the tip on one line.
TEST(StatusItemX11, TheHintWearsTheGivenLookAndTheIconIsNamed)
{
    if (!onX11())
        GTEST_SKIP() << "needs an X display";
    TrayHost host;
    ASSERT_TRUE(host.start()) << "trayer did not become the tray host";

    StatusItem item;
    item.button()->setImage(squareImage(Qt::blue));
    item.button()->setToolTip("Virelle\nUsed memory: 4 GB");
    const QColor face(0x20, 0x2a, 0x40);
    // Face and border get colours of their own, so that single pixels of the grabbed hint can tell
    // them apart.
    item.setHintLook(StatusItem::HintLook{QFont(), face, Qt::white, Qt::red});
    item.refresh();
    QWidget* embedded = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The icon's window belongs to Qt and its class is private, so it is found by class
            // name among the top-level widgets.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qstrcmp(w->metaObject()->className(), "QSystemTrayIconSys") == 0)
                    embedded = w;
            return embedded != nullptr;
        },
        10000))
        << "the icon has no embedded widget";
    EXPECT_EQ(embedded->accessibleName(), QStringLiteral("Virelle, Used memory: 4 GB"));

    const QPoint at = embedded->mapToGlobal(embedded->rect().center());
    // A made-up event stands for the resting pointer, so neither xdotool nor Qt's hover delay is
    // needed. sendEvent delivers it before it returns, so the hint must exist right after.
    QHelpEvent rest(QEvent::ToolTip, embedded->rect().center(), at);
    QApplication::sendEvent(embedded, &rest);
    QWidget* hint = item.hintWindow();
    ASSERT_NE(hint, nullptr) << "no hint shown";
    EXPECT_FALSE(QToolTip::isVisible()) << "Qt's own tooltip showed as well";
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(hint->geometry()));
    const QImage drawn = hint->grab().toImage();
    // The face is read in the third row from the bottom, clear of border and text; the border is
    // read in the outermost column.
    EXPECT_EQ(QColor(drawn.pixel(drawn.width() / 2, drawn.height() - 3)), face) << "not the given face";
    EXPECT_EQ(QColor(drawn.pixel(0, drawn.height() / 2)), QColor(Qt::red)) << "no border";

    // A new tip reaches the hint on screen; leaving the icon takes the hint away.
    item.button()->setToolTip("Virelle\nUsed memory: 5 GB");
    // No refresh comes between: setting the tip has to be enough. The cast is unchecked and holds
    // only while the hint is a QLabel.
    EXPECT_EQ(static_cast<QLabel*>(hint)->text(), QStringLiteral("Virelle\nUsed memory: 5 GB"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(embedded, &leave);
    // The item is asked again because the local pointer may no longer be good once the hint is
    // gone.
    EXPECT_EQ(item.hintWindow(), nullptr);
}

} // namespace
