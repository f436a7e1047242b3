/*
 * Tests a CustomButton's style loading, enabled flag, content size and tracking area through its
 * public calls. A button built in code has its style by the time it is used, while one built with
 * Origin::Nib gets it in awakeFromNib, so what is set before that call can flow into the style.
 * Writes to style() only store values: title and cached intrinsic size change with the next apply
 * or refreshAppearance, whereas contentSize reads the style on each call. RedButton adds a
 * recognisable title colour and a refresh counter.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "controls/buttons/CustomButton.h"
#include "controls/buttons/CustomButtonImageModifier.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"

namespace {

using DM = CustomButtonStyleDefaultModifier;
const ui::Color kRed = ui::Color::fromRGBA(1, 0, 0);

ui::Image picture(int w, int h)
{
    // QImage leaves its pixels uninitialised, so the fill is what gives the picture defined
    // content.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::blue);
    return ui::Image::fromQImage(image);
}

class RedButton : public CustomButton {
public:
    using CustomButton::CustomButton;
    // A virtual call made in the base constructor cannot reach this override, so red shows up only
    // if the style is loaded once the object is complete.
    CustomButtonStyleModifierPtr defaultModifier() const override { return DM::textColor(kRed).shared(); }
    void refreshAppearance() override
    {
        ++refreshes;
        CustomButton::refreshAppearance();
    }
    // Set to 0 after the base constructor has run, so nothing done during construction is counted.
    int refreshes = 0;
};

} // namespace

TEST(CustomButtonTest, CodeButtonLoadsItsStyleWithTheSubclassLook)
{
    RedButton button;
    button.setTitle(QStringLiteral("Free up"));
    EXPECT_TRUE(button.isStyleLoaded());
    EXPECT_EQ(button.style().textColor(), kRed);
    EXPECT_EQ(button.attributedTitle().attributesAt(0).foregroundColor, kRed);
    // Setting the title alone fills the alternate title with the same text.
    EXPECT_EQ(button.attributedAlternateTitle().string(), QStringLiteral("Free up"));
}

TEST(CustomButtonTest, NibButtonShowsItsTitleOnlyOnceTheStyleIsLoaded)
{
    RedButton button(ui::Rect(0, 0, 80, 24), CustomButton::Origin::Nib);
    button.setTitle(QStringLiteral("OK"));
    EXPECT_FALSE(button.isStyleLoaded());
    // The title exists before loading but lacks the subclass colour; awakeFromNib has to restyle
    // it without another setTitle.
    EXPECT_NE(button.attributedTitle().attributesAt(0).foregroundColor, kRed);
    button.awakeFromNib();
    EXPECT_TRUE(button.isStyleLoaded());
    EXPECT_EQ(button.attributedTitle().attributesAt(0).foregroundColor, kRed);
}

TEST(CustomButtonTest, ButtonTakesItsOwnFontAndAlignmentAtLoad)
{
    CustomButton button(ui::Rect(0, 0, 80, 24), CustomButton::Origin::Nib);
    // Font and alignment must be set before awakeFromNib, because loading copies the button's own
    // values into the style.
    button.setFont(ui::Font::systemFont(18));
    button.setAlignment(ui::TextAlignment::Right);
    button.awakeFromNib();
    ASSERT_TRUE(button.style().font());
    EXPECT_EQ(button.style().font()->pointSize(), 18);
    EXPECT_EQ(button.style().alignment(), ui::TextAlignment::Right);
}

TEST(CustomButtonTest, DirectStyleWritesWaitForApplyOrRefresh)
{
    CustomButton button;
    button.setTitle(QStringLiteral("A"));
    button.style().setTextColor(kRed);
    EXPECT_NE(button.attributedTitle().attributesAt(0).foregroundColor, kRed);
    // The modifier is given no parts and so changes no value itself; the apply call alone brings
    // the stored red into the title.
    button.apply(CompoundCustomButtonStyleModifier());
    EXPECT_EQ(button.attributedTitle().attributesAt(0).foregroundColor, kRed);
}

TEST(CustomButtonTest, ImageModifierAppliesToTheButton)
{
    CustomButton button;
    CustomButtonImageModifier modifier;
    modifier.setImage(picture(8, 8));
    modifier.applyTo(button);
    EXPECT_TRUE(button.image().isValid());
    // Setting only the image leaves the alternate image unset, with no copy made of the first.
    EXPECT_FALSE(button.alternateImage().isValid());
}

TEST(CustomButtonTest, EnabledFlagIsItsOwnAndDisabledLooksOnlyThroughAlpha)
{
    RedButton button;
    button.setTitle(QStringLiteral("A"));
    // Read after setTitle, so that only refreshes caused by the next call can make a difference.
    const int before = button.refreshes;
    button.setEnabled(true);
    EXPECT_EQ(button.refreshes, before); // same value: no redraw
    // Must be stored before the button is disabled, since that step turns the value into the
    // actual alpha. Enabling brings alpha back to 1.0.
    button.style().setAlphaValueForDisabledState(0.3);
    button.setEnabled(false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(button.isAccessibilityEnabled());
    EXPECT_EQ(button.alphaValue(), 0.3);
    EXPECT_FALSE(button.cell()->dimsWhenDisabled());
    // The qualified call reads Qt's own flag, which stays true. Qt therefore goes on delivering
    // mouse events, and the button itself has to refuse them.
    EXPECT_TRUE(button.QWidget::isEnabled());
    button.setEnabled(true);
    EXPECT_EQ(button.alphaValue(), 1.0);
}

TEST(CustomButtonTest, DisabledButtonRefusesClicksKeysAndAccessibilityPresses)
{
    CustomButton button(ui::Rect(0, 0, 80, 24));
    int actions = 0;
    button.setAction([&](QObject*) { ++actions; });
    button.setKeyEquivalent(QStringLiteral("\r"));
    // With a mask of 0 the Return key matches without modifiers, so the refusals below come from
    // the disabled state and not from a mismatch.
    button.setKeyEquivalentModifierMask(0);
    button.show();
    button.setEnabled(false);

    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(40, 12));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_FALSE(button.performKeyEquivalent(&key));
    // The same key through a base reference: callers that know only ui::Button must be refused
    // too.
    EXPECT_FALSE(static_cast<ui::Button&>(button).performKeyEquivalent(&key));
    EXPECT_FALSE(button.accessibilityPerformPress());
    EXPECT_EQ(actions, 0);

    button.setEnabled(true);
    EXPECT_TRUE(button.accessibilityPerformPress());
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(40, 12));
    // One accessibility press plus one click make 2; the attempts made while disabled were
    // dropped, not saved up.
    EXPECT_EQ(actions, 2);
}

TEST(CustomButtonTest, AccessibilityLabelNeedsTwoCharacters)
{
    CustomButton button;
    button.setTitle(QStringLiteral("Quit"));
    // A one-character label is ignored and the title is reported in its place; two characters are
    // enough to replace it.
    button.setAccessibilityLabel(QStringLiteral("Q"));
    EXPECT_EQ(button.accessibilityLabel(), QStringLiteral("Quit"));
    button.setAccessibilityLabel(QStringLiteral("Qx"));
    EXPECT_EQ(button.accessibilityLabel(), QStringLiteral("Qx"));
    CustomButton untitled;
    EXPECT_EQ(untitled.title(), QString(""));
}

TEST(CustomButtonTest, ContentSizePerImagePosition)
{
    using P = ui::ImagePosition;
    CustomButton button;
    button.setTitle(QStringLiteral("Clean"));
    button.apply(DM::textMargin(3, 5));
    const ui::Size text = button.attributedTitle().size();
    // Margins 3 and 5 and a fixed 4 widen the text but leave its height alone: a text 30 wide
    // counts as 30 + 4 + 8 = 42.
    const double tw = text.width + 4 + 3 + 5, th = text.height;
    const double iw = 40, ih = 50;
    button.setImage(picture(int(iw), int(ih)));
    // Expected sizes before rounding. With tw = 42, th = 16 and the 40 × 50 image, side by side
    // gives 82 × 50, stacked 42 × 66 and overlapping 42 × 50. A position outside the enum gives 0
    // × 0.
    struct Case {
        P position;
        double w, h;
    } cases[] = {
        {P::NoImage, tw, th},
        {P::ImageOnly, iw, ih},
        {P::ImageBelow, std::max(iw, tw), ih + th},
        {P::ImageAbove, std::max(iw, tw), ih + th},
        {P::ImageOverlaps, std::max(iw, tw), std::max(ih, th)},
        {P::ImageLeft, iw + tw, std::max(ih, th)},
        {P::ImageRight, iw + tw, std::max(ih, th)},
        {P::ImageLeading, iw + tw, std::max(ih, th)},
        {P::ImageTrailing, iw + tw, std::max(ih, th)},
        {static_cast<P>(42), 0, 0},
    };
    for (const auto& c : cases) {
        button.setImagePosition(c.position);
        const ui::Size s = button.contentSize(button.attributedTitle());
        // Rounding up comes after the sum: 40 + 41.3 = 81.3 becomes 82.
        EXPECT_EQ(s.width, std::ceil(c.w)) << int(c.position);
        EXPECT_EQ(s.height, std::ceil(c.h)) << int(c.position);
    }
    // The increase and the minimum apply even to an unknown position.
    button.style().setHorizontalContentSizeIncrease(7);
    // The loop ends on the unknown position, so the width is 0 + 7.
    EXPECT_EQ(button.contentSize(button.attributedTitle()).width, 7);
    // The minimum is a lower bound and is not added: max(7, 90) = 90.
    button.style().setMinContentWidth(90);
    EXPECT_EQ(button.contentSize(button.attributedTitle()).width, 90);
}

TEST(CustomButtonTest, IntrinsicSizeIsCachedUntilARefresh)
{
    CustomButton button;
    button.setTitle(QStringLiteral("Go"));
    const ui::Size first = button.intrinsicContentSize();
    // A style write does not drop the cached size; code that changes the style must refresh before
    // layout sees the new width.
    button.style().setMinContentWidth(300);
    EXPECT_EQ(button.intrinsicContentSize(), first);
    button.refreshAppearance();
    EXPECT_EQ(button.intrinsicContentSize().width, 300);
}

TEST(CustomButtonTest, TrackingAreaOnlyWhileTrackingAndEnabled)
{
    CustomButton button(ui::Rect(0, 0, 80, 24));
    EXPECT_FALSE(button.isTrackingEnable());
    EXPECT_TRUE(button.trackingAreas().empty());
    button.setEnabled(false);
    // Tracking is requested while the button is disabled, so the request is only remembered;
    // enabling then creates the area without a second call.
    button.setTrackingEnable(true);
    EXPECT_TRUE(button.trackingAreas().empty());
    button.setEnabled(true);
    // Stops the test on an empty list, where front() would be undefined.
    ASSERT_EQ(button.trackingAreas().size(), 1u);
    EXPECT_EQ(button.trackingAreas().front()->options(), 0x21u);
    EXPECT_EQ(button.trackingAreas().front()->rect(), button.bounds());
    button.setTrackingEnable(false);
    EXPECT_TRUE(button.trackingAreas().empty());
}
