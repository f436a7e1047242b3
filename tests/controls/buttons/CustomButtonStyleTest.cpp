/*
 * Checks how settings travel from a button style to the things that draw a button. Setters and
 * modifiers write into the style, which builds its background drawers on demand and keeps them
 * until a field they depend on changes. Text settings take another path: they reach the normal and
 * alternate string generators only when the style is pushed, and titles are then converted with
 * what the generators hold. The tests follow both paths and the order in which modifiers are
 * applied.
 */
#include <gtest/gtest.h>

#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "controls/buttons/CustomButtonImageModifier.h"
#include "controls/buttons/CustomButtonStyle.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "controls/buttons/EmptyCustomButtonAttributedStringGenerator.h"

namespace {

using DM = CustomButtonStyleDefaultModifier;
const ui::Color kRed = ui::Color::fromRGBA(1, 0, 0);
const ui::Color kBlue = ui::Color::fromRGBA(0, 0, 1);

ui::Image square(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return ui::Image::fromQImage(image);
}

// A style with the two generators it feeds. Changes made to the style are not seen by the
// generators until push() is called again.
struct Pushed {
    CustomButtonStyle style;
    EmptyCustomButtonAttributedStringGenerator normal;
    EmptyCustomButtonAttributedStringGenerator alternate;
    void push() { style.updateParagraphStyle(normal, alternate); }
};

} // namespace

TEST(CustomButtonStyleTest, NewStyleHasItsDefaults)
{
    const CustomButtonStyle s;
    EXPECT_EQ(s.textColor(), ui::Color::black());
    EXPECT_EQ(s.alignment(), ui::TextAlignment::Natural);
    EXPECT_EQ(s.lineBreakMode(), ui::LineBreakMode::ByClipping);
    EXPECT_EQ(s.tighteningFactorForTruncation(), 1.0f);
    EXPECT_EQ(s.alphaValueForDisabledState(), 0.5);
    EXPECT_EQ(s.borderWidth(), 1.0);
    EXPECT_EQ(s.bgCornerRadius(), 0.0);
    // The default border width of 1 makes no drawer by itself, as there is no paint for it.
    EXPECT_FALSE(s.backgroundDrawer());
    EXPECT_FALSE(s.alternateBackgroundDrawer());
}

TEST(CustomButtonStyleTest, DrawerNeedsAFillOrABorder)
{
    CustomButtonStyle s;
    s.setBgCornerRadius(6);
    EXPECT_FALSE(s.backgroundDrawer());
    s.setBgFill(ButtonPaintStyle::color(kRed));
    ASSERT_TRUE(s.backgroundDrawer());
    EXPECT_EQ(s.backgroundDrawer()->cornerRadius, 6);
    // The alternate drawer needs a paint of its own and does not borrow the normal fill. The
    // alternate text colour, by contrast, does fall back.
    EXPECT_FALSE(s.alternateBackgroundDrawer());
}

TEST(CustomButtonStyleTest, CachesAreClearedByTheirOwnFieldsOnly)
{
    CustomButtonStyle s;
    s.setBgFill(ButtonPaintStyle::color(kRed));
    s.setAltBgFill(ButtonPaintStyle::color(kBlue));
    // Called for the side effect: asking for a drawer builds and caches it.
    s.backgroundDrawer();
    s.alternateBackgroundDrawer();
    ASSERT_TRUE(s.hasCachedDrawer() && s.hasAltCachedDrawer());

    s.setAltBgFill(ButtonPaintStyle::color(kRed));
    EXPECT_TRUE(s.hasCachedDrawer());
    EXPECT_FALSE(s.hasAltCachedDrawer());

    // Built again because the step above cleared it. Otherwise the check after the width change
    // would pass without proving anything.
    s.alternateBackgroundDrawer();
    // The width belongs to both drawers, so both caches go, and the rebuilt drawers carry the new
    // value.
    s.setBorderWidth(3);
    EXPECT_FALSE(s.hasCachedDrawer());
    EXPECT_FALSE(s.hasAltCachedDrawer());
    EXPECT_EQ(s.backgroundDrawer()->borderWidth, 3);
    EXPECT_EQ(s.alternateBackgroundDrawer()->borderWidth, 3);
}

