/*
 * Checks code that reacts to outside state: a manager that stops and resumes a layer with its
 * window's visibility, an observer that runs handlers on appearance changes, and a helper that
 * runs a block under the app's appearance. Visibility, time and appearance come from process-wide
 * test overrides, which have to be undone so that later tests don't inherit them. In the occlusion
 * tests a flag answers the visibility question, and a posted change makes the manager ask it
 * again.
 */
#include <gtest/gtest.h>

#include "controls/fx/AppearanceBridging.h"
#include "controls/fx/AppearanceObserver.h"
#include "controls/fx/WindowOcclusion.h"
#include "controls/fx/ZTAnimatableViewOcclusionManager.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/layers/AnimationClock.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/views/View.h"

namespace {

class OcclusionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::AnimationClock::shared().setManual(true);
        ui::AnimationClock::shared().setTime(10);
        // The lambda reads the flag through the fixture each time it is called, so it must be
        // cleared in TearDown before the fixture is destroyed.
        WindowOcclusion::setVisibilityOverrideForTesting([this](const ui::Window*) { return visible; });
    }
    void TearDown() override
    {
        WindowOcclusion::setVisibilityOverrideForTesting({});
        // The switch is static and one test turns it on without turning it off, so it is reset
        // here for all of them.
        ZTAnimatableViewOcclusionManager::setDisableAllRepeatedAnimations(false);
        ui::AnimationClock::shared().setManual(false);
    }
    void setVisible(bool on)
    {
        // The flag changes before the post, so a manager that reacts to the post already reads the
        // new visibility.
        visible = on;
        WindowOcclusion::postChange(&window);
    }
    // Gives the current media time in the layer's own time, which stands still while the layer's
    // speed is 0.
    double layerTime() const { return layer->convertTime(ui::currentMediaTime(), nullptr); }

    bool visible = true;
    ui::Window window{ui::Rect(0, 0, 100, 100)};
    ui::Layer::Ptr layer = ui::Layer::create();
};

} // namespace

TEST_F(OcclusionTest, PausedLayerResumesInPhase)
{
    ZTAnimatableViewOcclusionManager manager([this] { return layer.get(); });
    manager.viewDidMoveToWindow(&window);
    EXPECT_EQ(layer->speed(), 1);
    setVisible(false);
    EXPECT_EQ(layer->speed(), 0);
    const double paused = layerTime();
    // Updating again while hidden changes nothing.
    manager.updateCurrentState();
    EXPECT_DOUBLE_EQ(layer->timeOffset(), paused);

    // Five seconds pass without reaching the stopped layer. Resuming has to make up for that gap,
    // so that the layer goes on from the paused time instead of jumping 5 ahead.
    ui::AnimationClock::shared().advance(5);
    EXPECT_DOUBLE_EQ(layerTime(), paused);
    setVisible(true);
    EXPECT_EQ(layer->speed(), 1);
    EXPECT_NEAR(layerTime(), paused, 1e-9);
    // An update on a layer that already runs must not shift the begin time a second time, or the
    // animation would jump.
    const double begin = layer->beginTime();
    manager.updateCurrentState();
    EXPECT_DOUBLE_EQ(layer->beginTime(), begin);
}

TEST_F(OcclusionTest, SwitchKeepsLayersStoppedAndNoLayerMeansNothing)
{
    ZTAnimatableViewOcclusionManager::setDisableAllRepeatedAnimations(true);
    ZTAnimatableViewOcclusionManager manager([this] { return layer.get(); });
    manager.viewDidMoveToWindow(&window);
    EXPECT_EQ(layer->speed(), 0);

    // The provider may return null. There is nothing to compare here: the calls only have to get
    // through without a layer.
    ZTAnimatableViewOcclusionManager empty([] { return static_cast<ui::Layer*>(nullptr); });
    empty.viewDidMoveToWindow(&window);
    empty.updateCurrentState();
}

TEST_F(OcclusionTest, GoneManagerHearsNothingAndNoWindowLeavesTheClock)
{
    {
        ZTAnimatableViewOcclusionManager manager([this] { return layer.get(); });
        manager.viewDidMoveToWindow(&window);
        // Leaving the window ends the observation, so the hide posted below doesn't reach the
        // manager and the speed stays 1.
        manager.viewDidMoveToWindow(nullptr);
        EXPECT_FALSE(manager.isObserving());
        setVisible(false);
        EXPECT_EQ(layer->speed(), 1);
        // The window is hidden at this point, so attaching stops the layer at once. The manager is
        // then destroyed at the end of the scope, with the layer still at speed 0.
        manager.viewDidMoveToWindow(&window);
    }
    setVisible(true);
    setVisible(false);
    EXPECT_EQ(layer->speed(), 0); // stopped by the last update before the manager went
}

TEST(AppearanceObserverTest, HandlersRunOnChangeAndTheLaterOfOneNameWins)
{
    ui::Appearance::setOverrideForTesting(ui::Appearance::aqua());
    ui::View view;
    AppearanceObserver observer(&view);
    int first = 0, second = 0;
    observer.addApearanceUpdateHandlerFor(QStringLiteral("h"), [&] { ++first; });
    // The second handler takes the place of the first under the same name, so one change raises
    // only the second counter.
    observer.addApearanceUpdateHandlerFor(QStringLiteral("h"), [&] { ++second; });
    ui::Appearance::setOverrideForTesting(ui::Appearance::darkAqua());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // A change of a key path unrelated to appearance must not run the handlers.
    observer.observeValueForKeyPath(QStringLiteral("frame"));
    EXPECT_EQ(second, 1);
    // From here on the observer is detached, and the switch back to aqua leaves the counter at 1.
    observer.onDeinitParentController();
    ui::Appearance::setOverrideForTesting(ui::Appearance::aqua());
    EXPECT_EQ(second, 1);
    ui::Appearance::setOverrideForTesting(std::nullopt);
}

TEST(AppearanceObserverTest, ViewAlreadyGoneRegistersNothing)
{
    auto* view = new ui::View;
    // The guard turns null when the view is deleted, so the observer is built with a null view and
    // the detach call has nothing to undo.
    QPointer<ui::View> guard(view);
    delete view;
    AppearanceObserver observer(guard.data());
    observer.onDeinitParentController();
    EXPECT_EQ(observer.view(), nullptr);
}

TEST(AppearanceBridgingTest, RestoresThePreviousDrawingAppearance)
{
    ui::Appearance::setOverrideForTesting(ui::Appearance::darkAqua());
    // Starting with no drawing appearance makes the restore visible: the block sees darkAqua, and
    // afterwards the value is empty again.
    ui::Appearance::setCurrentDrawingAppearance(std::nullopt);
    std::optional<ui::Appearance> inside;
    AppearanceBridging::bridgedWithAppAppearance([&] { inside = ui::Appearance::currentDrawingAppearance(); });
    EXPECT_EQ(inside, ui::Appearance::darkAqua());
    EXPECT_FALSE(ui::Appearance::currentDrawingAppearance().has_value());
    ui::Appearance::setOverrideForTesting(std::nullopt);
}
