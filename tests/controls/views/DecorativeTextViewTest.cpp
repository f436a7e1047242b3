/*
 * Checks a text view that turns pairs of markers into styled ranges, and a plainer one that shows
 * links but doesn't keep a selection. Text with markers is set, the tag styles are applied, and
 * the visible text is compared with the ranges the view reports. Those ranges are positions in the
 * final text, after markers are removed and spacing, image or line break characters are put in, so
 * each such edit has to carry over to them. Markers come from the view's own functions, which
 * keeps most tests independent of their spelling.
 */
#include <gtest/gtest.h>

#include "controls/views/ZTDecorativeTextView.h"

namespace {

QString tagged(const QString& tag, const QString& content)
{
    return ZTDecorativeTextView::openingMarker(tag) + content + ZTDecorativeTextView::closingMarker(tag);
}

struct View {
    explicit View(double width = 400) : view(ui::Rect(0, 0, width, 200)) {}
    // Tag styles have to be set before this is called: the pass runs at once, and a tag without a
    // style keeps its markers in the text.
    void show(const QString& text)
    {
        view.setAttributedString(ui::AttributedString(text));
        view.applyTagStyles();
    }
    QString shown() const { return view.attributedString().string(); }
    ZTDecorativeTextView view;
};

// A background gives the tag a style without adding characters, so the shown text differs from the
// input only by the markers.
ZTDecorativeTextViewTagStyle boxStyle()
{
    ZTDecorativeTextViewTagStyle s;
    s.backgroundColor = ui::Color::red();
    return s;
}

// The end of a range is exclusive and may equal the text length, as it does for a part at the very
// end.
void expectRangesInside(const ZTDecorativeTextView& view)
{
    const int length = view.attributedString().length();
    for (const auto& r : view.styledRanges()) {
        EXPECT_GE(r.contentRange.location, 0) << r.tagName.toStdString();
        EXPECT_GE(r.contentRange.length, 0) << r.tagName.toStdString();
        EXPECT_LE(r.contentRange.end(), length) << r.tagName.toStdString();
    }
}

} // namespace

TEST(DecorativeTextViewTest, MarkersGoAndPartsKeepTheirPlace)
{
    // Ranges count in the shown text. In the nested case "axc" the outer part is {0, 3} and the
    // inner one {1, 1}: taking out the inner markers has to shorten the outer range as well. An
    // empty part keeps a range of length 0 at its place, {1, 0} in "pq".
    struct Case {
        QString text;
        QString shown;
        std::vector<std::pair<int, int>> ranges; // ascending
    } cases[] = {
        {"a " + tagged("b", "x") + " c", "a x c", {{2, 1}}},
        {tagged("b", "1") + " and " + tagged("b", "2"), "1 and 2", {{0, 1}, {6, 1}}},
        // adjacent pairs
        {tagged("b", "x") + tagged("b", "y"), "xy", {{0, 1}, {1, 1}}},
        // nested pairs of two tags
        {tagged("b", "a" + tagged("i", "x") + "c"), "axc", {{0, 3}, {1, 1}}},
        {tagged("i", tagged("b", "x")), "x", {{0, 1}, {0, 1}}},
        // an empty part
        {"p" + tagged("b", "") + "q", "pq", {{1, 0}}},
        // unclosed: stays as typed
        {ZTDecorativeTextView::openingMarker("b") + "abc", ZTDecorativeTextView::openingMarker("b") + "abc", {}},
        // a part across a line break is not a part
        {tagged("b", "x\ny"), tagged("b", "x\ny"), {}},
        // a tag without a style keeps its markers
        {tagged("u", "x"), tagged("u", "x"), {}},
    };
    for (const Case& c : cases) {
        View v;
        v.view.setTagStyle(boxStyle(), "b");
        v.view.setTagStyle(boxStyle(), "i");
        v.show(c.text);
        EXPECT_EQ(v.shown(), c.shown) << c.text.toStdString();
        std::vector<std::pair<int, int>> got;
        for (const auto& r : v.view.styledRanges())
            got.emplace_back(r.contentRange.location, r.contentRange.length);
        EXPECT_EQ(got, c.ranges) << c.text.toStdString();
        expectRangesInside(v.view);
    }
}