TEST(CustomButtonStyleTest, PushBuildsTheParagraphAndTheGenerators)
{
    Pushed p;
    p.style.setHeadIndent(5);
    p.style.setTailIndent(8);
    p.style.setAlignment(ui::TextAlignment::Center);
    p.style.setTextColor(kRed);
    p.push();
    const auto& para = *p.style.paragraphStyle();
    EXPECT_EQ(para.headIndent, 5);
    EXPECT_EQ(para.firstLineHeadIndent, 5);
    // The style stores the tail indent as a positive margin, while a paragraph counts it from the
    // trailing edge as a negative number, so 8 becomes -8.
    EXPECT_EQ(para.tailIndent, -8);
    EXPECT_EQ(para.alignment, ui::TextAlignment::Center);
    // One paragraph object shared by both generators; a later push is seen by both.
    EXPECT_EQ(p.normal.paragraphStyle(), p.style.paragraphStyle());
    // These compare pointers, not contents. Because the object is shared, a push changes the
    // paragraph of both generators at once.
    EXPECT_EQ(p.alternate.paragraphStyle(), p.style.paragraphStyle());
    p.style.setHeadIndent(9);
    p.push();
    EXPECT_EQ(p.alternate.paragraphStyle()->headIndent, 9);

    // Alternate colour and shadow fall back to the normal ones.
    EXPECT_EQ(p.alternate.foregroundColor(), kRed);
    ui::Shadow shadow;
    shadow.blurRadius = 3;
    p.style.setShadow(shadow);
    p.push();
    // No alternate shadow was set, so the normal one is handed over. The fallback is worked out at
    // each push.
    EXPECT_EQ(p.alternate.shadow(), shadow);
    p.style.setAlternateTextColor(kBlue);
    p.push();
    EXPECT_EQ(p.alternate.foregroundColor(), kBlue);
    // Setting the alternate colour must not flow back into the normal generator.
    EXPECT_EQ(p.normal.foregroundColor(), kRed);
}

TEST(CustomButtonStyleTest, UnsetKernAndFontKeepTheLastPushedValues)
{
    Pushed p;
    p.style.setKern(1.5f);
    p.style.setFont(ui::Font::systemFont(20));
    p.push();
    // Clearing a value does not reset the generators: an unset kern or font is skipped by the
    // push, so 1.5 and size 20 stay. To remove kerning, push a kern of 0 instead.
    p.style.setKern(std::nullopt);
    p.style.setFont(std::nullopt);
    p.push();
    EXPECT_EQ(p.normal.kern(), 1.5f);
    EXPECT_EQ(p.alternate.kern(), 1.5f);
    ASSERT_TRUE(p.normal.font());
    EXPECT_EQ(p.normal.font()->pointSize(), 20);
}

TEST(CustomButtonStyleTest, AfterAPushEveryTitleCarriesBaselineAndUnderline)
{
    Pushed p;
    p.push();
    const ui::TextAttributes a = p.normal.convertString(QStringLiteral("Go")).attributesAt(0);
    // Nothing was set on the style, yet the push hands over a baseline of 0 and no underline. Kern
    // stays absent, which differs from a kern of 0.
    EXPECT_EQ(a.baselineOffset, 0.0);
    EXPECT_EQ(a.underlineStyle, 0u);
    ASSERT_TRUE(a.paragraphStyle);
    EXPECT_FALSE(a.kern.has_value());
}

TEST(EmptyCustomButtonAttributedStringGeneratorTest, BaselineIsTheSumOfItsTwoOffsets)
{
    struct Case {
        std::optional<float> base, initial;
        // An unset part counts as 0 as long as the other is set, so 2 and -1 give 1. With both
        // unset there is no baseline attribute at all.
        std::optional<double> expected;
    } cases[] = {{2.0f, std::nullopt, 2.0}, {2.0f, -1.0f, 1.0}, {std::nullopt, std::nullopt, std::nullopt}};
    for (const auto& c : cases) {
        EmptyCustomButtonAttributedStringGenerator g;
        g.setBaselineOffset(c.base);
        g.setInitialBaseLineOffset(c.initial);
        EXPECT_EQ(g.convertString(QStringLiteral("x")).attributesAt(0).baselineOffset, c.expected);
    }
    EmptyCustomButtonAttributedStringGenerator plain;
    // A generator that never had a push adds no attributes, unlike the pushed one above.
    EXPECT_TRUE(plain.convertString(QStringLiteral("x")).attributesAt(0).isEmpty());
    // Markup characters pass through unchanged, as this generator does not parse or escape them.
    EXPECT_EQ(plain.prepareString(QStringLiteral("<b>&")), QStringLiteral("<b>&"));
}

