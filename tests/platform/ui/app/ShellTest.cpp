/*
 * Exercises the application's launch and termination, then the pieces around its windows: frame
 * flags, the tray item, links in text, popovers and the touch bar. The launch and termination
 * tests work on the one shared application, whose launch state outlives a test, while the others
 * build their own objects on the stack. Work that must happen inside a running event loop is
 * queued with timers before the loop starts. Delegates and observers that point at locals are
 * detached from the shared objects before a test returns.
 */
#include <gtest/gtest.h>

#include "platform/core/NotificationCenter.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Panel.h"
#include "platform/ui/app/Popover.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/StatusItem.h"
#include "platform/ui/app/TouchBar.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/app/WindowDelegate.h"
#include "platform/ui/controls/TextView.h"
#include "platform/ui/views/View.h"

#include <QPainter>
#include <QTest>
#include <QTimer>

namespace {

using namespace ui;

// run() holds did-finish back while something is still being built, and posts it once the last
// hold is let go.
TEST(Application, ALaunchHeldBackFinishesOnceResumed)
{
    Application& app = Application::shared();
    ASSERT_FALSE(app.isRunning());
    // Two holds need two releases: the timer at 100 ms leaves one hold in place, the one at 200 ms
    // lets go of the last, and run() can then finish the launch.
    app.holdLaunching();
    app.holdLaunching();
    // Starts as true so that the test also fails if the first timer never fires.
    bool finishedWhileHeld = true;
    QTimer::singleShot(100, &app, [&] {
        // Read before the release, since letting go of a hold may itself complete the launch.
        finishedWhileHeld = app.isRunning();
        app.resumeLaunching();
    });
    QTimer::singleShot(200, &app, [&] {
        finishedWhileHeld = finishedWhileHeld || app.isRunning();
        app.resumeLaunching();
        app.resumeLaunching(); // one too many changes nothing
    });
    // Ends run() well after the second release, leaving 200 ms for the launch to finish.
    QTimer::singleShot(400, &app, [] { QCoreApplication::exit(0); });
    app.run();
    EXPECT_FALSE(finishedWhileHeld);
    EXPECT_TRUE(app.isRunning());
}

// Needs an application that has not launched yet, because the lists must hold exactly one "will"
// and one "did" after two calls to finishLaunching().
TEST(Application, LaunchNoticesInOrderAndTerminateAsksTheDelegate)
{
    // Logs the callbacks in the order they arrive and answers the termination question with
    // whatever reply holds at that moment.
    struct Delegate : ApplicationDelegate {
        QStringList calls;
        TerminateReply reply = TerminateReply::Cancel;
        void applicationWillFinishLaunching(Application&) override { calls << "will"; }
        void applicationDidFinishLaunching(Application&) override { calls << "did"; }
        TerminateReply applicationShouldTerminate(Application&) override
        {
            calls << "should";
            return reply;
        }
        void applicationWillTerminate(Application&) override { calls << "terminate"; }
    } d;
    Application& app = Application::shared();
    app.setDelegate(&d);
    QStringList notices;
    auto& center = platform::NotificationCenter::defaultCenter();
    auto t1
        = center.addObserver(ApplicationWillFinishLaunchingNotification, &app, [&](const auto&) { notices << "will"; });
    auto t2
        = center.addObserver(ApplicationDidFinishLaunchingNotification, &app, [&](const auto&) { notices << "did"; });
    app.finishLaunching();
    app.finishLaunching(); // once only
    EXPECT_EQ(d.calls, (QStringList{"will", "did"}));
    EXPECT_EQ(notices, (QStringList{"will", "did"}));
    EXPECT_TRUE(app.isRunning());

    app.terminate(); // the delegate cancels
    EXPECT_EQ(d.calls.last(), "should");
    EXPECT_FALSE(d.calls.contains("terminate"));
    // Later leaves the question open until replyToApplicationShouldTerminate() settles it; false
    // refuses, so applicationWillTerminate must still not have been called.
    d.reply = TerminateReply::Later;
    app.terminate();
    app.replyToApplicationShouldTerminate(false);
    EXPECT_FALSE(d.calls.contains("terminate"));
    // The observers write to a local list and the delegate lives on this stack, while the centre
    // and the application outlive both.
    center.removeObserver(t1);
    center.removeObserver(t2);
    app.setDelegate(nullptr);
}

TEST(Application, TerminateEndsTheMainLoopWhateverWindowsAreOpen)
{
    struct Refuses : WindowDelegate {
        bool windowShouldClose(Window&) override { return false; }
    } refuses;
    Application& app = Application::shared();
    Window plain(Rect(0, 0, 200, 120), WindowStyleMaskTitled | WindowStyleMaskClosable);
    Window guarded(Rect(0, 200, 200, 120), WindowStyleMaskBorderless);
    // This window would veto an ordinary close; terminate() has to end the loop regardless.
    guarded.setDelegate(&refuses);
    plain.makeKeyAndOrderFront();
    guarded.makeKeyAndOrderFront();
    bool timedOut = false;
    // Queued with no delay, so it runs once exec() is processing events.
    QTimer::singleShot(0, &app, [&] { app.terminate(); });
    // A time limit: if terminate() fails to stop the loop, this leaves it with code 1 and the test
    // fails instead of hanging.
    QTimer::singleShot(10000, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    const int code = QCoreApplication::exec();
    EXPECT_FALSE(timedOut) << "the main loop kept running after terminate";
    EXPECT_EQ(code, 0);
}

TEST(Window, AFramelessRequestWinsOverTheTitleBarButtons)
{
    Window w(Rect(0, 0, 200, 120),
        WindowStyleMaskTitled | WindowStyleMaskClosable | WindowStyleMaskMiniaturizable | WindowStyleMaskResizable);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    w.setExtraWindowFlags(Qt::FramelessWindowHint);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowTitleHint));
    // A style change works out the flags afresh and showing the window follows; the extra flag has
    // to survive both.
    w.setStyleMask(w.styleMask() | WindowStyleMaskFullSizeContentView);
    w.makeKeyAndOrderFront();
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint)) << "the frame came back on a later change";
}