TEST(DecorativeTextViewTest, SameTagNestedOrStrayMarkersGiveValidRanges)
{
    // With one tag nested in itself or a stray closing marker, the test doesn't fix which markers
    // pair up. It requires only that the ranges stay inside the text and that drawing copes with
    // them.
    const QString texts[] = {
        tagged("b", "a" + ZTDecorativeTextView::openingMarker("b") + "c") + "d"
            + ZTDecorativeTextView::closingMarker("b"),
        ZTDecorativeTextView::closingMarker("b") + tagged("b", "x"),
        tagged("b", tagged("b", "")),
    };
    for (const QString& text : texts) {
        View v;
        v.view.setTagStyle(boxStyle(), "b");
        v.show(text);
        expectRangesInside(v.view);
        // Drawing asks the layout only for characters inside the text.
        v.view.renderToImage();
    }
}

TEST(DecorativeTextViewTest, TagNamesAreTakenLiterally)
{
    View v;
    // The name is made of pattern characters. Read as a regular expression, it would also match
    // "aa", so the markers of "aa" have to stay in the text.
    v.view.setTagStyle(boxStyle(), "a+(.)");
    v.show("x " + tagged("a+(.)", "y") + " " + ZTDecorativeTextView::openingMarker("aa") + "z"
        + ZTDecorativeTextView::closingMarker("aa"));
    EXPECT_EQ(v.shown(),
        "x y " + ZTDecorativeTextView::openingMarker("aa") + "z" + ZTDecorativeTextView::closingMarker("aa"));
    ASSERT_EQ(v.view.styledRanges().size(), 1u);
    EXPECT_EQ(v.view.styledRanges()[0].contentRange, (ui::TextRange{2, 1}));
}

TEST(DecorativeTextViewTest, FindingWithoutRemovalReportsMarkerRanges)
{
    View v;
    v.view.setAttributedString(ui::AttributedString("a " + tagged("b", "xy")));
    // Passing false leaves the text alone, so the ranges count with the markers in place. The
    // opening marker takes 2 to 4, the content 5 and 6, and the closing marker 7 to 10.
    const auto found = v.view.findTaggedRanges({"b"}, false);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].openingTagRange, (ui::TextRange{2, 3}));
    EXPECT_EQ(found[0].contentRange, (ui::TextRange{5, 2}));
    EXPECT_EQ(found[0].closingTagRange, (ui::TextRange{7, 4}));
    EXPECT_EQ(v.shown(), "a " + tagged("b", "xy"));
}

TEST(DecorativeTextViewTest, ImagesAndMargins)
{
    {
        View v;
        ZTDecorativeTextViewTagStyle s;
        s.image = ui::Image::fromQImage(QImage(12, 10, QImage::Format_ARGB32));
        v.view.setTagStyle(s, "img");
        v.show("a" + tagged("img", "word") + "b");
        // The whole word gives way to a single object replacement character that holds the image's
        // place.
        EXPECT_EQ(v.shown(), QString("a") + QChar(0xFFFC) + "b");
        v.view.renderToImage();
    }
    {
        View v;
        ZTDecorativeTextViewTagStyle s;
        s.rightMargin = 20;
        v.view.setTagStyle(s, "b");
        v.show("a " + tagged("b", "x"));
        // A margin is a no-break space added beside the part, with the margin's width stored as
        // its kerning. Here it follows the x, at index 3.
        EXPECT_EQ(v.shown(), QString("a x") + QChar(0x00A0));
        EXPECT_EQ(v.view.attributedString().attributesAt(3).kern, 20.0);
    }
    {
        View v;
        ZTDecorativeTextViewTagStyle s;
        s.leftMargin = 6;
        s.rightMargin = 8;
        v.view.setTagStyle(s, "b");
        v.show("a" + tagged("b", "x") + "c");
        EXPECT_EQ(v.shown(), QString("a") + QChar(0x00A0) + "x" + QChar(0x00A0) + "c");
        ASSERT_EQ(v.view.styledRanges().size(), 1u);
        // The left margin's space takes index 1 and moves the content to 2. The spaces belong to
        // the margins and not to the content, whose length stays 1.
        EXPECT_EQ(v.view.styledRanges()[0].contentRange, (ui::TextRange{2, 1}));
        EXPECT_EQ(v.view.attributedString().attributesAt(1).kern, 6.0);
        EXPECT_EQ(v.view.attributedString().attributesAt(3).kern, 8.0);
    }
}

