/*
 * Checks how a bridge turns tagged text into attributed text from styles kept per tag. Two side
 * tables hold the kern that was set and the system font's tracking correction, and their sum is
 * the effective kern. The empty tag holds the default style, over which the other tags' styles are
 * laid during conversion. The default tag and the interpolation switch are static, so a test that
 * changes one puts it back for the tests after it.
 */
#include <gtest/gtest.h>

#include "platform/ui/text/Font.h"
#include "styles/SystemFontTracking.h"
#include "styles/TagweaveBridge.h"
#include "styles/sharedstyles/TagweaveBridge.h"

using namespace styles;

namespace {

const QString kTag = QStringLiteral("t");

double kernAt(const ui::AttributedString& s, int index)
{
    // A missing kern reads as -100, far from any kern used here, so a comparison fails instead of
    // passing by chance.
    return s.attributesAt(index).kern.value_or(-100);
}

} // namespace

TEST(TagweaveBridge, SystemFontAtListedSizeRecordsNegatedTracking)
{
    TagweaveBridge bridge;
    bridge.setFont(ui::Font::systemFont(12), kTag);
    // 12 points is listed with a tracking of 0, so an entry exists even though it changes nothing.
    EXPECT_EQ(bridge.interpolations().at(kTag), 0.0f);
    bridge.setKern(-0.2f, kTag);
    EXPECT_FLOAT_EQ(bridge.effectiveKern(kTag), -0.2f);

    // 13 points tracks at −0.08, so a set kern of −0.08 ends at 0.
    bridge.setFont(ui::Font::systemFont(13), kTag);
    bridge.setKern(-0.08f, kTag);
    EXPECT_FLOAT_EQ(bridge.effectiveKern(kTag), 0.0f);
    // The style stores the corrected sum, -0.08 + 0.08 = 0, not the kern passed in.
    EXPECT_FLOAT_EQ(float(*bridge.styles().at(kTag).attributes.kern), 0.0f);
}

TEST(TagweaveBridge, UnlistedSizeAndOtherFamiliesRecordNothing)
{
    TagweaveBridge bridge;
    bridge.setFont(ui::Font::systemFont(55), kTag);
    bridge.setFont(ui::Font::monospacedSystemFont(13), QStringLiteral("mono"));
    // Neither font leaves an entry: 55 points is not in the table, and the monospaced font gets
    // none even at 13, a listed size. The kern of 0.3 then passes through unchanged.
    EXPECT_TRUE(bridge.interpolations().empty());
    bridge.setKern(0.3f, kTag);
    EXPECT_FLOAT_EQ(bridge.effectiveKern(kTag), 0.3f);
    EXPECT_FALSE(SystemFontTracking::value(55).has_value());
    EXPECT_EQ(SystemFontTracking::rowCount(), 59);
    EXPECT_FLOAT_EQ(*SystemFontTracking::value(76), 0.07f);
}

TEST(TagweaveBridge, SecondKernReplacesTheFirst)
{
    TagweaveBridge bridge;
    bridge.setFont(ui::Font::systemFont(16), kTag); // tracking −0.31
    bridge.setKern(1.0f, kTag);
    bridge.setKern(0.5f, kTag);
    EXPECT_FLOAT_EQ(bridge.kernValues().at(kTag), 0.5f);
    // The correction is added to the latest kern only: 0.5 + 0.31 = 0.81. Adding onto the earlier
    // result would give 1.81.
    EXPECT_FLOAT_EQ(bridge.effectiveKern(kTag), 0.5f + 0.31f);
}

TEST(TagweaveBridge, EmptyTagStylesTheWholeText)
{
    TagweaveBridge bridge;
    const ui::Font font = ui::Font::systemFont(20, ui::FontWeight::Bold);
    bridge.setFont(font, QString());
    const auto out = bridge.convertString(QStringLiteral("no tags here"));
    EXPECT_EQ(out.string(), QStringLiteral("no tags here"));
    ui::TextRange range;
    EXPECT_EQ(out.attributesAt(0, &range).font, font);
    // One run covers all the text, so the default font reaches it without any tag.
    EXPECT_EQ(range, (ui::TextRange{0, out.length()}));
    // The empty tag is also kept as a style of its own.
    EXPECT_TRUE(bridge.styles().count(QString()));
}

TEST(TagweaveBridge, TagStylesApplyOverTheDefaultStyle)
{
    TagweaveBridge bridge;
    bridge.setForegroundColor(ui::Color::black(), QString());
    bridge.setKern(1.0f, QString());
    bridge.setForegroundColor(ui::Color::red(), QStringLiteral("b"));
    const auto out = bridge.convertString(QStringLiteral("a<b>b</b><x>c</x>"));
    EXPECT_EQ(out.string(), QStringLiteral("abc"));
    EXPECT_EQ(out.attributesAt(0).foregroundColor, ui::Color::black());
    EXPECT_EQ(out.attributesAt(1).foregroundColor, ui::Color::red());
    EXPECT_EQ(kernAt(out, 1), 1.0); // kept from the default style
    // A tag without a style keeps the default style.
    EXPECT_EQ(out.attributesAt(2).foregroundColor, ui::Color::black());
}