// Draws a filled circle; stands in for a custom tray view.
class RingView : public View {
public:
    using View::View;
    // Assigning it asks for no repaint, so a new colour reaches the tray only when refresh() draws
    // the view again.
    QColor color = Qt::red;
    // Counts drawings, which lets a test prove that a change caused none.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter p(this);
        p.setBrush(color);
        p.setPen(Qt::NoPen);
        p.drawEllipse(rect());
    }
};

TEST(StatusItem, CustomViewIsFittedIntoTheSquareAndPushedOnlyWhenChanged)
{
    StatusItem item;
    auto* ring = new RingView(Rect(0, 0, 66, 22)); // wide: figure and text
    item.setView(ring);
    EXPECT_TRUE(item.refresh());
    const QImage image = item.currentImage();
    ASSERT_EQ(image.size(), QSize(StatusItem::kIconPixels, StatusItem::kIconPixels));
    // Fitted: 3:1 becomes 64×21 centred, so the corners stay clear and the middle is drawn.
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
    EXPECT_GT(qRed(image.pixel(32, 32)), 200);
    EXPECT_FALSE(item.refresh()); // same picture: nothing pushed
    // The count goes up when a picture is really handed to the tray, so the colour change below
    // must add exactly one.
    const int pushes = item.pushCount();
    ring->color = Qt::blue;
    EXPECT_TRUE(item.refresh());
    EXPECT_EQ(item.pushCount(), pushes + 1);
    EXPECT_GT(qBlue(item.currentImage().pixel(32, 32)), 200);
    // With the view gone the item falls back to its button, whose title the next refresh uses.
    delete ring;

    // No custom view: the title, with the full text in the tooltip.
    item.button()->setTitle("42%");
    item.refresh();
    EXPECT_EQ(item.trayIcon()->toolTip(), "42%");
}

TEST(StatusItem, ATipThatChangesDrawsNoPictureAndShowNowShowsBeforeTheLoopRuns)
{
    StatusItem item;
    auto* ring = new RingView(Rect(0, 0, 22, 22));
    item.setView(ring);
    item.showNow();
    EXPECT_TRUE(item.trayIcon()->isVisible());
    // Without this the refresh still waiting would paint after the counts are taken and look as if
    // the tooltip had caused it.
    QCoreApplication::processEvents(); // the refresh the view asked for
    const int paints = ring->paints;
    const int pushes = item.pushCount();
    item.button()->setToolTip(QStringLiteral("Virelle: 3.1 GB used"));
    QCoreApplication::processEvents();
    EXPECT_EQ(item.trayIcon()->toolTip(), QStringLiteral("Virelle: 3.1 GB used"));
    EXPECT_EQ(ring->paints, paints);
    EXPECT_EQ(item.pushCount(), pushes);
    delete ring;
}

TEST(StatusItem, PictureDrawnAtAHigherPixelRatioFillsTheSquare)
{
    StatusItem item;
    // Has 64 pixels a side but, at the ratio of 64/22 given below, measures 22 points, so scaling
    // by points and scaling by pixels give different pictures.
    QImage ring(64, 64, QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is handed on.
        QPainter p(&ring);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(1, 1, 62, 62));
    }
    // 64 pixels for a 22-point figure, as a tray picture is handed over.
    item.button()->setImage(Image::fromQImage(ring, 64.0 / 22.0));
    item.refresh();
    const QImage image = item.currentImage();
    ASSERT_EQ(image.size(), QSize(StatusItem::kIconPixels, StatusItem::kIconPixels));
    // The circle spans 1 to 63, so row 60 in the middle column is just inside it; a figure only 22
    // pixels high and centred would end near row 43 and leave this pixel clear.
    EXPECT_GT(qAlpha(image.pixel(32, 60)), 200) << "the figure shrank to its point size";
    EXPECT_GT(qAlpha(image.pixel(60, 32)), 200);
    // The small icon must be filled too: the circle's lower edge falls at about 63 × 22/64 = 21.7,
    // so row 20 is still covered.
    const QImage small = item.trayIcon()->icon().pixmap(QSize(22, 22), 1.0).toImage();
    EXPECT_GT(qAlpha(small.pixel(11, 20)), 200);
}

