/*
 * Checks windows against the real window system: their geometry, who holds the keyboard, how they
 * close, sheets, modal sessions, window flags, and loading through a controller. Activation
 * arrives through the event loop, so those tests wait for a state instead of expecting it straight
 * after the call. Modal runs block, so the code that ends them is queued on a timer beforehand.
 * Changes to the shared application, notification centre and nib registry are undone at the end of
 * the tests that make them, as other tests use the same objects.
 */
#include <gtest/gtest.h>

#include "platform/core/NotificationCenter.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/NibRegistry.h"
#include "platform/ui/app/Panel.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/app/WindowController.h"
#include "platform/ui/app/WindowDelegate.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/views/View.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

using namespace ui;

TEST(Window, FrameIsYUpInGlobalCoordinates)
{
    // Reaches from y 200 up to 350, which is the number taken from the screen's top below.
    Window w(Rect(100, 200, 300, 150), WindowStyleMaskBorderless);
    const Rect f = w.frame();
    EXPECT_EQ(f, Rect(100, 200, 300, 150));
    const Rect screen = Screen::mainScreen()->frame();
    // y up: the Qt top edge is the screen height minus the frame's top.
    EXPECT_EQ(w.geometry().top(), int(screen.maxY() - 350));
    w.setFrameTopLeftPoint(Point(10, screen.maxY() - 20));
    EXPECT_EQ(w.geometry().topLeft(), QPoint(10, 20));
    EXPECT_EQ(w.contentView()->frame(), Rect(0, 0, 300, 150));
    // Keeping the top-left corner means moving the y-up origin: with the height going from 150 to
    // 100, the bottom edge has to rise by 50.
    w.setContentSize(Size(320, 100));
    EXPECT_EQ(w.contentView()->frame().size, Size(320, 100));
    EXPECT_EQ(w.geometry().topLeft(), QPoint(10, 20)); // top-left kept
}

TEST(Window, KeyNoticesFollowActivation)
{
    Window a(Rect(0, 0, 200, 100));
    Window b(Rect(300, 0, 200, 100));
    QStringList notices;
    auto& center = platform::NotificationCenter::defaultCenter();
    // Both observers name window a as the sender, so the notices b sends on becoming key stay out
    // of the list.
    auto t1 = center.addObserver(WindowDidBecomeKeyNotification, &a, [&](const auto&) { notices << "a key"; });
    auto t2 = center.addObserver(WindowDidResignKeyNotification, &a, [&](const auto&) { notices << "a resign"; });
    a.makeKeyAndOrderFront();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.isKeyWindow(); }));
    EXPECT_EQ(Application::shared().keyWindow(), &a);
    EXPECT_TRUE(a.isMainWindow());
    b.makeKeyAndOrderFront();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.isKeyWindow(); }));
    EXPECT_FALSE(a.isKeyWindow());
    EXPECT_EQ(notices, (QStringList{"a key", "a resign"}));
    center.removeObserver(t1);
    center.removeObserver(t2);
}

TEST(Window, TheKeyWindowGoingAwayHandsTheKeyboardToTheNewestOtherWindow)
{
    Window older(Rect(0, 0, 200, 100));
    Window tip(Rect(0, 300, 100, 30));
    Window panel(Rect(300, 0, 200, 100));
    Window settings(Rect(600, 0, 200, 100));
    // The tip is shown after the panel and would be next in line by age; its role is what rules it
    // out.
    tip.setWindowRole(WindowRole::Tooltip);
    older.orderFront();
    panel.orderFront();
    tip.orderFront();
    settings.makeKeyAndOrderFront();
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings.isKeyWindow(); }));
    settings.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.isKeyWindow(); })) << "the newest window other than a tool tip";

    // A window that was not key leaves the key window alone.
    older.orderOut();
    // Gives a wrong hand-over time to happen before the check.
    QTest::qWait(50);
    EXPECT_TRUE(panel.isKeyWindow());
}

TEST(Window, AWindowHiddenForAWhileGivesBackItsNativeWindowAndMakesItAgainWhenShown)
{
    Window keeps(Rect(0, 0, 200, 100));
    Window releases(Rect(300, 0, 200, 100));
    Window reopened(Rect(600, 0, 200, 100));
    // Of the three windows, "keeps" never asks for this and "reopened" is shown again in time, so
    // "releases" is the one that must lose its native window.
    releases.setReleasesNativeWindowWhenHidden(true);
    reopened.setReleasesNativeWindowWhenHidden(true);
    Rect shownFrame;
    for (Window* w : {&keeps, &releases, &reopened}) {
        w->orderFront();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // Noted while the window is on the screen, to compare with where it returns after being
        // made again.
        if (w == &releases)
            shownFrame = w->frame();
        w->orderOut();
    }
    // Shown again before the delay ends: the window it has is kept.
    QTest::qWait(500);
    reopened.orderFront();
    // Qt sets this attribute while a widget has its native window, so waiting for it to clear
    // waits for the release.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !releases.testAttribute(Qt::WA_WState_Created); }, 5000));
    EXPECT_TRUE(keeps.testAttribute(Qt::WA_WState_Created));
    EXPECT_TRUE(reopened.testAttribute(Qt::WA_WState_Created));
    EXPECT_NE(reopened.windowHandle(), nullptr);
    EXPECT_EQ(releases.windowHandle(), nullptr);

    // The next show makes a window again, where it was, with its content drawn.
    releases.orderFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&releases));
    EXPECT_EQ(releases.frame(), shownFrame);
    EXPECT_EQ(releases.grab().size(), QSize(200, 100));
}