// The paragraph object is shared and changed in place by each push, so a converted title must hold
// its own copy. Otherwise its indent would jump from 4 to 12 here.
TEST(EmptyCustomButtonAttributedStringGeneratorTest, BuiltTitlesDoNotChangeWithALaterPush)
{
    Pushed p;
    p.style.setHeadIndent(4);
    p.push();
    const ui::AttributedString before = p.normal.convertString(QStringLiteral("x"));
    p.style.setHeadIndent(12);
    p.push();
    EXPECT_EQ(before.attributesAt(0).paragraphStyle->headIndent, 4);
}

TEST(CustomButtonStyleModifierTest, CompoundAppliesInOrderAndNests)
{
    CustomButtonStyle s;
    // Both write the same field, so the later one wins.
    CompoundCustomButtonStyleModifier::withDefaultModifiers({DM::textColor(kRed), DM::textColor(kBlue)}).apply(s);
    EXPECT_EQ(s.textColor(), kBlue);

    auto inner
        = CompoundCustomButtonStyleModifier::withDefaultModifiers({DM::customHeadIndent(3), DM::textColor(kRed)});
    CompoundCustomButtonStyleModifier outer(
        {DM::textColor(kBlue).shared(), inner.shared(), DM::customTailIndent(7).shared()});
    // Runs blue, then the inner list with indent 3 and red, then tail 7. The inner red overwrites
    // the blue, which shows that the nested list runs at its own place in the order.
    outer.apply(s);
    EXPECT_EQ(s.textColor(), kRed);
    EXPECT_EQ(s.headIndent(), 3);
    EXPECT_EQ(s.tailIndent(), 7);

    CustomButtonStyle untouched;
    CompoundCustomButtonStyleModifier().apply(untouched);
    EXPECT_EQ(untouched.textColor(), ui::Color::black());
}

TEST(CustomButtonStyleModifierTest, EachCaseWritesItsField)
{
    CustomButtonStyle s;
    ui::Shadow shadow;
    shadow.blurRadius = 2;
    // Values differ from the style's defaults where they could be mistaken for them, and related
    // pairs differ from each other, such as images 4 and 6 wide or margins 4 and 6.
    const std::vector<DM> all = {DM::font(ui::Font::systemFont(17)), DM::kern(0), DM::baseLineOffset(2),
        DM::initialBaseLineOffset(-1), DM::lineBreakMode(ui::LineBreakMode::ByTruncatingMiddle), DM::textColor(kRed),
        DM::alternateTextColor(kBlue), DM::alphaValueForDisabledState(0.3), DM::textMargin(4, 6),
        DM::tighteningFactorForTruncation(0.5f), DM::customImage(square(4)), DM::customAlternateImage(square(6)),
        DM::bgFill(ButtonPaintStyle::color(kRed)), DM::border(ButtonPaintStyle::color(kBlue)),
        DM::altBgFill(ButtonPaintStyle::color(kBlue)), DM::altBorder(std::nullopt), DM::bgCornerRadius(5),
        DM::borderWidth(2), DM::shadow(shadow), DM::alternateShadow(shadow), DM::underlineStyle(ui::UnderlineSingle)};
    for (const auto& m : all)
        m.apply(s);
    EXPECT_EQ(s.font()->pointSize(), 17);
    EXPECT_EQ(s.kern(), 0.0f);
    EXPECT_EQ(s.fontBaselineOffset(), 2.0f);
    EXPECT_EQ(s.initialBaseLineOffset(), -1.0f);
    EXPECT_EQ(s.lineBreakMode(), ui::LineBreakMode::ByTruncatingMiddle);
    EXPECT_EQ(s.textColor(), kRed);
    EXPECT_EQ(s.alternateTextColor(), kBlue);
    EXPECT_EQ(s.alphaValueForDisabledState(), 0.3);
    EXPECT_EQ(s.headIndent(), 4);
    EXPECT_EQ(s.tailIndent(), 6);
    EXPECT_EQ(s.tighteningFactorForTruncation(), 0.5f);
    EXPECT_EQ(s.image()->size().width, 4);
    EXPECT_EQ(s.alternateImage()->size().width, 6);
    EXPECT_TRUE(s.bgFill() && s.bgBorder() && s.altBgFill());
    // The one paint given as empty, which must leave the border unset.
    EXPECT_FALSE(s.altBgBorder());
    EXPECT_EQ(s.bgCornerRadius(), 5);
    EXPECT_EQ(s.borderWidth(), 2);
    EXPECT_EQ(s.shadow(), shadow);
    EXPECT_EQ(s.alternateShadow(), shadow);
    EXPECT_EQ(s.underlineStyle(), unsigned(ui::UnderlineSingle));

    // An empty value is an instruction to clear the image, not to leave it alone.
    DM::customImage(std::nullopt).apply(s);
    EXPECT_FALSE(s.image());
}