TEST(StatusItem, ClicksGoToActionOrMenu)
{
    StatusItem item;
    int primary = 0, secondary = 0;
    item.button()->setAction([&](QObject*) { ++primary; });
    item.button()->setSecondaryAction([&](QObject*) { ++secondary; });
    item.simulateClick(QSystemTrayIcon::Trigger);
    item.simulateClick(QSystemTrayIcon::Context);
    EXPECT_EQ(primary, 1);
    EXPECT_EQ(secondary, 1);
    Menu menu;
    menu.addItemWithTitle("Quit", [](QObject*) {});
    item.setMenu(&menu);
    item.simulateClick(QSystemTrayIcon::Context); // the tray shows the menu instead
    EXPECT_EQ(secondary, 1);
    EXPECT_NE(item.trayIcon()->contextMenu(), nullptr);
    // Frame: the click position when the tray gives no geometry.
    const Rect f = item.frame();
    EXPECT_TRUE(f.containsPoint(Screen::mouseLocation()));
}

TEST(TextView, LinkClicksGoToTheDelegate)
{
    // Declared before the window, so it outlives the text view that is given a pointer to it.
    struct Delegate : TextViewDelegate {
        QList<QUrl> links;
        bool handle = true;
        bool clickedOnLink(TextView&, const QUrl& link, int) override
        {
            links << link;
            return handle;
        }
    } d;
    Window window(Rect(0, 0, 300, 100), WindowStyleMaskBorderless);
    auto* text = new TextView(Rect(0, 0, 300, 100));
    window.contentView()->addSubview(text);
    window.orderFront();
    MutableAttributedString s("Read the privacy policy here.");
    TextAttributes link;
    link.link = QUrl("https://example.org/privacy");
    // Start 9 and length 14 cover "privacy policy"; character 12, used below, is the "v" of
    // "privacy".
    s.addAttributes(link, {9, 14});
    text->setAttributedString(s);
    text->setDelegate(&d);
    const Rect glyph = text->boundingRectForCharacter(12);
    ASSERT_FALSE(glyph.isEmpty());
    ASSERT_TRUE(text->linkAtPoint(glyph.center()));
    EXPECT_FALSE(text->linkAtPoint(Point(1, 1)));
    // QTest expects Qt's widget coordinates, so the point found in the view's own system is
    // converted first.
    const QPoint at = text->toQtLocal(glyph.center()).toPoint();
    QTest::mouseClick(text, Qt::LeftButton, {}, at);
    ASSERT_EQ(d.links.size(), 1);
    EXPECT_EQ(d.links[0], QUrl("https://example.org/privacy"));
    // Press on the link, release elsewhere: no click.
    QTest::mousePress(text, Qt::LeftButton, {}, at);
    QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(290, 90));
    EXPECT_EQ(d.links.size(), 1);
}

TEST(Popover, OpensBeyondTheEdgeOfItsRect)
{
    Window window(Rect(300, 300, 400, 300), WindowStyleMaskBorderless);
    auto* anchor = new View(Rect(100, 100, 40, 20));
    window.contentView()->addSubview(anchor);
    window.orderFront();
    Popover popover;
    popover.setContentView(new View(Rect(0, 0, 120, 80)));
    popover.setContentSize(Size(120, 80));
    popover.show(anchor->bounds(), anchor, RectEdge::MinY);
    ASSERT_TRUE(popover.isShown());
    // The window stands at (300, 300) and the anchor at (100, 100) inside it, so the target is 40
    // by 20 at (400, 400). The popover's top must then lie at y 400 and its middle at x 420.
    const Rect target = anchor->convertRectToScreen(anchor->bounds());
    const Rect f = popover.window()->frame();
    EXPECT_DOUBLE_EQ(f.maxY(), target.minY()); // just below (y up)
    EXPECT_DOUBLE_EQ(f.midX(), target.midX());
    popover.close();
    EXPECT_FALSE(popover.isShown());
}

TEST(TouchBar, ItemsComeFromTheProvider)
{
    TouchBar bar;
    bar.setDefaultItemIdentifiers({"ok", "cancel"});
    int made = 0;
    bar.setItemProvider([&](const QString& id) -> std::shared_ptr<TouchBarItem> {
        // Counts calls to show that items are made on demand and kept: two lookups of "ok" leave
        // it at 1, and "cancel", though listed, has not been made. A null result reaches the
        // caller as no item.
        ++made;
        if (id == "unknown")
            return nullptr;
        return std::make_shared<TouchBarItem>(TouchBarItem{id, id.toUpper(), {}});
    });
    ASSERT_TRUE(bar.itemForIdentifier("ok"));
    EXPECT_EQ(bar.itemForIdentifier("ok")->title, "OK");
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(bar.itemForIdentifier("unknown"));
}

} // namespace