TEST(DecorativeTextViewTest, PartThatWouldWrapStartsANewLine)
{
    // The width of 60 is too narrow for the text on one line, and the phrase has a space at which
    // it could be split.
    View v(60);
    ZTDecorativeTextViewTagStyle s;
    s.hasLineBreakIntegrity = true;
    v.view.setTagStyle(s, "b");
    v.show("word word word " + tagged("b", "keep it") + " " + tagged("b", "x"));
    ASSERT_EQ(v.view.styledRanges().size(), 2u);
    const auto first = v.view.styledRanges()[0].contentRange;
    // The break goes directly in front of the part, which then starts a new line in one piece.
    EXPECT_EQ(v.shown().mid(first.location - 1, 1), "\n") << v.shown().toStdString();
    EXPECT_EQ(v.shown().mid(first.location, first.length), "keep it");
    // The second part lies behind the added break, so its range gives "x" only if it was moved
    // along with the text.
    const auto second = v.view.styledRanges()[1].contentRange;
    EXPECT_EQ(v.shown().mid(second.location, second.length), "x");

    // With enough room the same style adds no break.
    View fits(400);
    fits.view.setTagStyle(s, "b");
    fits.show("a " + tagged("b", "short"));
    EXPECT_FALSE(fits.shown().contains('\n'));
}

TEST(DecorativeTextViewTest, TextSeenFirstIsKeptAcrossPassesUntilTheHostGivesANewOne)
{
    View v;
    v.view.setTagStyle(boxStyle(), "b");
    v.show(tagged("b", "one"));
    // The shown text has no markers any more. The second pass has to start from the tagged text
    // kept from the first one, or the styled range would be lost.
    v.view.applyTagStyles();
    EXPECT_EQ(v.shown(), "one");
    ASSERT_EQ(v.view.styledRanges().size(), 1u);
    // New tagged text replaces the kept one and is styled at once, with no separate call. A later
    // pass then works from "two" and not from "one".
    v.view.setTaggedText(ui::AttributedString("two " + tagged("b", "2")));
    EXPECT_EQ(v.shown(), "two 2");
    v.view.applyTagStyles();
    EXPECT_EQ(v.shown(), "two 2");

    View empty;
    empty.show("");
    EXPECT_EQ(empty.shown(), "");
    // Empty text isn't kept as the tagged original.
    EXPECT_FALSE(empty.view.cachedStringWithTags().has_value());
}

TEST(DecorativeTextViewTest, NeverSelects)
{
    // A proposed selection of 5 characters at 3 shrinks to an insertion point at 3.
    EXPECT_EQ(ZTTextView::selectionRangeForProposedRange({3, 5}), (ui::TextRange{3, 0}));
    ZTTextView view;
    EXPECT_FALSE(view.acceptsFirstResponder());
}

TEST(DecorativeTextViewTest, LinkUnderThePointOnly)
{
    ZTTextView view(ui::Rect(0, 0, 300, 100));
    ui::MutableAttributedString text(QStringLiteral("plain "));
    ui::TextAttributes link;
    link.link = QUrl("https://example.invalid/");
    text.append(QStringLiteral("link"), link);
    view.setAttributedString(text);
    // "plain " is 6 characters long, so index 1 lies in the plain part and index 7 inside the
    // link.
    const ui::Rect plain = view.boundingRectForCharacter(1);
    const ui::Rect linked = view.boundingRectForCharacter(7);
    EXPECT_FALSE(view.isLinkAtPoint(plain.center()));
    EXPECT_TRUE(view.isLinkAtPoint(linked.center()));
    // This point is inside the view but far from the text, so it must not be matched to the
    // nearest character, which belongs to the link.
    EXPECT_FALSE(view.isLinkAtPoint(ui::Point(290, 90)));
    // The view is selectable only while the pointer is over a link. Moving back to plain text has
    // to undo both the selectable state and the hand cursor.
    view.updateCursorForPoint(linked.center());
    EXPECT_TRUE(view.isSelectable());
    EXPECT_EQ(view.cursor().shape(), Qt::PointingHandCursor);
    view.updateCursorForPoint(plain.center());
    EXPECT_FALSE(view.isSelectable());
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
}
