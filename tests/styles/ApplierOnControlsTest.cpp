/*
 * Checks that a text style survives the trip into real controls. One test sends an applier's
 * string through a TextField label, the other applies style modifiers to a CustomButton, and both
 * read the attributed text back. Font, kern and colour are compared with literals or with what the
 * style itself reports.
 */
#include <gtest/gtest.h>

#include "controls/buttons/CustomButton.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "platform/ui/controls/TextField.h"
#include "styles/FigmaButtonStyle.h"
#include "styles/TextStyleApplierGenerator.h"

using namespace controls;
using namespace styles;

TEST(ApplierOnControls, LabelTakesFontKernColourAndParagraph)
{
    const FigmaTextStyle style = FigmaTextStyle::title2; // semibold 15, line height 22
    auto applier = TextStyleApplierGenerator::applier(
        style, FigmaColor::popups_text_1, ui::TextAlignment::Center, ui::LineBreakMode::ByWordWrapping);
    std::unique_ptr<ui::TextField> label(ui::TextField::labelWithString(QString()));
    // prepareString has to come before convertString, which reads markup: without it "<up>" would
    // be taken for a tag and vanish from the label.
    label->setAttributedStringValue(applier->convertString(applier->prepareString(QStringLiteral("Free <up> & go"))));

    const ui::AttributedString value = label->attributedStringValue();
    EXPECT_EQ(value.string(), QStringLiteral("Free <up> & go"));
    ui::TextRange range;
    const ui::TextAttributes a = value.attributesAt(0, &range);
    // The range tells how far the attributes at index 0 reach. Covering the whole length means one
    // uniform run, so the checks below hold for every character.
    EXPECT_EQ(range.length, value.length());
    // These fields are optional and are dereferenced below, so the test stops here if one is
    // empty.
    ASSERT_TRUE(a.font && a.kern && a.foregroundColor && a.paragraphStyle);
    EXPECT_EQ(a.font->familyName(), ui::Font::systemFamily());
    EXPECT_EQ(a.font->pointSize(), 15);
    EXPECT_EQ(a.font->weight(), ui::FontWeight::Semibold);
    EXPECT_EQ(a.font->qfont().weight(), QFont::DemiBold);
    // Effective kern plus the 15-point correction (tracking −0.23).
    EXPECT_FLOAT_EQ(float(*a.kern), style.effectiveKern() + 0.23f);
    EXPECT_EQ(*a.foregroundColor, FigmaColor(FigmaColor::popups_text_1).color());
    EXPECT_EQ(a.paragraphStyle->alignment, ui::TextAlignment::Center);
    EXPECT_EQ(a.paragraphStyle->lineBreakMode, ui::LineBreakMode::ByWordWrapping);
    // Equal minimum and maximum fix the line height at 22, whatever the font would ask for.
    EXPECT_EQ(a.paragraphStyle->minimumLineHeight, 22);
    EXPECT_EQ(a.paragraphStyle->maximumLineHeight, 22);
}

TEST(ApplierOnControls, ButtonTitleTakesFontAndButtonKern)
{
    const FigmaTextStyle style = FigmaTextStyle::text_button4; // bold 13, kern 0.06
    CustomButton button;
    button.apply(FigmaButtonStyle::makeWithFigmaTextStyle(style));
    // Applied on top of the font style; the checks below show that setting the colour leaves font
    // and kern in place.
    button.apply(CustomButtonStyleDefaultModifier::textColor(FigmaColor(FigmaColor::text_2).color()));
    button.setTitle(QStringLiteral("Yes"));

    EXPECT_EQ(button.style().font(), style.font());
    // The button kern is what an applier's text in the style carries.
    const float kern = FigmaButtonStyle::buttonKern(style);
    EXPECT_FLOAT_EQ(kern, style.effectiveKern() + 0.08f);
    EXPECT_FLOAT_EQ(*button.style().kern(), kern);
    // The applier must reach the same kern as the button, so both space their letters alike in one
    // style.
    EXPECT_FLOAT_EQ(float(*TextStyleApplierGenerator::applier(style, FigmaColor::text_1)->attributesFor().kern), kern);

    const ui::TextAttributes a = button.attributedTitle().attributesAt(0);
    EXPECT_EQ(button.attributedTitle().string(), QStringLiteral("Yes"));
    ASSERT_TRUE(a.font && a.kern && a.foregroundColor);
    EXPECT_EQ(a.font->familyName(), ui::Font::systemFamily());
    EXPECT_EQ(a.font->pointSize(), 13);
    EXPECT_EQ(a.font->weight(), ui::FontWeight::Bold);
    EXPECT_FLOAT_EQ(float(*a.kern), kern);
    EXPECT_EQ(*a.foregroundColor, FigmaColor(FigmaColor::text_2).color());
}
