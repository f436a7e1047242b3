/*
 * Drives a hover button through its mouse handlers, its accessibility press and its style calls,
 * and reads back its state, its actions and what its appearance object shows. Actions travel
 * through a hand-driven queue, so a test has to drain that queue before it counts them, and time
 * passes on it by explicit advances. The appearance is reached by downcasting what the button
 * returns, or by keeping a raw pointer before handing it over. Two tests change process-wide
 * settings, the system version and the main bundle, and put them back at the end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "controls/buttons/HoverLayerBasedButton.h"
#include "controls/buttons/LegacyButtonAppearance.h"
#include "controls/fx/GlassPillAppearance.h"
#include "platform/core/Bundle.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/ProcessInfo.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/layers/Animation.h"

namespace {

using State = HoverButtonState;

// The queue is declared before the button because members are destroyed in reverse order: the
// button holds a pointer to the queue and must go first.
class HoverLayerBasedButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        button = std::make_unique<HoverLayerBasedButton>(ui::Rect(0, 0, 40, 20));
        button->setActionQueue(&queue);
        // The block captures the fixture, so it counts into the current test's own counter.
        button->setActionBlock([this] { ++actions; });
    }

    platform::dispatch::ManualExecutor queue;
    std::unique_ptr<HoverLayerBasedButton> button;
    int actions = 0;
};

} // namespace

TEST_F(HoverLayerBasedButtonTest, StateFollowsHoverPressAndEnabledFlag)
{
    // The downcast doubles as a check that the fixture's button starts with the legacy appearance.
    // The assertion after it ends the test before a null pointer could be used.
    auto* legacy = dynamic_cast<LegacyButtonAppearance*>(&button->buttonAppearance());
    ASSERT_NE(legacy, nullptr);
    struct Step {
        const char* what;
        std::function<void(HoverLayerBasedButton&)> act;
        State expected;
    };
    // The steps are cumulative: each one starts from the state the step before it left, so their
    // order matters. For example, "drag out" still expects clicked because the press is held, and
    // the release then gives none because the hover had already ended.
    const std::vector<Step> steps = {
        {"enter", [](auto& b) { b.mouseEntered(ui::Event()); }, State::isHovered},
        {"press", [](auto& b) { b.mouseDown(ui::Event()); }, State::clicked},
        {"drag out", [](auto& b) { b.mouseExited(ui::Event()); }, State::clicked},
        {"release outside", [](auto& b) { b.mouseUp(ui::Event()); }, State::none},
        {"enter again", [](auto& b) { b.mouseEntered(ui::Event()); }, State::isHovered},
        {"disable", [](auto& b) { b.setIsEnabled(false); }, State::disabled},
        {"press while disabled", [](auto& b) { b.mouseDown(ui::Event()); }, State::disabled},
        {"enable keeps the hover", [](auto& b) { b.setIsEnabled(true); }, State::isHovered},
        {"hide clears the hover", [](auto& b) { b.setHidden(true); }, State::none},
    };
    for (const Step& step : steps) {
        step.act(*button);
        // The button and its appearance are compared separately, which catches a state change that
        // was computed but not passed on to the drawing side.
        EXPECT_EQ(button->state(), step.expected) << step.what;
        EXPECT_EQ(legacy->currentState(), step.expected) << step.what;
    }
    // The mouse went up outside the button: no action.
    queue.drain();
    EXPECT_EQ(actions, 0);
}

// The order is the point here: a hover that begins before disabling comes back on enabling, as the
// step table above shows, while an enter that arrives during the disabled time is not recorded.
TEST_F(HoverLayerBasedButtonTest, DisabledButtonNeverBecomesHovered)
{
    button->setIsEnabled(false);
    button->mouseEntered(ui::Event());
    EXPECT_FALSE(button->isHovered());
    EXPECT_FALSE(button->isAccessibilityEnabled());
}

TEST_F(HoverLayerBasedButtonTest, PressesWithinTheIntervalAreDropped)
{
    // Both calls happen at the same queue time, so the second falls inside the interval opened by
    // the first and one action runs.
    button->performActionIfPossible();
    button->performActionIfPossible();
    queue.drain();
    EXPECT_EQ(actions, 1);
    // This third press is also too early. Moving on by 0.19 and draining shows that it was
    // discarded and not merely postponed to a later moment within that time.
    button->performActionIfPossible();
    queue.advance(0.19);
    queue.drain();
    EXPECT_EQ(actions, 1);
    // The queue has now advanced 0.19 + 0.02 = 0.21 since the accepted press, which is enough for
    // the next one to count.
    queue.advance(0.02);
    button->performActionIfPossible();
    queue.drain();
    EXPECT_EQ(actions, 2);
}

TEST_F(HoverLayerBasedButtonTest, InvisibleButtonsIgnorePressesButAnswerTheScreenReader)
{
    button->setAlphaValue(0);
    // The press reports success to the screen reader even though no action follows, so the return
    // value says nothing about whether the action ran.
    EXPECT_TRUE(button->accessibilityPerformPress());
    queue.drain();
    EXPECT_EQ(actions, 0);
    // Opacity is restored first so that the second half tests hiding alone.
    button->setAlphaValue(1);
    button->setHidden(true);
    EXPECT_TRUE(button->accessibilityPerformPress());
    queue.drain();
    EXPECT_EQ(actions, 0);
    // A hidden button reports an empty rectangle, leaving the screen reader nothing to outline.
    EXPECT_EQ(button->accessibilityFrame(), ui::Rect());
}

TEST_F(HoverLayerBasedButtonTest, WindowResigningKeyClearsTheHover)
{
    ui::Window window(ui::Rect(0, 0, 100, 100));
    window.contentView()->addSubview(button.get());
    // The observer becomes valid by joining a window and invalid again on removal, so its life
    // follows the button's place in the view tree.
    ASSERT_TRUE(button->keyWindowObserver().isValid());
    button->mouseEntered(ui::Event());
    button->mouseDown(ui::Event());
    // The notification is posted by hand with this window as its sender, so no real change of key
    // window is needed.
    platform::NotificationCenter::defaultCenter().post(ui::WindowDidResignKeyNotification, &window);
    EXPECT_FALSE(button->isHovered());
    // Losing the hover does not cancel a press in progress: the state stays clicked until the
    // mouse goes up.
    EXPECT_EQ(button->state(), State::clicked);
    // The fixture owns the button and the window is local, so the button leaves the view tree
    // while both still exist.
    button->removeFromSuperview();
    EXPECT_FALSE(button->keyWindowObserver().isValid());
}

TEST_F(HoverLayerBasedButtonTest, AppearanceFollowsTheFeatureLevel)
{
    auto& info = platform::ProcessInfo::shared();
    // The version is set before each button is built and checked. 26.9 is the last step below the
    // switch tested here and 27.0 the first above it.
    info.setOperatingSystemVersion({26, 9, 0});
    HoverLayerBasedButton older;
    EXPECT_NE(dynamic_cast<LegacyButtonAppearance*>(&older.buttonAppearance()), nullptr);
    info.setOperatingSystemVersion({27, 0, 0});
    HoverLayerBasedButton newer;
    EXPECT_NE(dynamic_cast<GlassPillAppearance*>(&newer.buttonAppearance()), nullptr);
    // The process information is shared by the whole test program, so a version left behind would
    // change the appearance of buttons in later tests.
    info.setOperatingSystemVersion(platform::ProcessInfo::kDefaultFeatureLevel);
}

TEST_F(HoverLayerBasedButtonTest, GlassGrowsWhilePressedAndKeepsItsTints)
{
    auto glass = std::make_unique<GlassPillAppearance>();
    // Ownership moves to the button on the next line, so this raw pointer is what remains for
    // looking at the appearance. It is valid as long as the button keeps that appearance.
    GlassPillAppearance* g = glass.get();
    button->setButtonAppearance(std::move(glass));
    const GlassTintSet tints{ui::Color::red(), ui::Color::green(), ui::Color::blue()};
    button->apply(HoverButtonStyle{std::nullopt, std::nullopt, tints, std::nullopt}, false);
    // An empty style means "no change" for the tints, not "remove them"; the assertion below would
    // fail if absent fields overwrote stored ones.
    button->apply(HoverButtonStyle{}, false);
    ASSERT_TRUE(g->tints().has_value());
    button->mouseEntered(ui::Event());
    // Green is the second tint of the set, the one used for hovering.
    EXPECT_EQ(g->glassView()->tintColor(), ui::Color::green());

    // The width grows from 100 to 111 and the origin moves left by half of the difference, 11 / 2
    // = 5.5, so the pill stays centred horizontally.
    const ui::Rect pressed = GlassPillAppearance::pressedRect(ui::Rect(0, 0, 100, 20), true);
    EXPECT_NEAR(pressed.size.width, 111, 1e-9);
    EXPECT_NEAR(pressed.origin.x, -5.5, 1e-9);
    EXPECT_EQ(GlassPillAppearance::pressedRect(ui::Rect(0, 0, 100, 20), false), ui::Rect(0, 0, 100, 20));
}

TEST_F(HoverLayerBasedButtonTest, LegacyImageSetFallsBackOnlyForDisabled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString app = dir.filePath(QStringLiteral("T.app"));
    const QString resources = app + QStringLiteral("/Contents/Resources");
    ASSERT_TRUE(QDir().mkpath(resources));
    // Two files are written, the plain name and the hover variant. The pressed and disabled
    // variants are left out on purpose, to see which of them falls back.
    QImage pixel(4, 4, QImage::Format_ARGB32);
    pixel.fill(Qt::red);
    ASSERT_TRUE(pixel.save(resources + QStringLiteral("/fxtest.png")));
    pixel.fill(Qt::green);
    ASSERT_TRUE(pixel.save(resources + QStringLiteral("/fxtest_hover.png")));
    // The override is process-wide, so the current path is kept and put back before the temporary
    // folder disappears.
    const QString previous = platform::Bundle::main().bundlePath();
    platform::Bundle::setMainBundleOverride(app);

    LegacyButtonAppearance appearance;
    appearance.setDisabledStateOpacity(0.4f);
    appearance.apply(HoverButtonStyle{
        std::nullopt, std::nullopt, std::nullopt, HoverButtonStyle::LegacyContent::imageSet(QStringLiteral("fxtest"))});
    EXPECT_EQ(LegacyButtonAppearance::imageName(QStringLiteral("fxtest"), State::disabled), QStringLiteral("fxtest"));
    EXPECT_TRUE(appearance.image(State::none).has_value());
    EXPECT_TRUE(appearance.image(State::isHovered).has_value());
    // A missing pressed picture stays missing, whereas the disabled state borrows the plain name
    // and is told apart by its opacity.
    EXPECT_FALSE(appearance.image(State::clicked).has_value());
    appearance.update(State::disabled, false);
    EXPECT_FALSE(appearance.imageLayer()->contents().isNull());
    // The opacity was given as a float, and 0.4f differs from the double 0.4 by about 6e-9, so an
    // exact comparison would fail.
    EXPECT_NEAR(appearance.imageLayer()->opacity(), 0.4, 1e-6);

    platform::Bundle::setMainBundleOverride(previous);
}

TEST_F(HoverLayerBasedButtonTest, LegacyHoverCrossFadesAndPressSwitchesAtOnce)
{
    LegacyDrawnStyle drawn;
    drawn.bg = ButtonPaintSet(ButtonPaintStyle::color(ui::Color::white()));
    // Offset 2 plus blur 4 gives a margin of 6. For the 40 × 20 button the mask therefore starts
    // at -6, -6 and measures 40 + 12 = 52 by 20 + 12 = 32.
    drawn.shadow = LegacyDrawnStyle::Shadow{ui::Size(0, 2), 4, ui::Color::black()};
    button->apply(
        HoverButtonStyle{std::nullopt, std::nullopt, std::nullopt, HoverButtonStyle::LegacyContent::drawn(drawn)},
        false);
    auto* legacy = dynamic_cast<LegacyButtonAppearance*>(&button->buttonAppearance());
    ASSERT_NE(legacy, nullptr);
    // Layout is called by hand because no window is there to trigger it, and the picture and mask
    // checked below depend on the bounds it receives.
    legacy->layout(button->bounds());
    EXPECT_FALSE(legacy->imageLayer()->contents().isNull());
    // The mask reaches blur + offset beyond the pill on every side.
    EXPECT_EQ(legacy->shadowMask()->frame(), ui::Rect(-6, -6, 52, 32));

    button->mouseEntered(ui::Event());
    auto fade = legacy->imageLayer()->animationForKey(QStringLiteral("updateImage"));
    ASSERT_NE(fade, nullptr);
    EXPECT_DOUBLE_EQ(fade->duration(), 0.2);
    // The hover's fade is removed first, otherwise the null check after the press would find that
    // older animation under the same key.
    legacy->imageLayer()->removeAllAnimations();
    button->mouseDown(ui::Event());
    EXPECT_EQ(legacy->imageLayer()->animationForKey(QStringLiteral("updateImage")), nullptr);

    // No picture for a button of zero width, and nothing fails.
    button->setFrame(ui::Rect(0, 0, 0, 20));
    legacy->layout(button->bounds());
    EXPECT_TRUE(legacy->imageLayer()->contents().isNull());
}
