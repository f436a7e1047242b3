/*
 * Checks the containers that host a text view: how their intrinsic size follows the layout width,
 * and how line spacing, selection, links and tag styles reach the view inside. The usual order is
 * to build a container, call awakeFromNib(), set the text and run layoutSubtreeIfNeeded(), since
 * the width used for wrapping is stored by the layout. Whether text wraps is decided by its
 * attributes, not by a switch on the container. Glyph sizes depend on the font, so text sizes are
 * compared with other measurements or with loose bounds.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>

#include "controls/views/ZTDecorativeTextView.h"
#include "platform/ui/accessibility/Accessibility.h"
#include "platform/ui/text/TextLayout.h"
#include "tests/windows/WindowsTestSupport.h"
#include "windows/text/AttributedStringLineSpacing.h"
#include "windows/text/ZTDecorativeTextViewContainer.h"
#include "windows/text/ZTTextViewContainer.h"
#include "windows/text/ZTUnderlinedTextView.h"
#include "windows/text/ZTUnderlinedTextViewContainer.h"
#include "windows/text/ZTUnsmoothableTextViewContainer.h"

#include <cmath>
#include <memory>

using namespace controls;
using namespace windows;

using namespace windows_test;

namespace {

// Takes several lines at the narrow widths. Its one-line width is not assumed: the size test
// measures it and branches on the result.
const QString kLong = QStringLiteral(
    "Before we start, please review our policies. Our Privacy Policy explains what data we collect and how we "
    "protect it, and our terms outline the rules for using the app.");

// A container built in code is not loaded from a nib, so awakeFromNib() is called by hand before
// the container is used.
std::unique_ptr<ZTTextViewContainer> awakeContainer(double width, double height = 40)
{
    auto c = std::make_unique<ZTTextViewContainer>(ui::Rect(0, 0, width, height));
    c->awakeFromNib();
    return c;
}

// The link run copies the base attributes and adds only the URL, so it wraps like the text around
// it. It starts at index before.length(), which the tests use to address characters of the link.
ui::AttributedString linked(const QString& before, const QString& link, const QString& after, ui::TextAttributes base)
{
    ui::MutableAttributedString s(before, base);
    ui::TextAttributes l = base;
    l.link = QUrl(QStringLiteral("https://example.invalid/terms"));
    s.append(link, l);
    s.append(after, base);
    return s;
}

// Keeps the last clicked URL; an empty one means that no click arrived.
class RecordingDelegate : public ZTTextViewContainerDelegate {
public:
    bool onZTTextViewContainerClickedOnLink(ZTTextViewContainer&, const QUrl& link) override
    {
        clicked = link;
        return true;
    }
    QUrl clicked;
};

} // namespace

// One row of the size test. The wraps field picks the attributes of the text, and so also the
// branch of expectations that applies.
struct SizeCase {
    const char* name;
    QString text;
    bool wraps;
    bool withLink;
    double width;
};

class TextContainerSize : public ::testing::TestWithParam<SizeCase> {};

// The intrinsic size follows the calculator: wrapping text is measured at the width of the last
// layout (after one extra pass), other text at its natural one-line width.
TEST_P(TextContainerSize, MeasuresAtTheLayoutWidthOnlyWhenWrapping)
{
    const SizeCase& c = GetParam();
    auto container = awakeContainer(c.width);
    const ui::TextAttributes base = c.wraps ? wrappingAttributes() : plainAttributes();
    const ui::AttributedString text = c.withLink ? linked(c.text, QStringLiteral(" Terms"), QStringLiteral("."), base)
                                                 : ui::AttributedString(c.text, base);
    container->setText(text);
    // The container works this out from the text it was given; the test sets no such flag.
    EXPECT_EQ(container->usePreferredMaxLayoutWidth(), c.wraps);

    // A width of 1e9 is far beyond any line here, so this is the size of the text on one line.
    const ui::Size natural = ZTTextViewContainerSizeCalculator().sizeOfText(text, 1e9, 0);
    // The layout has to run before the size is read, because it stores the width that wrapping
    // text is measured at.
    container->layoutSubtreeIfNeeded();
    const ui::Size measured = container->intrinsicContentSize();
    // Text that does not wrap ignores the container's width: "LongTruncating" sits in 120 and
    // still reports its full one-line width, with no stored layout width.
    if (!c.wraps) {
        EXPECT_EQ(measured.width, natural.width);
        EXPECT_FALSE(container->preferredMaxLayoutWidth().has_value());
        return;
    }
    ASSERT_TRUE(container->preferredMaxLayoutWidth().has_value());
    EXPECT_EQ(*container->preferredMaxLayoutWidth(), c.width);
    EXPECT_LE(measured.width, c.width);
    // The height is rounded up to a whole number, so the last line is not cut off by a fraction.
    EXPECT_EQ(measured.height, std::ceil(measured.height));
    // Only text wider than the container grows taller. If "Accept" fits into 200, its height has
    // to stay that of one line.
    if (natural.width > c.width)
        EXPECT_GT(measured.height, natural.height);
    else
        EXPECT_EQ(measured.height, natural.height);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextContainerSize,
    ::testing::Values(SizeCase{"ShortWrapped", QStringLiteral("Accept"), true, false, 200},
        SizeCase{"LongWrappedNarrow", kLong, true, false, 120}, SizeCase{"LongWrappedWide", kLong, true, false, 420},
        SizeCase{"LinkedWrapped", kLong, true, true, 240}, SizeCase{"LongTruncating", kLong, false, false, 120},
        SizeCase{"LongWithoutStyle", kLong, false, true, 80}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored width must follow a new frame: had it stayed at 300, the size at 140 would still be
// the old one.
TEST(TextContainer, ResizingToAnotherWidthMeasuresAgainOnce)
{
    auto container = awakeContainer(300);
    container->setText(ui::AttributedString(kLong, wrappingAttributes()));
    container->layoutSubtreeIfNeeded();
    const double tallAt300 = container->intrinsicContentSize().height;
    // The new frame takes effect on the measurement through the layout pass that follows.
    container->setFrame(ui::Rect(0, 0, 140, 40));
    container->layoutSubtreeIfNeeded();
    EXPECT_EQ(*container->preferredMaxLayoutWidth(), 140);
    EXPECT_GT(container->intrinsicContentSize().height, tallAt300);
    // A second pass at the same width keeps the stored width.
    container->layout();
    EXPECT_EQ(*container->preferredMaxLayoutWidth(), 140);
}

TEST(TextContainer, EmptyTextIsTheInsetOnly)
{
    auto container = awakeContainer(200);
    // The inset applies at the top and at the bottom, so 3 adds 6 to the height, as the last
    // expectation counts it.
    container->textView()->setTextContainerInset(ui::Size(0, 3));
    container->setText(ui::AttributedString());
    // Empty text has no paragraph style that could ask for wrapping.
    EXPECT_FALSE(container->usePreferredMaxLayoutWidth());
    const ui::Size s = container->intrinsicContentSize();
    EXPECT_EQ(s.width, 0);
    // An empty text keeps the height the calculator gives it. The inset is added before rounding
    // up; rounding first could give another result for a fractional inset.
    EXPECT_EQ(s.height, std::ceil(ZTTextViewContainerSizeCalculator().sizeOfText({}, 200, 0).height + 6));
}

TEST(TextContainer, LineSpacingReachesEveryParagraphButNotTheSource)
{
    auto container = awakeContainer(200);
    ui::MutableAttributedString text(QStringLiteral("First paragraph\n"), wrappingAttributes());
    // This paragraph has no paragraph style, so the spacing can reach it only if a style is
    // created for it.
    text.append(QStringLiteral("second without style"), plainAttributes());
    container->setText(text);
    container->setLineSpacing(3.0);

    const ui::AttributedString shown = container->textView()->attributedString();
    ASSERT_EQ(shown.string(), text.string());
    // The first and the last character lie in different paragraphs, one with a style of its own
    // and one without.
    for (int i : {0, shown.length() - 1}) {
        const auto style = shown.attributesAt(i).paragraphStyle;
        ASSERT_TRUE(style) << i;
        EXPECT_EQ(style->lineSpacing, 3.0) << i;
    }
    // The spacing goes into a copy for the text view. The container's own text keeps its missing
    // style, which is what allows the spacing to be taken back below.
    EXPECT_FALSE(container->text().attributesAt(text.length() - 1).paragraphStyle);
    EXPECT_TRUE(container->text() == text);

    // Without a spacing the text view shows the source text again, with no leftover style on the
    // second paragraph.
    container->setLineSpacing(std::nullopt);
    EXPECT_TRUE(container->textView()->attributedString() == text);
    EXPECT_TRUE(withLineSpacing(ui::AttributedString(), 3) == ui::AttributedString());
}

TEST(TextContainer, SelectionOffGivesAnEmptyRangeAtTheStart)
{
    auto container = awakeContainer(200);
    // Each range is a start and a length. With selection on, they pass through unchanged, even
    // when there are two.
    const std::vector<ui::TextRange> proposed{{4, 6}, {12, 2}};
    EXPECT_EQ(container->willChangeSelection(proposed), proposed);
    container->disableTextSelection();
    // The answer is one range of length zero, not an empty list, however many ranges were
    // proposed.
    const std::vector<ui::TextRange> nothing{ui::TextRange{0, 0}};
    EXPECT_EQ(container->willChangeSelection(proposed), nothing);
    EXPECT_FALSE(container->showsContextMenu());
}

TEST(TextContainer, LinkClicksReachTheDelegateWithSelectionOff)
{
    auto container = awakeContainer(300);
    RecordingDelegate delegate;
    container->setDelegate(&delegate);
    container->disableTextSelection();
    container->setText(linked(QStringLiteral("Read the"), QStringLiteral(" Terms"), QString(), plainAttributes()));
    // "Read the" fills indexes 0 to 7 and the link " Terms" starts at 8, so index 9 is the T
    // inside the link.
    container->textView()->clickLink(QUrl(QStringLiteral("https://example.invalid/terms")), 9);
    EXPECT_EQ(delegate.clicked, QUrl(QStringLiteral("https://example.invalid/terms")));
    EXPECT_EQ(container->accessibilityLabel(), QStringLiteral("Read the Terms"));
}

// Checks the link style a container starts with, then replaces it before any text is set.
TEST(TextContainer, DefaultLinksAreBlueAndUnderlinedAndRestylable)
{
    auto container = awakeContainer(300);
    auto attrs = container->linkTextAttributes();
    ASSERT_TRUE(attrs);
    EXPECT_EQ(attrs->underlineStyle, std::optional<unsigned>(ui::UnderlineSingle));
    EXPECT_TRUE(attrs->foregroundColor && *attrs->foregroundColor == ui::Color::blue());

    ui::TextAttributes plain;
    // UnderlineNone is a value of its own, different from an unset style, so it can override the
    // default underline.
    plain.underlineStyle = ui::UnderlineNone;
    container->setLinkTextAttributes(plain);
    container->setText(linked(QStringLiteral("Read the"), QStringLiteral(" Terms"), QString(), plainAttributes()));
    const ui::AttributedString shown = container->textView()->displayedString();
    // Index 10 is the e of "Terms", inside the link. The style is read from displayedString(),
    // where the link attributes show.
    EXPECT_EQ(shown.attributesAt(10).underlineStyle, std::optional<unsigned>(ui::UnderlineNone));
}

TEST(TextContainer, SettingTheSameToolTipFlagLeavesTheTextViewAlone)
{
    auto container = awakeContainer(300);
    // Changes the text view behind the container's back, so the two disagree. The container still
    // holds true, so setting true again is no change and is not passed on.
    container->textView()->setDisplaysLinkToolTips(false);
    container->setDisplaysLinkToolTips(true);
    EXPECT_FALSE(container->textView()->displaysLinkToolTips());
    // Going to false and back to true makes two real changes, and the second one reaches the text
    // view.
    container->setDisplaysLinkToolTips(false);
    container->setDisplaysLinkToolTips(true);
    EXPECT_TRUE(container->textView()->displaysLinkToolTips());
}

TEST(TextContainerVariants, EachHostsItsOwnTextView)
{
    ZTUnsmoothableTextViewContainer unsmoothable(ui::Rect(0, 0, 100, 20));
    unsmoothable.awakeFromNib();
    // The meta-object gives the class of the actual object, whatever type the accessor returns,
    // and the name includes its namespaces.
    EXPECT_STREQ(unsmoothable.textView()->metaObject()->className(),
        "windows::ZTCommonCocoaControls::AlwaysDrawnUnsmoothableTextView");
    EXPECT_EQ(unsmoothable.textView()->superview(), &unsmoothable);

    ZTUnderlinedTextViewContainer underlined(ui::Rect(0, 0, 100, 20));
    underlined.awakeFromNib();
    // The general accessor and the typed one have to return the same object; otherwise text set
    // through the container would not appear in the typed view.
    EXPECT_EQ(underlined.textView(), underlined.underlinedTextView());

    ZTDecorativeTextViewContainer decorative(ui::Rect(0, 0, 100, 20));
    decorative.awakeFromNib();
    EXPECT_EQ(decorative.textView(), decorative.decorativeTextView());
}

TEST(UnderlinedTextView, OneSegmentPerLineOfALinkAndNoneWithoutLinks)
{
    // Narrow enough for the long link to run over more than one line.
    ZTUnderlinedTextViewContainer container(ui::Rect(0, 0, 150, 120));
    container.awakeFromNib();
    container.setStrokeColor(ui::Color::red());
    container.setText(
        linked(QStringLiteral("See "), QStringLiteral("the terms and conditions of using this application"),
            QStringLiteral(" now."), wrappingAttributes()));
    container.layoutSubtreeIfNeeded();
    ZTUnderlinedTextView* view = container.underlinedTextView();
    const auto rects = view->underlineRects();
    // The exact number of lines depends on the font, so only a minimum is fixed. The rectangles
    // come from top to bottom, one for each line.
    EXPECT_GE(rects.size(), 2u);
    for (std::size_t i = 1; i < rects.size(); ++i)
        EXPECT_GT(rects[i].minY(), rects[i - 1].minY());

    // Replacing the text must also drop the segments of the old link.
    container.setText(ui::AttributedString(QStringLiteral("No links here at all"), wrappingAttributes()));
    EXPECT_TRUE(view->underlineRects().empty());
}

TEST(UnderlinedTextView, WidthAndOffsetPlaceTheLineOnTheGlyphBottom)
{
    ZTUnderlinedTextViewContainer container(ui::Rect(0, 0, 300, 40));
    container.awakeFromNib();
    container.setText(linked(QStringLiteral("A "), QStringLiteral("link"), QString(), plainAttributes()));
    container.layoutSubtreeIfNeeded();
    ZTUnderlinedTextView* view = container.underlinedTextView();
    // "A " takes indexes 0 and 1, so character 2 is the l that starts the link.
    const double glyphBottom = view->textLayout().boundingRectForCharacter(2).maxY();
    // The offset moves the top of the line up from the glyph bottom, and the width becomes its
    // height. With both at 2 the line starts at bottom - 2 and ends exactly at the bottom. Both
    // are set after the layout and still apply.
    container.setStrokeWidth(2);
    container.setLineYOffset(2);
    const auto rects = view->underlineRects();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_DOUBLE_EQ(rects[0].minY(), glyphBottom - 2);
    EXPECT_DOUBLE_EQ(rects[0].height(), 2);
    EXPECT_DOUBLE_EQ(rects[0].maxY(), glyphBottom);
}

TEST(DecorativeTextViewContainer, TagStyleSetBeforeLayoutAppliesAtLayout)
{
    ZTDecorativeTextViewContainer container(ui::Rect(0, 0, 300, 60));
    container.awakeFromNib();
    ZTDecorativeTextViewTagStyle style;
    style.backgroundColor = ui::Color::red();
    // The style is registered before there is any text carrying the tag, so it has to be kept
    // until the layout applies it.
    container.setTagStyle(style, QStringLiteral("step"));
    container.setText(
        ui::AttributedString(QStringLiteral("Open ") + ZTDecorativeTextView::openingMarker(QStringLiteral("step"))
                + QStringLiteral("Settings") + ZTDecorativeTextView::closingMarker(QStringLiteral("step")),
            plainAttributes()));
    container.layoutSubtreeIfNeeded();
    const auto& ranges = container.decorativeTextView()->styledRanges();
    ASSERT_EQ(ranges.size(), 1u);
    // Counted in the text without its markers: "Open " is 5 characters long and "Settings" is 8.
    EXPECT_EQ(ranges[0].contentRange, (ui::TextRange{5, 8}));
    EXPECT_EQ(container.decorativeTextView()->string(), QStringLiteral("Open Settings"));
    // A layout at a new width applies the tags again, which must not add a second range for the
    // same tag.
    container.setFrame(ui::Rect(0, 0, 200, 60));
    container.layoutSubtreeIfNeeded();
    EXPECT_EQ(container.decorativeTextView()->styledRanges().size(), 1u);
}

// Settings stayed at 100 % of a core: each layout of the container re-applied the tags, which
// set the text again and asked for the next layout. Applying twice changes nothing, and a
// shown container settles.
TEST(DecorativeTextViewContainer, ApplyingTheTagsAgainChangesNothingAndTheLayoutSettles)
{
    // Counts the layout passes and otherwise behaves as its base class.
    struct Counting : ZTDecorativeTextViewContainer {
        using ZTDecorativeTextViewContainer::ZTDecorativeTextViewContainer;
        int layouts = 0;
        void layout() override
        {
            ++layouts;
            ZTDecorativeTextViewContainer::layout();
        }
    };
    Counting container(ui::Rect(0, 0, 160, 80));
    container.awakeFromNib();
    ZTDecorativeTextViewTagStyle box;
    box.backgroundColor = ui::Color::red();
    box.leftMargin = 4;
    box.rightMargin = 4;
    box.hasLineBreakIntegrity = true;
    container.setTagStyle(box, QStringLiteral("step"));
    container.setText(ui::AttributedString(QStringLiteral("Open the application's ")
            + ZTDecorativeTextView::openingMarker(QStringLiteral("step")) + QStringLiteral("Settings window")
            + ZTDecorativeTextView::closingMarker(QStringLiteral("step")) + QStringLiteral(" and choose a tab."),
        plainAttributes()));
    container.layoutSubtreeIfNeeded();
    ZTDecorativeTextView* view = container.decorativeTextView();
    // Copied after the first layout, when the tags are already applied, so the comparison shows
    // what a second round does.
    const ui::AttributedString shown = view->attributedString();
    view->applyTagStyles();
    EXPECT_EQ(view->attributedString(), shown);
    EXPECT_FALSE(container.needsLayout()) << "the same text asks for no new layout";

    // Once shown, the container gets its layout requests from the event loop, where a layout that
    // asks for another one would keep the count rising.
    container.show();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The first 100 ms may include the passes caused by showing the container. From here on, 200
    // ms without a change must add none.
    const int settled = container.layouts;
    t.restart();
    while (t.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(container.layouts, settled) << "no layout without a change";
    // Finds text inserted twice by repeated tag passes, which the layout count would not show.
    EXPECT_EQ(view->string().count(QStringLiteral("Settings window")), 1);
}

TEST(TextContainer, TextThatDoesNotFitStillHasAFiniteSize)
{
    // At these widths hardly a character fits on a line. Line breaking still has to move forward,
    // or the height would never come to an end.
    for (double width : {0.0, 1.0, 3.0}) {
        auto container = awakeContainer(width, 10);
        container->setText(ui::AttributedString(kLong, wrappingAttributes()));
        container->layoutSubtreeIfNeeded();
        const ui::Size s = container->intrinsicContentSize();
        EXPECT_TRUE(std::isfinite(s.width) && std::isfinite(s.height)) << width;
        EXPECT_GT(s.height, 0) << width;
        // A loose bound: even with a single character on each line, the text has fewer than 200
        // lines, far below this height.
        EXPECT_LT(s.height, 1e6) << width;
    }
}

// To assistive tools the container stands for the whole paragraph, and the text view inside it
// stays hidden.
TEST(TextContainer, AParagraphReadsAsOneStaticTextInTheTree)
{
    ui::View window(ui::Rect(0, 0, 300, 100));
    auto* container = new ZTTextViewContainer(ui::Rect(0, 0, 300, 80));
    container->awakeFromNib();
    window.addSubview(container);
    EXPECT_TRUE(ui::Accessibility::childrenOf(&window).empty()) << "an empty paragraph says nothing";

    // The same container, left out of the tree while empty, has to appear once it has text.
    container->setText(ui::AttributedString(kLong));
    const auto children = ui::Accessibility::childrenOf(&window);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children.front(), container);
    // Qt keeps ownership of the interface, so the test does not delete it.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(container);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::StaticText);
    EXPECT_EQ(i->childCount(), 0) << "the text view inside is not read twice";
    ASSERT_NE(i->textInterface(), nullptr);
    // The range from 0 to -1 asks for the whole text.
    EXPECT_EQ(i->textInterface()->text(0, -1), kLong);
}
