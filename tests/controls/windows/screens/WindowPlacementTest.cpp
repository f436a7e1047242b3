/*
 * Checks where windows land on a desktop with two screens and when they are left alone. The
 * fixture reads the screens before each test, and expected positions are computed from each
 * screen's visible frame, so no desktop coordinates are fixed in the tests. Placement through
 * WindowPlacement depends on whether the window is already showing and on which screen, and so
 * several tests repeat the same call in a different state.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <memory>

#include "controls/buttons/DrawingExtensions.h"
#include "controls/windows/WindowPlacement.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/app/WindowController.h"

using namespace controls;

namespace {

struct WindowPlacementTest : ::testing::Test {
    void SetUp() override
    {
        screens = ui::Screen::screens();
        // The tests index screens[0] and screens[1] directly. A fatal failure here keeps the test
        // body from running.
        ASSERT_EQ(screens.size(), 2) << "run with the two-screen offscreen configuration";
    }
    std::unique_ptr<ui::Window> makeWindow(double w = 400, double h = 300)
    {
        // Borderless, so no title bar adds to the frame and its size is exactly the one asked for.
        return std::make_unique<ui::Window>(ui::Rect(0, 0, w, h), ui::WindowStyleMaskBorderless);
    }
    QList<ui::Screen> screens;
};

// Half of the space left over is added to the screen's own origin, which matters for a screen that
// does not start at zero: a 400 wide window on a visible frame at x 1000, 800 wide, goes to 1000 +
// 400 / 2 = 1200.
ui::Point centredOrigin(const ui::Screen& s, ui::Size size)
{
    const ui::Rect v = s.visibleFrame();
    return ui::Point(v.x() + (v.width() - size.width) / 2, v.y() + (v.height() - size.height) / 2);
}

} // namespace

TEST_F(WindowPlacementTest, CentreAndCustomOriginsOnEachScreen)
{
    for (const ui::Screen& screen : screens) {
        auto w = makeWindow();
        WindowPlacement::positionCenterOnScreen(w.get(), screen);
        EXPECT_EQ(w->frame().origin, centredOrigin(screen, ui::Size(400, 300))) << screen.localizedName().toStdString();
        // Custom positions count from the corner of the given screen's visible frame, not from the
        // corner of the desktop.
        WindowPlacement::positionCustom(w.get(), 0, 0, screen);
        EXPECT_EQ(w->frame().origin, screen.visibleFrame().origin);
        WindowPlacement::positionCustom(w.get(), 30, 40, screen);
        EXPECT_EQ(w->frame().origin, screen.visibleFrame().origin.offsetBy(30, 40));
    }
    // No screen given: the main one.
    auto w = makeWindow();
    WindowPlacement::positionCenterOnScreen(w.get(), std::nullopt);
    EXPECT_EQ(w->frame().origin, centredOrigin(*ui::Screen::mainScreen(), ui::Size(400, 300)));
}

TEST_F(WindowPlacementTest, WindowShowingOnTheTargetScreenStaysPut)
{
    auto w = makeWindow();
    WindowPlacement::positionCustom(w.get(), 10, 10, screens[0]);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const ui::Point before = w->frame().origin;
    // The window is visible and already on this screen, so centring does nothing; asking for the
    // other screen moves it.
    WindowPlacement::positionCenterOnScreen(w.get(), screens[0]);
    EXPECT_EQ(w->frame().origin, before);
    WindowPlacement::positionCenterOnScreen(w.get(), screens[1]);
    EXPECT_EQ(w->frame().origin, centredOrigin(screens[1], ui::Size(400, 300)));
}

TEST_F(WindowPlacementTest, CentredOverAnotherWindowAndPresentedOnce)
{
    auto other = makeWindow(200, 100);
    other->setFrame(ui::Rect(300, 300, 200, 100));
    ui::WindowController controller(new ui::Window(ui::Rect(0, 0, 400, 300), ui::WindowStyleMaskBorderless));
    WindowPlacement::placeInTheCenterOfTheWindow(&controller, other.get());
    // The other window's centre is (300 + 100, 300 + 50) = (400, 350). Taking off half of 400 by
    // 300 gives (200, 200).
    EXPECT_EQ(controller.window()->frame().origin, ui::Point(200, 200));

    int handled = 0;
    WindowPlacement::present(&controller, [&] { ++handled; });
    EXPECT_TRUE(controller.window()->isVisible());
    EXPECT_EQ(handled, 1);
    // The window is already visible, so the handler is not called a second time.
    WindowPlacement::present(&controller, [&] { ++handled; });
    EXPECT_EQ(handled, 1);
}

TEST_F(WindowPlacementTest, ScreenFacts)
{
    EXPECT_TRUE(DrawingExtensions::mainOrFirstScreen().has_value());
    // The results depend on the test screens' scale: the first is an ordinary one, the second a
    // dense one. With no screen given the answer is true.
    EXPECT_FALSE(DrawingExtensions::isRetinaDisplay(screens[0]));
    EXPECT_TRUE(DrawingExtensions::isRetinaDisplay(screens[1]));
    EXPECT_TRUE(DrawingExtensions::isRetinaDisplay(std::nullopt));
}

TEST_F(WindowPlacementTest, PresentedThenCentredOpensCentredAndAShowingOneStaysPut)
{
    // Made on first use at the corner, as a window built from its nib frame would be.
    struct Lazy : ui::WindowController {
        void loadWindow() override
        {
            setWindow(new ui::Window(ui::Rect(0, 0, 400, 300), ui::WindowStyleMaskBorderless));
        }
    } controller;
    const auto main = WindowPlacement::activeScreen();
    ASSERT_TRUE(main);
    // The window must not exist yet, so that present() is what creates it; calling window()
    // earlier would spoil the case.
    ASSERT_FALSE(controller.isWindowLoaded());
    WindowPlacement::present(&controller);
    // The window is already visible here, and a visible window normally keeps its place. One that
    // has only just been presented is the exception and must still be centred.
    WindowPlacement::positionWindowCenterOnActiveScreen(&controller);
    ui::Window* w = controller.window();
    EXPECT_EQ(w->frame().origin, centredOrigin(*main, ui::Size(400, 300))) << "presented but left where it was made";

    // Later, moved by the user and presented again: it keeps its place.
    QTest::qWait(10);
    w->setFrameOrigin(main->visibleFrame().origin.offsetBy(5, 5));
    const ui::Point moved = w->frame().origin;
    WindowPlacement::present(&controller);
    WindowPlacement::positionWindowCenterOnActiveScreen(&controller);
    EXPECT_EQ(w->frame().origin, moved);
}

TEST_F(WindowPlacementTest, FixTitleBarWidensByOnePointAndGoesBack)
{
    auto w = makeWindow();
    WindowPlacement::positionCustom(w.get(), 20, 20, screens[0]);
    w->makeKeyAndOrderFront();
    const ui::Rect before = w->frame();
    std::vector<double> widths;
    QObject::connect(w.get(), &ui::Window::didResize, [&] { widths.push_back(w->frame().size.width); });
    WindowPlacement::fixTitleBar(w.get());
    // For a 400 wide window the recorded widths are 401 and then 400. Both resizes happen inside
    // the call, since the list is checked without waiting.
    EXPECT_EQ(widths, (std::vector<double>{before.size.width + 1, before.size.width}));
    EXPECT_EQ(w->frame(), before);
    // A null window is accepted and must simply not crash.
    WindowPlacement::fixTitleBar(nullptr);
}
