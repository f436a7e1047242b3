/*
 * Checks the path from a design style's table entry to the attributes put on text. A style gives
 * font, line height and kern; an applier turns these and a colour into a bridge's tag style, where
 * the system font's correction is added to the kern. The shared styles find their font through one
 * fonts manager, and whether it answers with an installed face or the system font decides which
 * interpolation is subtracted. That manager is shared state, so the tests that feed it made-up
 * families reset it afterwards.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>

#include "styles/BridgedFigmaTextStyle.h"
#include "styles/FigmaTextStyle.h"
#include "styles/TextStyleApplierGenerator.h"
#include "styles/commoncontrols/CommonFigmaColor.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsFigmaTextStyle.h"
#include "styles/sharedfonts/ZTFontsManager.h"
#include "styles/sharedstyles/FigmaButtonStyle.h"
#include "styles/sharedstyles/TagweaveBridge.h"
#include "styles/sharedstyles/TextStyleApplierGenerator.h"

using namespace styles;

using ZTCocoaPackage::ZTFontsManager;

TEST(FigmaTextStyle, RawValuesAndTable)
{
    // Raw values run from 0 to 50, and the neighbours on both sides give no style instead of being
    // clamped.
    EXPECT_FALSE(FigmaTextStyle::fromRawValue(51));
    EXPECT_FALSE(FigmaTextStyle::fromRawValue(-1));
    EXPECT_EQ(FigmaTextStyle::fromRawValue(0)->name(), QStringLiteral("caption1"));
    EXPECT_EQ(FigmaTextStyle::fromRawValue(50)->name(), QStringLiteral("title3"));
    const auto& all = FigmaTextStyle::allCases();
    // Position and raw value agree, so the list can be indexed by raw value.
    for (int i = 0; i < FigmaTextStyle::caseCount; ++i)
        EXPECT_EQ(all[std::size_t(i)].rawValue(), i);

    const TextStyleData& caption1 = FigmaTextStyle(FigmaTextStyle::caption1).styleParameters();
    EXPECT_EQ(caption1.name, QStringLiteral("SF Pro Display"));
    // A missing line height stays empty and is not turned into 0; appliers then leave the line
    // spacing alone.
    EXPECT_FALSE(caption1.lineHeight.has_value());
    EXPECT_EQ(FigmaTextStyle(FigmaTextStyle::body1).styleParameters().lineHeight, 14.0);
    // Same data, distinct cases.
    EXPECT_NE(FigmaTextStyle(FigmaTextStyle::note), FigmaTextStyle(FigmaTextStyle::popups_link_1));
    EXPECT_EQ(FigmaTextStyle(FigmaTextStyle::popups_link_1).name(), QStringLiteral("popups_link_1"));
}

TEST(FigmaTextStyle, FontsAreSystemFonts)
{
    const ui::Font nano = FigmaTextStyle(FigmaTextStyle::nano1).font();
    // The design family is only a hint: the font comes from the platform's monospaced or system
    // family, while weight and size are taken from the table.
    EXPECT_EQ(nano.familyName(), ui::Font::monospacedFamily());
    EXPECT_EQ(nano.weight(), ui::FontWeight::Semibold);
    EXPECT_EQ(nano.pointSize(), 13);
    const ui::Font title = FigmaTextStyle(FigmaTextStyle::popups_title0).font(); // "SF Pro Display" bold 22
    EXPECT_EQ(title.familyName(), ui::Font::systemFamily());
    EXPECT_TRUE(title.isSystemFont());
    EXPECT_EQ(title.weight(), ui::FontWeight::Bold);
    EXPECT_EQ(title.pointSize(), 22);
    EXPECT_FALSE(title.isItalic());
}

TEST(FigmaTextStyle, EffectiveKernWithAndWithoutExplicitValues)
{
    const FigmaTextStyle caption1 = FigmaTextStyle::caption1;
    // caption1 brings no kern of its own to the sum, so only the negated interpolation is left.
    EXPECT_FLOAT_EQ(caption1.effectiveKern(), 0.0f - caption1.interpolation());
    const FigmaTextStyle large = FigmaTextStyle::fda_largetitle3;
    // The table's kern of 0.07 is used only when no kern is passed, and only then is the
    // interpolation subtracted: 0.07 - 1 = -0.93. A passed kern is taken as it is, so 0.5 stays
    // 0.5 despite an interpolation of 3, and a passed 0 counts as a value.
    EXPECT_FLOAT_EQ(large.effectiveKern(std::nullopt, 0.0f), 0.07f);
    EXPECT_FLOAT_EQ(large.effectiveKern(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(large.effectiveKern(0.5f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(large.effectiveKern(std::nullopt, 1.0f), 0.07f - 1.0f);
    // attributes carry the table's kern without the interpolation.
    const auto attributes = FigmaTextStyle(FigmaTextStyle::body1).attributes();
    EXPECT_FLOAT_EQ(float(*attributes.kern), -0.35f);
    EXPECT_EQ(attributes.font, FigmaTextStyle(FigmaTextStyle::body1).font());
}

TEST(TextStyleApplier, BuilderRunsParagraphFontColourKern)
{
    const FigmaTextStyle style = FigmaTextStyle::popups_caption4; // regular 11, kern 0.06, line height 13
    // The bridged call takes raw values; the checks below tie 31 to popups_caption4 and 149 to
    // text_3.
    auto applier = BridgedFigmaTextStyle::applierWithStyle(31, 149);
    const auto a = applier->attributesFor();
    // Stops the test here if one is missing, since the lines below dereference all four.
    ASSERT_TRUE(a.font && a.paragraphStyle && a.kern && a.foregroundColor);
    EXPECT_EQ(a.font->weight(), ui::FontWeight::Regular);
    EXPECT_EQ(a.font->pointSize(), 11);
    EXPECT_EQ(a.paragraphStyle->alignment, ui::TextAlignment::Left);
    EXPECT_EQ(a.paragraphStyle->lineBreakMode, ui::LineBreakMode::ByTruncatingTail);
    // Minimum and maximum are both set to 13, which fixes the line height whatever the font would
    // ask for.
    EXPECT_EQ(a.paragraphStyle->minimumLineHeight, 13);
    EXPECT_EQ(a.paragraphStyle->maximumLineHeight, 13);
    EXPECT_EQ(*a.foregroundColor, FigmaColor(FigmaColor::text_3).color());
    // Effective kern plus the system font's correction at 11 points (tracking 0.06).
    EXPECT_FLOAT_EQ(float(*a.kern), style.effectiveKern() - 0.06f);
    // The kern written into the attributes and the one worked out on request have to agree, or
    // text would be spaced differently from what callers are told.
    EXPECT_FLOAT_EQ(float(*a.kern), applier->effectiveKern(QString()));

    // No line height: the default line spacing stays.
    const auto c = BridgedFigmaTextStyle::applierWithStyle(0, 149)->attributesFor();
    EXPECT_EQ(c.paragraphStyle->minimumLineHeight, 0);
    EXPECT_EQ(c.paragraphStyle->maximumLineHeight, 0);

    // An explicit kern of 0 is kept; the 24-point correction is −0.07.
    const auto k = TextStyleApplierGenerator::applier(FigmaTextStyle::fda_largetitle3, FigmaColor::text_1,
        ui::TextAlignment::Left, ui::LineBreakMode::ByTruncatingTail, 0.0f);
    // The table of set kerns keeps the plain 0 while the attributes carry 0 - 0.07. Were 0 taken
    // as absent, the style's own 0.07 would enter the sum.
    EXPECT_FLOAT_EQ(k->kernValues().at(QString()), 0.0f);
    EXPECT_FLOAT_EQ(float(*k->attributesFor().kern), -0.07f);
}

TEST(TextStyleApplier, TagStepsWithoutParagraphOrColour)
{
    TagweaveBridge bridge;
    auto paragraph = std::make_shared<ui::ParagraphStyle>();
    paragraph->alignment = ui::TextAlignment::Center;
    bridge.setParagraphStyle(paragraph, QStringLiteral("t"));
    bridge.setForegroundColor(ui::Color::red(), QStringLiteral("t"));
    // Replaces the font and kern of a tag that already has a colour; the red set before has to
    // survive.
    bridge.applyFigmaStyleForTagKeepingColor(FigmaTextStyle::body2, std::nullopt, QStringLiteral("t"));
    EXPECT_EQ(*bridge.attributesFor(QStringLiteral("t")).foregroundColor, ui::Color::red());
    // This call does bring a colour, 150 for text_topbar, and so replaces the red. The centred
    // paragraph style stays, because applying to a tag has no paragraph step.
    bridge.bridgedApplyWithFigmaStyle(12, 150, QStringLiteral("t"));
    const auto a = bridge.attributesFor(QStringLiteral("t"));
    EXPECT_EQ(a.paragraphStyle, paragraph);
    EXPECT_EQ(a.font, FigmaTextStyle(FigmaTextStyle::nano1).font());
    EXPECT_EQ(*a.foregroundColor, FigmaColor(FigmaColor::text_topbar).color());

    // Values outside the tables leave their steps out.
    bridge.bridgedApplyWithFigmaStyle(99, 999, QStringLiteral("u"));
    // An unknown style or colour number must not leave half a style behind, so the tag has no
    // attributes at all.
    EXPECT_TRUE(bridge.attributesFor(QStringLiteral("u")).isEmpty());

    // A font without a kern: still the system font's correction.
    auto plain = TextStyleApplierGenerator::applier(ui::Color::black(), ui::Font::systemFont(14));
    EXPECT_TRUE(plain->kernValues().empty());
    // The missing kern counts as 0, which leaves 0 + 0.15 for 14 points.
    EXPECT_FLOAT_EQ(float(*plain->attributesFor().kern), 0.15f);
}

TEST(SharedTextStyle, KernFollowsHowTheFontResolved)
{
    using S = ZTCommonCocoaControlsFigmaTextStyle;
    // The valid raw values are 7, 8 and 9, so unlike in the larger table a raw value is not a
    // position in the list.
    EXPECT_FALSE(S::fromRawValue(6));
    EXPECT_FALSE(S::fromRawValue(10));
    ASSERT_EQ(S::allCases().size(), 3u);
    EXPECT_EQ(S::allCases()[0].rawValue(), 7);

    const S subtitle = S::popups_privacy_policy_subtitle2;
    const auto data = subtitle.textStyleData();
    EXPECT_EQ(data.name, QStringLiteral("SF Pro Text"));
    EXPECT_EQ(data.textCase, ZTCocoaPackage::TextStyleData::TextCase::original);
    EXPECT_EQ(data.lineHeight, 20.0);
    // No design family is installed here: the system font and its interpolation.
    EXPECT_TRUE(data.font().usedSystemFont);
    // The same rule as for the other styles: the table's -0.23 less the interpolation, a passed 0
    // kept as it is, and -0.23 - 0.5 = -0.73 for a passed interpolation.
    EXPECT_FLOAT_EQ(ZTFigmaStyles::TagweaveBridge::kernFor(subtitle), -0.23f - subtitle.systemFontInterpolation());
    EXPECT_FLOAT_EQ(ZTFigmaStyles::TagweaveBridge::kernFor(subtitle, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(ZTFigmaStyles::TagweaveBridge::kernFor(subtitle, std::nullopt, 0.5f), -0.73f);

    const CommonFigmaColor text(ZTCommonCocoaControls_FigmaColor::var_popups_privacy_policy_txt_body);
    // The last argument, 24, takes the place of the style's own line height of 20. No kern is
    // passed, so the one from kernFor is used.
    auto applier = ZTFigmaStyles::TextStyleApplierGenerator::applier(
        subtitle, text, ui::TextAlignment::Center, ui::LineBreakMode::ByWordWrapping, std::nullopt, 24.0);
    const auto a = applier->styles().at(QString()).attributes;
    EXPECT_EQ(a.paragraphStyle->maximumLineHeight, 24);
    EXPECT_EQ(a.paragraphStyle->alignment, ui::TextAlignment::Center);
    EXPECT_EQ(*a.foregroundColor, text.color());
    EXPECT_FLOAT_EQ(float(*a.kern), ZTFigmaStyles::FigmaButtonStyle::buttonKern(subtitle));
    // Button attributes get the system font's correction on top of kernFor, the same 0.15 that a
    // 14-point system font records in a bridge.
    EXPECT_FLOAT_EQ(float(*ZTFigmaStyles::FigmaButtonStyle::attributes(subtitle).kern),
        ZTFigmaStyles::TagweaveBridge::kernFor(subtitle) + 0.15f);
}

// Gives the shared manager back to the other tests. The made-up sources may capture locals of a
// test by reference, so they must not be asked again once its body has returned.
class FontsManagerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ZTFontsManager::shared().setForceSystem(false);
        ZTFontsManager::shared().resetForTesting();
    }
};

TEST_F(FontsManagerTest, WithoutDesignFamiliesTheFontsAreScannedOnce)
{
    int familyCalls = 0;
    ZTFontsManager::FontSource source;
    // Counts how often the manager asks for the family list; neither name in it is a design
    // family.
    source.families = [&] {
        ++familyCalls;
        return QStringList{QStringLiteral("Inter"), QStringLiteral("DejaVu Sans")};
    };
    source.members = [](const QString&) { return std::vector<ZTFontsManager::FamilyMember>(); };
    ZTFontsManager::shared().resetForTesting(source);
    // The first request scans and finds nothing usable. That empty result has to be remembered
    // too, or all twenty requests would list the fonts again.
    for (int i = 0; i < 20; ++i) {
        auto r = ZTFontsManager::shared().font(QStringLiteral("SF Pro Text"), ui::FontWeight::Medium, false, false, 14);
        EXPECT_TRUE(r.usedSystemFont);
        EXPECT_EQ(r.font.familyName(), ui::Font::systemFamily());
        EXPECT_EQ(r.font.weight(), ui::FontWeight::Medium);
    }
    EXPECT_EQ(familyCalls, 1);
    EXPECT_EQ(ZTFontsManager::shared().scanCountForTesting(), 1);
    // Families ending in "mono" fall back to the monospaced font; italic by conversion.
    auto mono = ZTFontsManager::shared().font(QStringLiteral("SF Mono"), ui::FontWeight::Bold, true, false, 12);
    EXPECT_EQ(mono.font.familyName(), ui::Font::monospacedFamily());
    EXPECT_TRUE(mono.font.isItalic());
}

TEST_F(FontsManagerTest, InstalledFacesOfManagedFamiliesAreUsed)
{
    // Stand-in: "SF Pro Text" and "Monaco" served by DejaVu faces, as if installed.
    const QString real = QStringLiteral("DejaVu Sans");
    // The faces below point at this family, so the resolved font can only be checked where it
    // exists.
    if (!QFontDatabase::families().contains(real))
        GTEST_SKIP() << "DejaVu Sans is not installed";
    ZTFontsManager::FontSource source;
    source.families = [] {
        return QStringList{QStringLiteral("SF Pro Text"), QStringLiteral("Monaco"), QStringLiteral("Other")};
    };
    source.members = [real](const QString& family) {
        using M = ZTFontsManager::FamilyMember;
        if (family == QLatin1String("Monaco"))
            return std::vector<M>{{{real, QStringLiteral("Book")}, QStringLiteral("Regular"), false}};
        // In each entry the pair names the real face to load, the next string is the style name
        // the weight is read from, and the flag says whether it is italic.
        return std::vector<M>{
            {{real, QStringLiteral("Bold")}, QStringLiteral("Medium"), false},
            {{real, QStringLiteral("Bold")}, QStringLiteral("Semibold Italic"), true},
            {{real, QStringLiteral("Book")}, QStringLiteral("Thin"), false},
            {{real, QStringLiteral("Book")}, QStringLiteral("Italic"), true},
        };
    };
    auto& manager = ZTFontsManager::shared();
    manager.resetForTesting(source);
    manager.loadFonts();
    // The source would answer nine faces: four for "SF Pro Text", one for "Monaco" and four for
    // "Other". Kept are Medium, Semibold Italic and Monaco's Regular; "Other" is no managed
    // family.
    EXPECT_EQ(manager.dict().size(), 3u); // Thin and plain Italic name no weight

    auto medium = manager.font(QStringLiteral("SF Pro Text"), ui::FontWeight::Medium, false, false, 14);
    EXPECT_FALSE(medium.usedSystemFont);
    // The font carries the family named in the entry, not the managed name that was asked for.
    EXPECT_EQ(medium.font.familyName(), real);
    EXPECT_EQ(medium.font.pointSize(), 14);
    EXPECT_FALSE(manager.font(QStringLiteral("SF Pro Text"), ui::FontWeight::Semibold, true, false, 14).usedSystemFont);
    // Weight and slant have to match a listed face. No Bold is listed, so the system font is used
    // and not the nearby Medium.
    EXPECT_TRUE(manager.font(QStringLiteral("SF Pro Text"), ui::FontWeight::Bold, false, false, 14).usedSystemFont);
    // Monaco has its regular face only.
    EXPECT_FALSE(manager.font(QStringLiteral("Monaco"), ui::FontWeight::Bold, false, false, 12).usedSystemFont);

    ZTCocoaPackage::TextStyleData roboto{
        QStringLiteral("Roboto"), ZTCocoaPackage::FigmaFontWeight::medium, 14, {}, 0, {}, {}};
    // No family called Roboto is offered, yet the style still resolves to an installed face.
    EXPECT_FALSE(roboto.font().usedSystemFont);
    // A shared-window style set in the installed face takes the installed-face interpolation.
    const ZTCommonCocoaControlsFigmaTextStyle subtitle
        = ZTCommonCocoaControlsFigmaTextStyle::popups_privacy_policy_subtitle2;
    // The subtitle now finds its face, so -0.0106 is subtracted in place of the system font's
    // interpolation: -0.23 + 0.0106 = -0.2194.
    EXPECT_FLOAT_EQ(ZTFigmaStyles::TagweaveBridge::kernFor(subtitle), -0.23f - (-0.0106f));
    const ZTCommonCocoaControlsFigmaTextStyle title = ZTCommonCocoaControlsFigmaTextStyle::popups_privacy_policy_title3;
    EXPECT_TRUE(title.textStyleData().font().usedSystemFont); // no Semibold face listed upright
    // Forcing the system font wins over faces already loaded: the style that resolved to one above
    // no longer does.
    manager.setForceSystem(true);
    EXPECT_TRUE(roboto.font().usedSystemFont);
}

TEST(FontsManager, WeightFromStyleName)
{
    EXPECT_EQ(ZTFontsManager::weightFromStyleName(QStringLiteral("Semibold")), ui::FontWeight::Semibold);
    // A slant after the weight is ignored, but the weight must be a whole word: "Boldish" is not
    // read as Bold.
    EXPECT_EQ(ZTFontsManager::weightFromStyleName(QStringLiteral("Semibold Italic")), ui::FontWeight::Semibold);
    EXPECT_EQ(ZTFontsManager::weightFromStyleName(QStringLiteral("Heavy")), ui::FontWeight::Heavy);
    EXPECT_FALSE(ZTFontsManager::weightFromStyleName(QStringLiteral("Boldish")));
    EXPECT_FALSE(ZTFontsManager::weightFromStyleName(QStringLiteral("Thin")));
    EXPECT_EQ(ZTCocoaPackage::TextStyleData::boilerplateSample().size(), 151);
    using TC = ZTCocoaPackage::TextStyleData::TextCase;
    // The title case returns the sample unchanged, while the upper case really converts it.
    EXPECT_EQ(ZTCocoaPackage::TextStyleData::boilerplateString(TC::title),
        ZTCocoaPackage::TextStyleData::boilerplateSample());
    EXPECT_TRUE(ZTCocoaPackage::TextStyleData::boilerplateString(TC::upper).startsWith(QStringLiteral("LOREM IPSUM")));
}
