/*
 * Follows TagParser from a marked-up string through StyledText to an attributed string. The test
 * styles use kern values as markers, which the helpers turn back into a list of runs with tag
 * names, so the table can state its expectations as plain text. The remaining tests cover literal
 * tag names, the depth limit and random input, where general rules are checked instead of exact
 * output.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <vector>

#include "styles/TagParser.h"

using namespace styles;

namespace {

struct RunExpectation {
    QString text; // the characters of the run
    QString styledBy; // the style whose marker colour the run carries ("" = none)
};

// plain is the text with tags removed and entities decoded. The runs, joined in order, must spell
// the same text, and an empty text has no runs.
struct ParseCase {
    const char* input;
    const char* plain;
    std::vector<RunExpectation> runs;
};

// Each test style carries a distinct kern, so a run's kern names the style that won.
std::vector<TagStyle> testStyles()
{
    return {TagStyle(QStringLiteral("b")).kern(1), TagStyle(QStringLiteral("i")).kern(2),
        TagStyle(QStringLiteral("em")).kern(3)};
}

// Maps the marker back to a name; 9 is the base style that convert() lays under everything. An
// unexpected kern becomes "?", which matches no expectation and so shows up as a failure. No kern
// gives a null string, which compares equal to "".
QString styleOf(const ui::TextAttributes& a)
{
    if (!a.kern)
        return QString();
    switch (int(*a.kern)) {
    case 1:
        return QStringLiteral("b");
    case 2:
        return QStringLiteral("i");
    case 3:
        return QStringLiteral("em");
    case 9:
        return QStringLiteral("base");
    }
    return QStringLiteral("?");
}

std::vector<RunExpectation> runsOf(const ui::AttributedString& s)
{
    std::vector<RunExpectation> runs;
    s.enumerateAttributes({0, s.length()}, [&](const ui::TextAttributes& a, ui::TextRange r, bool&) {
        const QString text = s.string().mid(r.location, r.length);
        // Neighbouring pieces with the same marker are joined, so the expectations do not depend
        // on where the attributed string happens to split its runs.
        if (!runs.empty() && runs.back().styledBy == styleOf(a))
            runs.back().text += text;
        else
            runs.push_back({text, styleOf(a)});
    });
    return runs;
}

ui::AttributedString convert(const QString& input)
{
    // styleAll covers the whole text, but a tag's own kern wins where both apply: "a <b>bold</b>
    // word" gives base, b, base.
    return TagParser::parse(input, testStyles(), {TagTransformer::brTransformer()}, {})
        .styleAll(TagStyle(QString()).kern(9))
        .attributedString();
}

} // namespace

TEST(TagParser, TaggedStringsBecomeStyledRuns)
{
    // Rules worth knowing before changing the parser: an unclosed tag runs to the end of the text;
    // closing an outer tag also ends the tags open inside it, so " three" is back to base; unknown
    // tags vanish but their content stays; entities are decoded once, so "&amp;lt;" becomes
    // "&lt;"; and a "<" that starts no tag remains text.
    const std::vector<ParseCase> cases = {
        {"plain text", "plain text", {{"plain text", "base"}}},
        {"a <b>bold</b> word", "a bold word", {{"a ", "base"}, {"bold", "b"}, {" word", "base"}}},
        {"<b>out <i>in</i> out</b>", "out in out", {{"out ", "b"}, {"in", "i"}, {" out", "b"}}},
        {"<b>never closed", "never closed", {{"never closed", "b"}}},
        {"<b>one <i>two</b> three", "one two three", {{"one ", "b"}, {"two", "i"}, {" three", "base"}}},
        {"stray</b> end", "stray end", {{"stray end", "base"}}},
        {"<unknown>kept</unknown> text", "kept text", {{"kept text", "base"}}},
        {"line<br>next<br/>last", "line\nnext\nlast", {{"line\nnext\nlast", "base"}}},
        {"a &amp; b &lt; c &gt; d", "a & b < c > d", {{"a & b < c > d", "base"}}},
        {"&amp;lt; stays", "&lt; stays", {{"&lt; stays", "base"}}},
        {"fish & chips &unknown;", "fish & chips &unknown;", {{"fish & chips &unknown;", "base"}}},
        {"a < b and c > d", "a < b and c > d", {{"a < b and c > d", "base"}}},
        {"<3 <<b>x</b>", "<3 <x", {{"<3 <", "base"}, {"x", "b"}}},
        {"<b class=\"x\">attr</b>", "attr", {{"attr", "b"}}},
        {"<em/>empty<b></b>", "empty", {{"empty", "base"}}},
        {"<b", "<b", {{"<b", "base"}}},
        {"</>", "</>", {{"</>", "base"}}},
        {"<b>\xF0\x9F\x98\x80</b>", "\xF0\x9F\x98\x80", {{"\xF0\x9F\x98\x80", "b"}}},
        {"<i><b><em>deep</em></b></i>", "deep", {{"deep", "em"}}},
        {"", "", {}},
    };
    for (const ParseCase& c : cases) {
        const QString input = QString::fromUtf8(c.input);
        const ui::AttributedString out = convert(input);
        EXPECT_EQ(out.string(), QString::fromUtf8(c.plain)) << c.input;
        const auto runs = runsOf(out);
        // Must stop the test on a mismatch, because the loop below indexes both lists with the
        // same k.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
        for (std::size_t k = 0; k < runs.size(); ++k) {
            EXPECT_EQ(runs[k].text, QString(c.runs[k].text)) << c.input;
            EXPECT_EQ(runs[k].styledBy, c.runs[k].styledBy) << c.input;
        }
    }
}

TEST(TagParser, TagNamesWithPatternCharactersAreMatchedLiterally)
{
    // Names are compared as strings, never turned into a pattern.
    const std::vector<TagStyle> styles{TagStyle(QStringLiteral("a.b")).kern(1), TagStyle(QStringLiteral("a")).kern(2)};
    // Read as a pattern, "a.b" would also match "axb" and the first character would get kern 1.
    const auto out = TagParser::parse(QStringLiteral("<axb>1</axb><a.b>2</a.b>"), styles, {}, {}).attributedString();
    EXPECT_EQ(out.string(), QStringLiteral("12"));
    // No base style is applied here, so text outside a known tag has no kern at all, not the 9
    // that convert() would give.
    EXPECT_FALSE(out.attributesAt(0).kern.has_value());
    EXPECT_EQ(out.attributesAt(1).kern, 1.0);
}

TEST(TagParser, NestingBeyondTheLimitStaysBounded)
{
    QString input;
    for (int i = 0; i < 1000; ++i)
        input += QStringLiteral("<b>");
    input += QStringLiteral("x");
    const StyledText parsed = TagParser::parse(input, testStyles(), {}, {});
    EXPECT_EQ(parsed.string(), QStringLiteral("x"));
    // None of the 1000 tags is closed. Those beyond maxDepth are still removed from the text, but
    // they are not recorded.
    EXPECT_EQ(int(parsed.tags().size()), TagParser::maxDepth);
}

TEST(TagParser, RandomInputNeverEscapesTheText)
{
    // Whole tags and entities are mixed with their fragments, so both well-formed and broken
    // markup turn up. The single QChar is half of a surrogate pair, which is not valid text by
    // itself.
    const std::vector<QString> alphabet{
        QStringLiteral("<"),
        QStringLiteral(">"),
        QStringLiteral("/"),
        QStringLiteral("b"),
        QStringLiteral("i"),
        QStringLiteral("em"),
        QStringLiteral("br"),
        QStringLiteral("&amp;"),
        QStringLiteral("&lt;"),
        QStringLiteral("&"),
        QStringLiteral(";"),
        QStringLiteral(" "),
        QStringLiteral("x"),
        QStringLiteral("<b>"),
        QStringLiteral("</b>"),
        QStringLiteral("<br/>"),
        QStringLiteral("\""),
        QStringLiteral("\xE2\x82\xAC"),
        QString(QChar(0xD83D)),
        QStringLiteral("="),
    };
    // A fixed seed repeats the same inputs on every run, so a failure can be reproduced.
    QRandomGenerator random(20260101);
    for (int n = 0; n < 20000; ++n) {
        QString input;
        // bounded(40) gives 0 to 39, so an empty input is possible too.
        const int pieces = int(random.bounded(40));
        for (int k = 0; k < pieces; ++k)
            input += alphabet[random.bounded(int(alphabet.size()))];
        const StyledText parsed = TagParser::parse(input, testStyles(), {TagTransformer::brTransformer()}, {});
        const int length = int(parsed.string().size());
        // Limits the output to the input length plus one unit per piece. "<br/>", for example,
        // turns five characters into one newline.
        ASSERT_LE(length, int(input.size()) + pieces) << input.toStdString();
        // Ranges count positions in the parsed text, not in the input, so they have to fit the
        // shorter string.
        for (const auto& tag : parsed.tags()) {
            ASSERT_GE(tag.range.location, 0) << input.toStdString();
            ASSERT_GE(tag.range.length, 0) << input.toStdString();
            ASSERT_LE(tag.range.end(), length) << input.toStdString();
        }
        const ui::AttributedString out = parsed.styleAll(TagStyle(QString()).kern(9)).attributedString();
        ASSERT_EQ(out.string(), parsed.string());
        // Adds up the run lengths. The runs must cover the text exactly: a gap would make the sum
        // too small and an overlap too large.
        int covered = 0;
        out.enumerateAttributes(
            {0, out.length()}, [&](const ui::TextAttributes&, ui::TextRange r, bool&) { covered += r.length; });
        ASSERT_EQ(covered, out.length()) << input.toStdString();
    }
}