TEST(Window, StyleAndLevelMapToFlags)
{
    Window w(Rect(0, 0, 100, 100), WindowStyleMaskBorderless);
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    w.setLevel(WindowLevel::Floating);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    w.orderFront();
    // Qt hides a visible window when its flags change, so setLevel() has to show it again; that is
    // why the window is ordered front first.
    w.setLevel(WindowLevel::Normal);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.isVisible()); // shown again after the flag change
    w.setStyleMask(WindowStyleMaskTitled | WindowStyleMaskClosable);
    EXPECT_FALSE(w.windowFlags() & Qt::FramelessWindowHint);
    w.setOpaque(false);
    EXPECT_TRUE(w.testAttribute(Qt::WA_TranslucentBackground));
}

// Counts the question and the closing separately, which tells a refused close (asked goes up
// alone) from one that went through.
struct CloseDelegate : WindowDelegate {
    bool allow = false;
    int asked = 0, willClose = 0;
    bool windowShouldClose(Window&) override
    {
        ++asked;
        return allow;
    }
    void windowWillClose(Window&) override { ++willClose; }
};

TEST(Window, PerformCloseAsksDelegateAndCloseDoesNot)
{
    Window w;
    CloseDelegate d;
    w.setDelegate(&d);
    int notices = 0;
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        WindowWillCloseNotification, &w, [&](const platform::Notification&) { ++notices; });
    w.makeKeyAndOrderFront();
    w.performClose();
    EXPECT_EQ(d.asked, 1);
    EXPECT_TRUE(w.isVisible());
    // Called through the base class, this is QWidget's own close(), which sends a close event
    // instead of going through Window::close().
    QWidget& asWidget = w;
    asWidget.close(); // from outside: asks as well
    EXPECT_EQ(d.asked, 2);
    EXPECT_TRUE(w.isVisible());
    d.allow = true;
    w.performClose();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(d.willClose, 1);
    EXPECT_EQ(notices, 1);
    w.orderFront();
    // Skips the question, so asked stays at the 3 reached by two refusals and one approval, while
    // the closing notice is still posted a second time.
    w.close(); // no question asked
    EXPECT_EQ(d.asked, 3);
    EXPECT_EQ(notices, 2);
    platform::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST(Window, SheetAnswersItsCompletionAndQueuesTheNext)
{
    Window parent(Rect(100, 100, 400, 300));
    parent.makeKeyAndOrderFront();
    Window first(Rect(0, 0, 200, 100));
    Window second(Rect(0, 0, 200, 80));
    QList<int> responses;
    parent.beginSheet(&first, [&](int r) { responses << r; });
    // Adds one to its answer so that the list shows which of the two completions ran.
    parent.beginSheet(&second, [&](int r) { responses << r + 1; });
    EXPECT_EQ(parent.attachedSheet(), &first);
    EXPECT_EQ(first.sheetParent(), &parent);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first.windowModality(), Qt::WindowModal);
    EXPECT_FALSE(second.isVisible());
    // Centred at the parent's top edge.
    const Rect pf = parent.contentRectForFrameRect(parent.frame());
    EXPECT_DOUBLE_EQ(first.frame().maxY(), pf.maxY());
    EXPECT_DOUBLE_EQ(first.frame().midX(), pf.midX());

    parent.endSheet(&first, ModalResponse::FirstButton + 1);
    // The first completion stores the code as given, so 1001 is FirstButton plus one; the second
    // sheet has not answered yet.
    EXPECT_EQ(responses, QList<int>{1001});
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(first.sheetParent(), nullptr);
    EXPECT_EQ(parent.attachedSheet(), &second);
    EXPECT_TRUE(second.isVisible());

    // A sheet closed without ending still answers (Abort) and frees the parent.
    second.close();
    EXPECT_EQ(responses, (QList<int>{1001, ModalResponse::Abort + 1}));
    EXPECT_EQ(parent.attachedSheet(), nullptr);
}

