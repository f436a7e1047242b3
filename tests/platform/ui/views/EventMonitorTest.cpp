/*
 * Checks that local event monitors see matching events ahead of the views, can consume them, and
 * stop when removed. The fixture shows a root with a focused KeyView, whose key count tells
 * whether an event got past the monitor. Events are sent to the window handle rather than to a
 * widget, so that they take the path on which the monitor filters.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/ui/views/EventMonitor.h"
#include "platform/ui/views/View.h"

using namespace ui;

namespace {

struct KeyView : View {
    using View::View;
    int downs = 0;
    void keyDown(const Event&) override { ++downs; }
};

// Key events sent to a window go to its focus widget, so the target needs a focus policy and must
// take focus once the root is exposed and activated.
class MonitorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = std::make_unique<View>(Rect(0, 0, 100, 100));
        target = new KeyView(Rect(0, 0, 100, 100));
        target->setFocusPolicy(Qt::StrongFocus);
        root->addSubview(target);
        root->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root.get()));
        root->activateWindow();
        target->setFocus();
        QApplication::processEvents();
    }
    std::unique_ptr<View> root;
    KeyView* target = nullptr;
};

TEST_F(MonitorFixture, SeesEachEventOnceAndCanConsumeIt)
{
    int seen = 0;
    bool consume = false;
    auto token = EventMonitor::addLocalMonitor(eventMaskFor(EventType::KeyDown), [&](const Event& e) -> const Event* {
        ++seen;
        EXPECT_EQ(e.keyCode(), keycode::Escape);
        // Returning null consumes the event; returning the event lets it travel on to the view.
        return consume ? nullptr : &e;
    });
    QTest::keyClick(root->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(seen, 1) << "one filter at the window: once, although the event passes through widgets";
    EXPECT_EQ(target->downs, 1);
    consume = true;
    QTest::keyClick(root->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(target->downs, 1) << "consumed events do not reach the view";
    EventMonitor::removeMonitor(token);
    QTest::keyClick(root->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(target->downs, 2);
}

TEST_F(MonitorFixture, MaskFiltersAndDroppedTokensRemoveTheMonitor)
{
    int mouse = 0;
    auto token = EventMonitor::addLocalMonitor(EventMaskMouseDown, [&](const Event& e) -> const Event* {
        ++mouse;
        EXPECT_EQ(e.type(), EventType::LeftMouseDown);
        return &e;
    });
    // Taken after the monitor was added, so it includes that monitor and must fall by exactly one.
    const int before = EventMonitor::monitorCount();
    QTest::keyClick(root->windowHandle(), Qt::Key_A);
    QTest::mouseClick(root->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(mouse, 1);
    // Releasing the token is enough to end the monitoring, with no call to removeMonitor.
    token.reset();
    EXPECT_EQ(EventMonitor::monitorCount(), before - 1);
    QTest::mouseClick(root->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(mouse, 1);
}

} // namespace
