/*
 * Drives HoverCustomButton through its normal, hovered and disabled states and checks the colours,
 * images and backgrounds it shows. Each state can have a modifier of its own; a state without one
 * uses the normal entry, and with no entries at all the class default applies. Plain tests set the
 * hover flag by hand, while HoverFixture moves the pointer over a button in an active view, so
 * tracking options and window activity take part. A held press is seen through the alternate image
 * and alternate background. Every source gets its own colour or image side, which tells the tests
 * which entry was used.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "controls/buttons/HoverCustomButton.h"
#include "platform/ui/app/Window.h"

namespace {

using DM = CustomButtonStyleDefaultModifier;
using State = HoverCustomButton::State;
// Four distinct colours, so the text colour alone identifies the entry that was applied last.
const ui::Color kNormal = ui::Color::fromRGBA(0, 0, 0);
const ui::Color kHover = ui::Color::fromRGBA(1, 0, 0);
const ui::Color kDisabled = ui::Color::fromRGBA(0, 0, 1);
const ui::Color kDefault = ui::Color::fromRGBA(0, 1, 0);

CustomButtonStyleModifierPtr color(const ui::Color& c)
{
    return DM::textColor(c).shared();
}

class GreenHoverButton : public HoverCustomButton {
public:
    using HoverCustomButton::defaultModifier;
    using HoverCustomButton::HoverCustomButton;
    CustomButtonStyleModifierPtr defaultModifier() const override { return color(kDefault); }
};

// A shown, active top-level view holding one button at (10, 10) of size 80 × 24.
class HoverFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<ui::View>(ui::Rect(0, 0, 200, 100));
        button = new HoverCustomButton(ui::Rect(10, 10, 80, 24));
        host->addSubview(button);
        host->show();
        host->activateWindow();
        // The default tracking options hover only in the active window, so pointer tests would
        // fail without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        button->setAction([this](QObject*) { ++actions; });
        // Start with the pointer away from the button.
        QTest::mouseMove(host.get(), QPoint(195, 5));
    }
    // The point is in the button's coordinates: the centre of 80 × 24, which is (50, 22) in the
    // host.
    void moveInside() { QTest::mouseMove(button, QPoint(40, 12)); }
    // The button covers x 10 to 90 and y 10 to 34 of the host, so (195, 5) is clear of it. SetUp
    // ends there too, which makes the next moveInside a real entry wherever an earlier test left
    // the pointer.
    void moveOutside() { QTest::mouseMove(host.get(), QPoint(195, 5)); }

    std::unique_ptr<ui::View> host;
    HoverCustomButton* button = nullptr;
    int actions = 0;
};

// The side length serves as the image's identity, since the tests compare sizes and not pixels.
ui::Image picture(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return ui::Image::fromQImage(image);
}

} // namespace

TEST(HoverCustomButtonTest, WithoutEntriesEveryStateShowsTheClassDefault)
{
    GreenHoverButton button;
    for (State s : {State::Normal, State::Hovered, State::Disabled}) {
        // Overwrites the colour before each pass; otherwise the green from the previous state
        // would hide an apply that did nothing.
        button.style().setTextColor(kNormal);
        button.apply(s);
        EXPECT_EQ(button.style().textColor(), kDefault);
    }
    // Tracking is on from the start here, whereas a plain CustomButton has to be asked for it.
    EXPECT_TRUE(button.isTrackingEnable());
}

TEST(HoverCustomButtonTest, SubclassLookAppliesFromTheStart)
{
    GreenHoverButton button;
    // Nothing has been called on the button yet, so this first access must already deliver the
    // subclass look, which the base constructor could not.
    EXPECT_EQ(button.style().textColor(), kDefault);
    button.setTitle(QStringLiteral("Go"));
    EXPECT_EQ(button.attributedTitle().attributesAt(0).foregroundColor, kDefault);
}

TEST(HoverCustomButtonTest, MissingStatesFallBackToNormalAndDisabledIsStillDimmed)
{
    HoverCustomButton button;
    button.setStateModifiers(color(kNormal), nullptr, nullptr);
    button.setHovered(true);
    EXPECT_EQ(button.currentState(), State::Hovered);
    EXPECT_EQ(button.style().textColor(), kNormal);
    button.setEnabled(false);
    EXPECT_EQ(button.currentState(), State::Disabled); // disabled wins over hovered
    EXPECT_EQ(button.style().textColor(), kNormal);
    // The dimming does not depend on a disabled modifier: the colour falls back to the normal
    // entry while alpha still drops to 0.5.
    EXPECT_EQ(button.alphaValue(), 0.5);
}

TEST(HoverCustomButtonTest, StateModifiersFollowHoverAndEnabled)
{
    HoverCustomButton button;
    button.setStateModifiers(color(kNormal), color(kHover), color(kDisabled));
    EXPECT_EQ(button.style().textColor(), kNormal);
    button.setHovered(true);
    EXPECT_EQ(button.style().textColor(), kHover);
    button.setEnabled(false);
    EXPECT_EQ(button.style().textColor(), kDisabled);
    // Disabling leaves the hover flag alone, so enabling returns to the hovered look and not to
    // the normal one.
    button.setEnabled(true);
    EXPECT_EQ(button.style().textColor(), kHover);
    button.setHovered(false);
    EXPECT_EQ(button.style().textColor(), kNormal);

    // Nothing given: no entry changes, the current state is shown again.
    button.style().setTextColor(kDefault);
    button.setStateModifiers(nullptr, nullptr, nullptr);
    EXPECT_EQ(button.style().textColor(), kNormal);
}

TEST(HoverCustomButtonTest, UnchangeableStyleIgnoresHoverAndRestoresTheNormalLook)
{
    HoverCustomButton button;
    button.setStateModifiers(
        CompoundCustomButtonStyleModifier::withDefaultModifiers(
            {DM::textColor(kNormal), DM::customImage(picture(4)), DM::customAlternateImage(picture(6))})
            .shared(),
        color(kHover), nullptr);
    button.setHovered(true);
    EXPECT_EQ(button.style().textColor(), kHover);
    // The button is still hovered here; the normal entry has to be applied at once, without
    // waiting for the pointer to leave.
    button.setStyleChangeable(false);
    EXPECT_EQ(button.style().textColor(), kNormal);
    // The normal entry gave sides 4 and 6, yet the two sizes are now equal: a button with a fixed
    // style shows no separate image for a press.
    EXPECT_EQ(button.alternateImage().size(), button.image().size());

    // Going through false makes the next call a real change of state, which must still leave the
    // normal colour in place.
    button.setHovered(false);
    button.setHovered(true);
    EXPECT_EQ(button.style().textColor(), kNormal);
    button.setEnabled(false);
    EXPECT_EQ(button.style().textColor(), kNormal);
}

TEST(HoverCustomButtonTest, ImageSettersShowTheNormalImagesAtOnce)
{
    HoverCustomButton button;
    button.setHovered(true);
    // The arguments are the normal, hover and pressed images. Although the button is hovered, side
    // 4 is shown and not 8, because the setter applies the normal entry directly.
    button.setWithImage(picture(4), picture(8), picture(6));
    EXPECT_EQ(button.image().size().width, 4);
    EXPECT_EQ(button.alternateImage().size().width, 6);
    // The hover image appears only with the next state change, so the flag has to go off and on
    // again.
    button.setHovered(false);
    button.setHovered(true);
    EXPECT_EQ(button.image().size().width, 8);
}

TEST(HoverCustomButtonTest, ImagesByBaseNameLeaveAMissingDisabledEntryAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An assertion inside a lambda returns from the lambda only, so a failed save is reported but
    // the test runs on.
    auto write = [&](const QString& name, int side) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(QDir(dir.path()).filePath(name + QStringLiteral(".png"))));
    };
    write(QStringLiteral("go"), 10);
    write(QStringLiteral("go_click"), 11);
    // The suffix picks the entry, and sides 10, 11 and 12 show which file was loaded. There is no
    // go_disabled yet.
    write(QStringLiteral("go_hover"), 12);

    HoverCustomButton button;
    // Fills the disabled entry first, to show that a file that isn't found leaves it in place and
    // does not clear it.
    button.setStateModifiers(nullptr, nullptr, color(kDisabled));
    button.setImages(QStringLiteral("go"), dir.path());
    EXPECT_EQ(button.image().size().width, 10);
    EXPECT_EQ(button.alternateImage().size().width, 11);
    button.setHovered(true);
    EXPECT_EQ(button.image().size().width, 12);
    button.setEnabled(false);
    EXPECT_EQ(button.style().textColor(), kDisabled);

    write(QStringLiteral("go_disabled"), 13);
    button.setImages(QStringLiteral("go"), dir.path());
    // The button is disabled, but the image setter has just shown the normal images, so the
    // disabled entry must be applied explicitly.
    button.apply(State::Disabled);
    EXPECT_EQ(button.image().size().width, 13);
    // The disabled image also serves as the alternate one, replacing the click image of side 11.
    EXPECT_EQ(button.alternateImage().size().width, 13);
}

TEST(HoverCustomButtonTest, BackgroundSetsGiveEachStateItsPaints)
{
    HoverCustomButton button;
    ColorsSet fill{kNormal, kHover, kDisabled, std::nullopt};
    fill.click = kDefault;
    button.setBackground(ColorsSet{kNormal, kHover, kHover, std::nullopt}, std::optional<ui::Color>(), 2, 6);
    auto drawer = button.style().backgroundDrawer();
    ASSERT_TRUE(drawer);
    EXPECT_EQ(drawer->cornerRadius, 6);
    // The width is stored even though no border paint was given; the border itself stays empty.
    EXPECT_EQ(drawer->borderWidth, 2);
    EXPECT_EQ(drawer->fill->asColor()->color, kNormal);
    EXPECT_FALSE(drawer->border);
    EXPECT_EQ(button.style().alternateBackgroundDrawer()->fill->asColor()->color, kHover);

    // No click paint: the pressed background is the current state's fill.
    ButtonPaintSet noClick(
        ButtonPaintStyle::color(kNormal), ButtonPaintStyle::color(kHover), std::nullopt, std::nullopt);
    button.setBackground(noClick, std::nullopt, 1, 0);
    EXPECT_EQ(button.style().alternateBackgroundDrawer()->fill->asColor()->color, kNormal);
    // The fallback is worked out per state, so hovering changes the pressed background from
    // kNormal to kHover along with the fill.
    button.setHovered(true);
    EXPECT_EQ(button.style().alternateBackgroundDrawer()->fill->asColor()->color, kHover);
}

TEST_F(HoverFixture, PointerEnteringAndLeavingSwitchesTheState)
{
    button->setStateModifiers(color(kNormal), color(kHover), nullptr);
    moveInside();
    EXPECT_TRUE(button->isHovered());
    EXPECT_EQ(button->style().textColor(), kHover);
    moveOutside();
    EXPECT_FALSE(button->isHovered());
    EXPECT_EQ(button->style().textColor(), kNormal);
}

TEST_F(HoverFixture, ActionOnlyOnReleaseInside)
{
    moveInside();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(actions, 0);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(actions, 1);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 12));
    // The point is in the button's coordinates and lies outside its 80 × 24. The button still
    // receives this release, and has to end the press without running the action.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(actions, 1);
}

TEST_F(HoverFixture, DisabledButtonGetsNoActionAndIsNotLeftPressed)
{
    button->setEnabled(false);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 12));
    // A pressed flag set here could linger, because a disabled button runs no normal click.
    EXPECT_FALSE(button->isPressed());
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_EQ(actions, 0);
}

TEST_F(HoverFixture, PressedButtonPaintsTheAlternateBackground)
{
    // Normal and hover are both red, so the pointer's position cannot affect the result; blue can
    // come only from the third colour, the one for a press.
    button->setBackground(ColorsSet{ui::Color::fromRGBA(1, 0, 0), ui::Color::fromRGBA(1, 0, 0),
                              ui::Color::fromRGBA(0, 0, 1), std::nullopt},
        std::optional<ui::Color>(), 1, 0);
    // Renders afresh on every call, so each check sees the state of that moment.
    auto centre = [&] { return button->renderToImage().pixelColor(40, 12); };
    EXPECT_GT(centre().red(), 200);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_GT(centre().blue(), 200);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_GT(centre().red(), 200);
}

TEST(HoverCustomButtonWindowTest, ResignKeyOfItsOwnWindowClearsHover)
{
    ui::Window first, second;
    auto* button = new HoverCustomButton(ui::Rect(0, 0, 80, 24));
    first.contentView()->addSubview(button);
    button->setHovered(true);
    // The signals are emitted by hand, which tests the connection without depending on the window
    // system's focus changes. The other window's signal must not clear the hover.
    Q_EMIT second.didResignKey();
    EXPECT_TRUE(button->isHovered());
    Q_EMIT first.didResignKey();
    EXPECT_FALSE(button->isHovered());

    // The observation moves with the button.
    second.contentView()->addSubview(button);
    // The first window's signal has cleared the flag, so it is set again before the new
    // connections are tried.
    button->setHovered(true);
    Q_EMIT first.didResignKey();
    // Proves that the old window was let go; a connection left behind would clear the hover here.
    EXPECT_TRUE(button->isHovered());
    Q_EMIT second.didResignKey();
    EXPECT_FALSE(button->isHovered());
}

TEST_F(HoverFixture, HidingRecomputesHoverAndUnhidingShowsTheStateAgain)
{
    button->setStateModifiers(color(kNormal), color(kHover), nullptr);
    button->setResetHoverOnHiding(true);
    moveInside();
    ASSERT_TRUE(button->isHovered());
    // The pointer stays where it is, so hover can change only because hiding and showing recompute
    // it: false while hidden, true again once visible.
    button->setHidden(true);
    EXPECT_FALSE(button->isHovered());
    button->setHidden(false);
    EXPECT_TRUE(button->isHovered());
    EXPECT_EQ(button->style().textColor(), kHover);
}

TEST_F(HoverFixture, InactiveWindowShowsNormalUnderThePointer)
{
    button->setStateModifiers(color(kNormal), color(kHover), nullptr);
    ui::View other(ui::Rect(0, 0, 50, 50));
    other.show();
    // Takes activity away from the host, so the following move crosses a button whose window is
    // not active.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::mouseMove(button, QPoint(40, 12));
    EXPECT_FALSE(button->isHovered());
    EXPECT_EQ(button->currentState(), State::Normal);
    EXPECT_EQ(button->style().textColor(), kNormal);
}

namespace {

ui::Image filled(const QColor& color)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return ui::Image::fromQImage(image);
}

} // namespace

// The click image shows while the press is held, whatever the button type; the default type
// showed the hover or normal image instead.
TEST_F(HoverFixture, PressShowsTheClickImageForEveryPushType)
{
    // Without a border the centre pixel shows the image alone. A 16 × 16 image in the middle of 80
    // × 24 spans x 32 to 48 and y 4 to 20, so (40, 12) falls inside it.
    button->setBordered(false);
    // Red is normal, green hovered and blue pressed, one colour channel each, so a single pixel
    // tells them apart.
    button->setImages(filled(Qt::red), filled(Qt::green), filled(Qt::blue), std::nullopt);
    auto centre = [&] { return button->renderToImage().pixelColor(40, 12); };
    for (ui::ButtonType type : {ui::ButtonType::MomentaryPushIn, ui::ButtonType::MomentaryChange}) {
        for (bool hovered : {false, true}) {
            // Adds type and hover flag to any failure message, since four combinations share the
            // same checks.
            SCOPED_TRACE(testing::Message() << int(type) << " hovered " << hovered);
            button->setButtonType(type);
            button->setHovered(hovered);
            const QColor before = centre();
            EXPECT_GT(hovered ? before.green() : before.red(), 200);
            QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 12));
            ASSERT_TRUE(button->isPressed());
            EXPECT_GT(centre().blue(), 200) << "click image";
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 12));
            // Only the absence of blue is required, which holds whether the release leaves the red
            // or the green image.
            EXPECT_LT(centre().blue(), 50) << "no click image after the release";
        }
    }
}

// A panel that never takes focus is never the active window: buttons whose tracking is always
// active hover there too, and keep hovering through a press; the default options still need
// the active window.
TEST_F(HoverFixture, AlwaysActiveTrackingHoversInAnInactiveWindow)
{
    button->setStateModifiers(color(kNormal), color(kHover), nullptr);
    // Placed at x 300, beyond the host's 200 × 100, so that it takes the activity without covering
    // the button.
    ui::View other(ui::Rect(300, 0, 50, 50));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // With an active host the third case would hover as well, and the first two would prove
    // nothing.
    ASSERT_FALSE(host->isActiveWindow());

    // Only the activity flag differs between the cases. ActiveInActiveApp is enough because the
    // active window belongs to the same application; ActiveInKeyWindow is not, because the host
    // itself is inactive.
    struct Case {
        unsigned options;
        bool hovers;
    } cases[] = {
        {ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveAlways, true},
        {ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveInActiveApp, true},
        {ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveInKeyWindow, false},
    };
    // The pointer leaving, as the window system tells an inactive window.
    auto leave = [&] {
        moveOutside();
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(button, &event);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // Clears the hover left by the previous case before the options change, so that moveInside
        // counts as an entry under the new ones.
        leave();
        button->setTrackingAreaOptions(c.options);
        moveInside();
        EXPECT_EQ(button->isHovered(), c.hovers);
        EXPECT_EQ(button->currentState(), c.hovers ? State::Hovered : State::Normal);
        EXPECT_EQ(button->style().textColor(), c.hovers ? kHover : kNormal);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 12));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 12));
        // Press and release must judge hover by the tracking options too; testing for an active
        // window alone would end it in the first two cases.
        EXPECT_EQ(button->isHovered(), c.hovers) << "after a click";
        // Rebuilding the area recomputes hover without a pointer event, and must come to the same
        // answer as the entry did.
        button->updateTrackingAreas();
        EXPECT_EQ(button->isHovered(), c.hovers) << "after a tracking update";
        QTest::mouseMove(button, QPoint(42, 12)); // the rebuilt area learns the pointer is inside
        leave();
        EXPECT_FALSE(button->isHovered());
    }
}