TEST(TagweaveBridge, PreparedTextIsShownLiterally)
{
    const QString plain = QStringLiteral("1 < 2 & <b>not bold</b> &amp;");
    const QString prepared = TagweaveBridge::escape(plain);
    // Only & and < are replaced; > stays, as it opens nothing by itself. An existing &amp; becomes
    // &amp;amp;, so converting back gives the five characters typed and not a bare &.
    EXPECT_EQ(prepared, QStringLiteral("1 &lt; 2 &amp; &lt;b>not bold&lt;/b> &amp;amp;"));
    TagweaveBridge bridge;
    bridge.setKern(2.0f, QStringLiteral("b"));
    EXPECT_EQ(bridge.prepareString(plain), prepared);
    const auto out = bridge.convertString(prepared);
    EXPECT_EQ(out.string(), plain);
    for (int i = 0; i < out.length(); ++i)
        EXPECT_FALSE(out.attributesAt(i).kern.has_value());
}

TEST(TagweaveBridge, InterpolationOffKeepsTheSetKern)
{
    TagweaveBridge::setUseSystemFontInterpolation(false);
    TagweaveBridge bridge;
    bridge.setFont(ui::Font::systemFont(13), kTag);
    bridge.setKern(-0.08f, kTag);
    // The switch counts when the font is set, not when the kern is read: it is on again here, yet
    // the checks below still find no correction.
    TagweaveBridge::setUseSystemFontInterpolation(true);
    EXPECT_TRUE(bridge.interpolations().empty());
    EXPECT_FLOAT_EQ(bridge.effectiveKern(kTag), -0.08f);
}

TEST(TagweaveBridge, AttributesForAndCopy)
{
    TagweaveBridge bridge;
    bridge.setForegroundColor(ui::Color::blue(), QString());
    bridge.setForegroundColor(ui::Color::red(), QStringLiteral("b"));
    bridge.setFont(ui::Font::systemFont(13), QStringLiteral("b"));
    bridge.setKern(1.0f, QStringLiteral("b"));
    bridge.setStrikethrough(QStringLiteral("b"));
    bridge.setCursor(ui::Cursor::pointingHand(), QStringLiteral("b"));
    EXPECT_EQ(bridge.attributesFor().foregroundColor, ui::Color::blue());
    EXPECT_EQ(bridge.attributesFor(QStringLiteral("b")).strikethroughStyle, ui::UnderlineSingle);
    EXPECT_EQ(bridge.attributesFor(QStringLiteral("b")).cursor, ui::Cursor::pointingHand());
    EXPECT_TRUE(bridge.attributesFor(QStringLiteral("none")).isEmpty());

    auto copy = bridge.copy();
    const QString text = QStringLiteral("x<b>y</b>");
    EXPECT_EQ(copy->convertString(text), bridge.convertString(text));
    // The copy takes over the finished styles but not the tables behind them. Working out the kern
    // again therefore replaces the 1.0 + 0.08 it came with by 0.
    EXPECT_TRUE(copy->kernValues().empty());
    EXPECT_TRUE(copy->interpolations().empty());
    // Its kern is worked out from its own, empty tables.
    copy->applyKern(QStringLiteral("b"));
    EXPECT_EQ(copy->attributesFor(QStringLiteral("b")).kern, 0.0);
}

TEST(TagweaveBridge, ModuleCopiesKeepTheirOwnClassProperties)
{
    TagweaveBridge::setDefaultTag(QStringLiteral("app"));
    EXPECT_TRUE(ZTFigmaStyles::TagweaveBridge::DefaultTag().isEmpty());
    TagweaveBridge::setDefaultTag(QString());

    // Both classes get the same 14-point font while only the shared one is switched off, so a
    // common static would leave both tables empty or both filled.
    ZTFigmaStyles::TagweaveBridge::setUseSystemFontInterpolation(false);
    TagweaveBridge app;
    app.setFont(ui::Font::systemFont(14), kTag);
    ZTFigmaStyles::TagweaveBridge shared;
    shared.setFont(ui::Font::systemFont(14), kTag);
    ZTFigmaStyles::TagweaveBridge::setUseSystemFontInterpolation(true);
    EXPECT_FLOAT_EQ(app.interpolations().at(kTag), 0.15f);
    EXPECT_TRUE(shared.interpolations().empty());
}
