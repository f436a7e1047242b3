/*
 * Sends key clicks to a shown widget and counts who receives them, the handler's listener or the
 * widget behind it. An active handler holds one event monitor for its mask, and the listener's
 * return value decides whether an event travels on. The handler does not keep its listener alive,
 * and with none left it lets events pass and switches itself off. Monitor counts are compared with
 * a baseline from SetUp, so monitors that already exist do not disturb the result.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "controls/buttons/ZTEventHandlerImpl.h"

namespace {

// The end of an event's path: a key is counted here only if no monitor has swallowed it.
class KeyCounter : public QWidget {
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

class Listener : public ZTEventHandlerListener {
public:
    explicit Listener(bool pass) : pass(pass) {}
    const ui::Event* handleEvent(const ui::Event& event) override
    {
        ++calls;
        // Returning the event passes it on; null consumes it.
        return pass ? &event : nullptr;
    }
    bool pass;
    int calls = 0;
};

struct Fixture : ::testing::Test {
    void SetUp() override
    {
        widget.resize(100, 100);
        widget.show();
        // The click needs a native window, and windowHandle() is null until there is one. A failed
        // assertion here skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        baseline = ui::EventMonitor::monitorCount();
    }
    // Goes to the window rather than the widget, so that Qt dispatches the key as it would a typed
    // one.
    void press() { QTest::keyClick(widget.windowHandle(), Qt::Key_A); }
    KeyCounter widget;
    int baseline = 0;
};

using EventHandlerTest = Fixture;

} // namespace

TEST_F(EventHandlerTest, ListenerDecidesWhetherAnEventGoesOn)
{
    auto handler = ZTEventHandlerImpl::make(ui::eventMaskFor(ui::EventType::KeyDown));
    auto passing = std::make_shared<Listener>(true);
    handler->setListener(passing);
    handler->activate();
    press();
    // A click is a press and a release, but the mask holds only KeyDown, so one call is expected.
    EXPECT_EQ(passing->calls, 1);
    EXPECT_EQ(widget.keys, 1);

    auto dropping = std::make_shared<Listener>(false);
    // Replaces the listener while the handler is active; no new activation is needed.
    handler->setListener(dropping);
    press();
    EXPECT_EQ(dropping->calls, 1);
    EXPECT_EQ(widget.keys, 1);

    handler->deactivate();
    press();
    EXPECT_EQ(dropping->calls, 1);
    EXPECT_EQ(widget.keys, 2);
    EXPECT_EQ(ui::EventMonitor::monitorCount(), baseline);
}

TEST_F(EventHandlerTest, GoneListenerStopsConsumingAndRemovesTheMonitor)
{
    auto handler = ZTEventHandlerImpl::make(ui::eventMaskFor(ui::EventType::KeyDown));
    {
        auto listener = std::make_shared<Listener>(false);
        handler->setListener(listener);
        handler->activate();
        press();
        EXPECT_EQ(widget.keys, 0);
    }
    // The block held the last reference to the listener. This press must reach the widget, and
    // afterwards the handler has dropped its monitor without a deactivate call.
    press();
    EXPECT_EQ(widget.keys, 1);
    EXPECT_FALSE(handler->isActive());
    EXPECT_EQ(ui::EventMonitor::monitorCount(), baseline);

    // Never given a listener: nothing is swallowed either.
    auto bare = ZTEventHandlerImpl::make(ui::eventMaskFor(ui::EventType::KeyDown));
    bare->activate();
    press();
    EXPECT_EQ(widget.keys, 2);
    EXPECT_FALSE(bare->isActive());
}

TEST_F(EventHandlerTest, SecondActivationKeepsOneMonitorAndDeactivateIsHarmless)
{
    auto handler = ZTEventHandlerImpl::make(ui::eventMaskFor(ui::EventType::KeyDown));
    auto listener = std::make_shared<Listener>(true);
    handler->setListener(listener);
    // Deactivating before any activation does nothing.
    handler->deactivate();
    EXPECT_FALSE(handler->isActive());
    handler->activate();
    handler->activate();
    // A second monitor would call the listener twice for one key.
    EXPECT_EQ(ui::EventMonitor::monitorCount(), baseline + 1);
    press();
    EXPECT_EQ(listener->calls, 1);
    handler->deactivate();
    EXPECT_EQ(ui::EventMonitor::monitorCount(), baseline);
    // A deactivated handler can be activated again and keeps its listener.
    handler->activate();
    EXPECT_TRUE(handler->isActive());
    handler->deactivate();
}

TEST_F(EventHandlerTest, HandlerLetGoWithoutDeactivateRemovesItsMonitor)
{
    // A dropping listener that outlives the handler would expose a leftover monitor, since the key
    // would then be missing from the widget.
    auto listener = std::make_shared<Listener>(false);
    {
        auto handler = ZTEventHandlerImpl::make(ui::eventMaskFor(ui::EventType::KeyDown));
        handler->setListener(listener);
        handler->activate();
    }
    EXPECT_EQ(ui::EventMonitor::monitorCount(), baseline);
    press();
    EXPECT_EQ(listener->calls, 0);
    EXPECT_EQ(widget.keys, 1);
}

TEST_F(EventHandlerTest, OtherEventTypesAreNotSeen)
{
    auto handler = ZTEventHandlerImpl::make(ui::eventMaskFor(ui::EventType::LeftMouseDown));
    // This listener would swallow the key if the mask were ignored, so a count of 1 in the widget
    // shows the filter works.
    auto listener = std::make_shared<Listener>(false);
    handler->setListener(listener);
    handler->activate();
    press();
    EXPECT_EQ(listener->calls, 0);
    EXPECT_EQ(widget.keys, 1);
}
