/*
 * Drives two hover-tracking views with hand-made mouse events and checks what they report: hover,
 * press and selection through a delegate, or one callback per hover change. The events carry an
 * empty point, so a release counts as over the view only when the real pointer is there, which
 * needs a shown window. The second view also keeps an event monitor while hovered, and the monitor
 * count has to fall back to its starting value however the hover ends.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QTest>

#include <memory>
#include <vector>

#include "controls/views/NSHoveredView.h"
#include "controls/views/ZTEventAnnouncerView.h"
#include "platform/ui/app/Window.h"

namespace {

// Logs a word per callback from the view's flag at that moment, so the words come out right only
// if the view updates its state before it tells the delegate.
struct Recorder : ZTEventAnnouncerViewDelegate {
    std::vector<std::string> log;
    ZTEventAnnouncerView* view = nullptr;
    void isPressedChanged(ZTEventAnnouncerView& v) override { log.push_back(v.isPressed() ? "pressed" : "released"); }
    void isHoveredChanged(ZTEventAnnouncerView& v) override { log.push_back(v.isHovered() ? "hovered" : "unhovered"); }
    void shouldSelect(ZTEventAnnouncerView&) override { log.push_back("select"); }
};

// Overrides a single callback, which shows that the other two are optional for a delegate.
struct OnlySelect : ZTEventAnnouncerViewDelegate {
    int selects = 0;
    void shouldSelect(ZTEventAnnouncerView&) override { ++selects; }
};

ui::Event mouse(ui::EventType type)
{
    return ui::Event::mouse(type, ui::Point(), 0, 1);
}

} // namespace

TEST(EventAnnouncerViewTest, ReleaseOutsideAnnouncesNoSelectionAndClearsHover)
{
    ZTEventAnnouncerView view(ui::Rect(0, 0, 50, 50));
    auto recorder = std::make_shared<Recorder>();
    view.setDelegate(recorder);
    view.mouseEntered(mouse(ui::EventType::MouseEntered));
    view.mouseDown(mouse(ui::EventType::LeftMouseDown));
    // Dragging adds no entry. The release then ends the press first and drops the hover after it.
    view.mouseDragged(mouse(ui::EventType::LeftMouseDragged));
    view.mouseUp(mouse(ui::EventType::LeftMouseUp));
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"hovered", "pressed", "released", "unhovered"}));
    // A release without a press before it stays silent, so the log keeps its four entries.
    view.mouseUp(mouse(ui::EventType::LeftMouseUp));
    EXPECT_EQ(recorder->log.size(), 4u);
}

TEST(EventAnnouncerViewTest, ReleaseOverTheViewSelects)
{
    ui::Window window(ui::Rect(100, 100, 200, 200), ui::WindowStyleMaskBorderless);
    auto* content = new ui::View(ui::Rect(0, 0, 200, 200));
    window.setContentView(content);
    auto* view = new ZTEventAnnouncerView(ui::Rect(50, 50, 100, 100));
    content->addSubview(view);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The centre of the 100 by 100 view. Some platforms ignore this call, hence the check and skip
    // below.
    QCursor::setPos(view->mapToGlobal(QPoint(50, 50)));
    if (!view->isMouseOverView())
        GTEST_SKIP() << "the platform cannot place the pointer";
    auto only = std::make_shared<OnlySelect>();
    view->setDelegate(only);
    view->mouseDown(mouse(ui::EventType::LeftMouseDown));
    view->mouseUp(mouse(ui::EventType::LeftMouseUp));
    EXPECT_EQ(only->selects, 1);
}

TEST(EventAnnouncerViewTest, PressEndsWhenTheViewLeavesItsWindow)
{
    ui::Window window;
    auto* content = new ui::View(ui::Rect(0, 0, 200, 200));
    window.setContentView(content);
    auto* view = new ZTEventAnnouncerView(ui::Rect(0, 0, 50, 50));
    content->addSubview(view);
    view->mouseDown(mouse(ui::EventType::LeftMouseDown));
    EXPECT_TRUE(view->isPressed());
    // Detaching the view leaves it to the test, which deletes it at the end.
    view->removeFromSuperview();
    view->viewDidMoveToWindow();
    EXPECT_FALSE(view->isPressed());
    delete view;
}

TEST(HoveredViewTest, MonitorLivesWhileHoveredAndNeverOutlivesTheView)
{
    // The count is shared by all views, so the test compares against this start value instead of
    // zero.
    const int baseline = ui::EventMonitor::monitorCount();
    auto view = std::make_unique<NSHoveredView>(ui::Rect(0, 0, 50, 50));
    std::vector<bool> told;
    view->onHoveredValueChanged = [&](bool h) { told.push_back(h); };
    view->mouseEntered(mouse(ui::EventType::MouseEntered));
    EXPECT_TRUE(view->isHovered());
    EXPECT_TRUE(view->hasEventsMonitor());
    EXPECT_EQ(ui::EventMonitor::monitorCount(), baseline + 1);
    view->mouseExited(mouse(ui::EventType::MouseExited));
    // The second exit changes no state, so the callback has run just twice: true, then false.
    view->mouseExited(mouse(ui::EventType::MouseExited));
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_EQ(ui::EventMonitor::monitorCount(), baseline);

    view->mouseEntered(mouse(ui::EventType::MouseEntered));
    EXPECT_EQ(ui::EventMonitor::monitorCount(), baseline + 1);
    // Destroyed while still hovered, with no exit event, the view has to remove its monitor
    // itself.
    view.reset();
    EXPECT_EQ(ui::EventMonitor::monitorCount(), baseline);
}

TEST(HoveredViewTest, HidingReevaluatesWhenAsked)
{
    NSHoveredView view(ui::Rect(0, 0, 50, 50));
    view.mouseEntered(mouse(ui::EventType::MouseEntered));
    view.setResetHoverOnHiding(true);
    view.setHidden(true);
    EXPECT_FALSE(view.isHovered());
}
