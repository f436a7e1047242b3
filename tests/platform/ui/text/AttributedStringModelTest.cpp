/*
 * Applies the same random edits to a MutableAttributedString and to a simple model that stores one
 * attribute set for each character. After every edit the text is compared, then the attributes at
 * each index, then the runs that enumeration reports. The model has no runs to split or merge, so
 * a difference points at the run handling or at how a range is clipped.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/ui/text/AttributedString.h"

using namespace ui;

namespace {

// Checks the run bookkeeping against a plain per-character model under random edits.
class Model {
public:
    QString text;
    // Holds one entry per QChar of text, in the same order. Whatever changes the length of one
    // must change the other, or the indexing in set, add and remove goes wrong.
    std::vector<TextAttributes> attrs;

    // Clamps both ends instead of shifting the range: {-2, 5} in a text of 11 becomes {0, 3}. The
    // lower bound for the end is the clamped start, so a negative length yields an empty range.
    static TextRange clip(TextRange r, int n)
    {
        const int from = std::clamp(r.location, 0, n);
        const int to = std::clamp(r.end(), from, n);
        return {from, to - from};
    }
    void set(const TextAttributes& a, TextRange r)
    {
        r = clip(r, int(text.size()));
        for (int i = r.location; i < r.end(); ++i)
            attrs[i] = a;
    }
    void add(const TextAttributes& a, TextRange r)
    {
        r = clip(r, int(text.size()));
        for (int i = r.location; i < r.end(); ++i)
            attrs[i].merge(a);
    }
    void remove(unsigned keys, TextRange r)
    {
        r = clip(r, int(text.size()));
        for (int i = r.location; i < r.end(); ++i)
            attrs[i].remove(keys);
    }
    void replace(TextRange r, const QString& s)
    {
        r = clip(r, int(text.size()));
        // New text takes the attributes of the first replaced character; a pure insertion takes
        // those of the character before it, or of the first character when inserting at 0. An
        // empty string leaves the default set. This must be read before the entries are erased.
        TextAttributes a;
        if (r.length > 0)
            a = attrs[r.location];
        else if (r.location > 0)
            a = attrs[r.location - 1];
        else if (!attrs.empty())
            a = attrs[0];
        text.replace(r.location, r.length, s);
        attrs.erase(attrs.begin() + r.location, attrs.begin() + r.end());
        attrs.insert(attrs.begin() + r.location, std::size_t(s.size()), a);
    }
};

TEST(AttributedStringModel, RandomEditsMatchAPerCharacterModel)
{
    // The fixed seed repeats the same sequence of edits on each run, so a reported round and step
    // can be reached again.
    std::mt19937 rng(12345);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const Color palette[] = {Color::red(), Color::green(), Color::blue()};
    // Each attribute is set or left out independently, so the result may be empty. The small pools
    // of values make equal neighbours likely, which is what exercises merging.
    auto randomAttributes = [&] {
        TextAttributes a;
        if (pick(0, 1))
            a.foregroundColor = palette[pick(0, 2)];
        if (pick(0, 2) == 0)
            a.kern = pick(0, 3) * 0.5;
        if (pick(0, 3) == 0)
            a.link = QUrl(QStringLiteral("https://example.org/%1").arg(pick(0, 2)));
        return a;
    };
    for (int round = 0; round < 20; ++round) {
        MutableAttributedString s(QStringLiteral("hello world"), randomAttributes());
        Model m{s.string(), std::vector<TextAttributes>(std::size_t(s.length()), s.attributesAt(0))};
        for (int step = 0; step < 60; ++step) {
            const int n = s.length();
            // The start may lie up to two positions outside the text and the length may be -1, so
            // clipping is tested along with the edits.
            const TextRange r{pick(-2, n + 2), pick(-1, 6)};
            switch (pick(0, 4)) {
            case 0: {
                auto a = randomAttributes();
                s.setAttributes(a, r);
                m.set(a, r);
                break;
            }
            case 1: {
                auto a = randomAttributes();
                s.addAttributes(a, r);
                m.add(a, r);
                break;
            }
            case 2: {
                unsigned k = TextAttributes::ForegroundColorKey | TextAttributes::KernKey;
                s.removeAttributes(k, r);
                m.remove(k, r);
                break;
            }
            case 3: {
                // A count of 0 gives an empty string, which turns the replacement into a deletion.
                QString t = QString(pick(0, 4), QChar('a' + pick(0, 25)));
                s.replaceCharacters(r, t);
                m.replace(r, t);
                break;
            }
            case 4:
                s.deleteCharacters(r);
                m.replace(r, QString());
                break;
            }
            ASSERT_EQ(s.string(), m.text) << "round " << round << " step " << step;
            for (int i = 0; i < s.length(); ++i)
                ASSERT_TRUE(s.attributesAt(i) == m.attrs[std::size_t(i)]) << "char " << i << " step " << step;
            // Runs cover the text and neighbours differ.
            int covered = 0;
            std::optional<TextAttributes> previous;
            // Each run must begin where the last one ended, which rules out gaps and overlaps; the
            // final sum then proves that the end of the text was reached.
            s.enumerateAttributes({0, s.length()}, [&](const TextAttributes& a, TextRange rr, bool&) {
                EXPECT_EQ(rr.location, covered);
                covered += rr.length;
                if (previous) {
                    EXPECT_FALSE(*previous == a) << "equal neighbours were not merged";
                }
                previous = a;
            });
            ASSERT_EQ(covered, s.length());
        }
    }
}

} // namespace