TEST(Application, ModalSessionReturnsTheStopCode)
{
    Window modal(Rect(0, 0, 200, 100));
    // Queued before the call below blocks, so it fires inside the modal loop and ends it.
    QTimer::singleShot(0, [] { Application::shared().stopModalWithCode(ModalResponse::OK); });
    EXPECT_EQ(Application::shared().runModalForWindow(&modal), ModalResponse::OK);
    EXPECT_EQ(Application::shared().modalWindow(), nullptr);
    EXPECT_NE(modal.windowModality(), Qt::ApplicationModal);

    // Closing the window ends the session instead of leaving it waiting.
    QTimer::singleShot(0, [&] { modal.close(); });
    EXPECT_EQ(Application::shared().runModalForWindow(&modal), ModalResponse::Abort);

    // stopModal outside any session does nothing.
    Application::shared().stopModal();
}

TEST(Application, AModalWindowStandsAboveTheFloatingOnesWhileItRuns)
{
    Window modal(Rect(0, 0, 200, 100));
    Window panel(Rect(300, 0, 200, 100));
    panel.setLevel(WindowLevel::Floating);
    bool onTop = false;
    QTimer::singleShot(0, [&] {
        // Read while the session runs, because both the level and the flag must be back to normal
        // afterwards.
        onTop = modal.level() == WindowLevel::ModalPanel && (modal.windowFlags() & Qt::WindowStaysOnTopHint);
        panel.orderFront(); // shown meanwhile: the modal one is raised again, which offscreen cannot show
        // Leaves the session running for 20 ms more, so that the reaction to the panel being shown
        // takes place inside it.
        QTimer::singleShot(20, [] { Application::shared().stopModalWithCode(ModalResponse::OK); });
    });
    EXPECT_EQ(Application::shared().runModalForWindow(&modal), ModalResponse::OK);
    EXPECT_TRUE(onTop);
    EXPECT_EQ(modal.level(), WindowLevel::Normal);
    EXPECT_FALSE(modal.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(WindowController, LoadsItsNibOnFirstUse)
{
    // Counts the load callback and holds the button that the nib's loader fills in.
    struct Controller : WindowController {
        using WindowController::WindowController;
        Button* okButton = nullptr; // outlet
        int didLoad = 0;
        void windowDidLoad() override { ++didLoad; }
    };
    NibRegistry::registerNib("TestWindow", [](QObject* owner, std::vector<QObject*>& top) {
        // The cast holds because this nib is loaded with a Controller as its owner.
        auto* c = static_cast<Controller*>(owner);
        auto* w = new Window(Rect(0, 0, 200, 100));
        c->okButton = Button::buttonWithTitle("OK", [](QObject*) {});
        w->contentView()->addSubview(c->okButton);
        c->setWindow(w);
        top.push_back(w);
    });
    Controller c(QStringLiteral("TestWindow"));
    EXPECT_FALSE(c.isWindowLoaded());
    // The first call runs the loader and then windowDidLoad(); the second call below returns the
    // same window and leaves didLoad at 1.
    Window* w = c.window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(c.didLoad, 1);
    ASSERT_NE(c.okButton, nullptr);
    EXPECT_EQ(c.okButton->window(), w);
    EXPECT_EQ(w->windowController(), &c);
    EXPECT_EQ(c.window(), w);
    EXPECT_EQ(c.didLoad, 1);
    EXPECT_FALSE(NibRegistry::loadNib("NoSuchNib", &c));
    NibRegistry::unregisterNib("TestWindow");
}

TEST(Panel, NeverBecomesMain)
{
    Panel p;
    p.setFloatingPanel(true);
    EXPECT_EQ(p.level(), WindowLevel::Floating);
    EXPECT_FALSE(p.canBecomeMainWindow());
    EXPECT_TRUE(p.canBecomeKeyWindow());
}

TEST(Application, AccessoryPolicyMakesToolWindows)
{
    // Made before the policy changes, so the test shows that existing windows are converted too,
    // in both directions.
    Window w(Rect(0, 0, 100, 100));
    Application::shared().setActivationPolicy(ActivationPolicy::Accessory);
    EXPECT_EQ(w.windowType(), Qt::Tool);
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    // Put back because the policy belongs to the shared application.
    Application::shared().setActivationPolicy(ActivationPolicy::Regular);
    EXPECT_EQ(w.windowType(), Qt::Window);
}

// Every window shows the bundle's icon (task bars, window switchers): the application carries it
// from the start, drawn at the sizes desktops ask for.
TEST(Application, EveryWindowCarriesTheBundlesIcon)
{
    // Called for its effect: creating the application is what sets the icon for all windows.
    Application::shared();
    const QIcon bundle = Application::bundleIcon();
    ASSERT_FALSE(bundle.isNull()) << "no AppIcon.svg in the bundle's resources";
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    Window w(Rect(0, 0, 200, 100));
    const QImage shown = w.windowIcon().pixmap(QSize(48, 48)).toImage();
    ASSERT_EQ(shown.size(), QSize(48, 48));
    // Counts the pixels that are more than half opaque; over 768 of the 2304 must be, which an
    // empty or barely drawn icon would miss.
    int drawn = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            drawn += qAlpha(shown.pixel(x, y)) > 128 ? 1 : 0;
    EXPECT_GT(drawn, 48 * 48 / 3) << "the icon is drawn, not an empty square";
}

} // namespace