// The modifier stores a plain 6 in the style, and the sign changes in the push. Negating it
// earlier as well would turn it positive again.
TEST(CustomButtonStyleModifierTest, TextMarginGivesANegativeParagraphTailAfterThePush)
{
    Pushed p;
    DM::textMargin(4, 6).apply(p.style);
    p.push();
    EXPECT_EQ(p.style.paragraphStyle()->headIndent, 4);
    EXPECT_EQ(p.style.paragraphStyle()->tailIndent, -6);
}

// Zero is a value of its own and must reach the title as an attribute. Treating it like an unset
// kern would leave an older value in place.
TEST(CustomButtonStyleModifierTest, KernZeroPutsAKernAttributeOfZero)
{
    Pushed p;
    DM::kern(0).apply(p.style);
    p.push();
    EXPECT_EQ(p.normal.convertString(QStringLiteral("x")).attributesAt(0).kern, 0.0);
}

TEST(CustomButtonStyleModifierTest, RadiusClearsBothCachesAndAltFillOnlyItsOwn)
{
    CustomButtonStyle s;
    s.setBgFill(ButtonPaintStyle::color(kRed));
    s.setAltBgFill(ButtonPaintStyle::color(kRed));
    s.backgroundDrawer();
    s.alternateBackgroundDrawer();
    DM::bgCornerRadius(3).apply(s);
    EXPECT_FALSE(s.hasCachedDrawer());
    EXPECT_FALSE(s.hasAltCachedDrawer());
    // Both caches are filled again, so the last two checks show the effect of the alternate fill
    // alone.
    s.backgroundDrawer();
    s.alternateBackgroundDrawer();
    DM::altBgFill(ButtonPaintStyle::color(kBlue)).apply(s);
    EXPECT_TRUE(s.hasCachedDrawer());
    EXPECT_FALSE(s.hasAltCachedDrawer());
}

TEST(CustomButtonImageModifierTest, ChangesOnlyTheImagesSetOnIt)
{
    CustomButtonStyle s;
    s.setImage(square(4));
    s.setAlternateImage(square(6));

    // Nothing was set on it, so applying it must not be read as clearing both images.
    CustomButtonImageModifier nothing;
    nothing.apply(s);
    EXPECT_TRUE(s.image() && s.alternateImage());

    CustomButtonImageModifier clearing;
    // Setting an empty image still marks it as changed. That mark, and not the value, decides what
    // is written, so the normal image goes and the alternate one stays.
    clearing.setImage(std::nullopt);
    EXPECT_TRUE(clearing.imageWasChanged());
    EXPECT_FALSE(clearing.alternateImageWasChanged());
    clearing.apply(s);
    EXPECT_FALSE(s.image());
    ASSERT_TRUE(s.alternateImage());
    EXPECT_EQ(s.alternateImage()->size().width, 6);
}
