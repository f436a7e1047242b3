/*
 * Scans the text once from left to right, copying plain characters to the output and recording
 * where each tag's content lies in it. readTag decides whether a '<' begins a tag. A stack of open
 * tags links each one to its entry in the range list, whose length is filled in when the tag
 * closes or the text ends. Positions count output characters, after tags are gone and entities are
 * decoded. The text, ranges and styles then go to StyledText.
 */
#include "styles/TagParser.h"

#include <array>

namespace styles {

namespace {

bool isNameStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}
bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == u':';
}

struct Tag {
    bool isEnd = false;
    bool selfClosing = false;
    QString name;
    qsizetype end = 0; // index of the closing '>'
};

// A tag starting at text[at] == '<', or none when the text there is not one.
bool readTag(const QString& text, qsizetype at, Tag& tag)
{
    const qsizetype n = text.size();
    qsizetype i = at + 1;
    if (i < n && text[i] == u'/') {
        tag.isEnd = true;
        ++i;
    }
    // A space or digit after '<' means plain text, so "1 < 2" stays whole.
    if (i >= n || !isNameStart(text[i]))
        return false;
    const qsizetype nameStart = i;
    while (i < n && isNameChar(text[i]))
        ++i;
    tag.name = text.mid(nameStart, i - nameStart);
    if (i < n && text[i] != u'>' && text[i] != u'/' && !text[i].isSpace())
        return false;
    // Attributes are skipped; a '<' before the '>' means this was no tag.
    while (i < n && text[i] != u'>') {
        if (text[i] == u'<')
            return false;
        ++i;
    }
    if (i >= n)
        return false;
    // The name has at least one character, so i - 1 is within the text. The slash may also follow
    // attributes; on an end tag it has no effect.
    tag.selfClosing = !tag.isEnd && text[i - 1] == u'/';
    tag.end = i;
    return true;
}

struct Entity {
    const char16_t* text;
    char16_t character;
};
constexpr std::array<Entity, 5> kEntities{{
    {u"&amp;", u'&'},
    {u"&lt;", u'<'},
    {u"&gt;", u'>'},
    {u"&quot;", u'"'},
    {u"&apos;", u'\''},
}};

// The pointer leads into the caller's list and lasts only as long as that does. Null means no
// transformer, while an empty replacement still counts as a match.
const QString* replacementFor(
    const std::vector<TagTransformer>& transformers, const QString& name, TagTransformer::Kind kind)
{
    for (const TagTransformer& t : transformers)
        if (t.kind == kind && t.tagName == name)
            return &t.replacement;
    return nullptr;
}

struct Open {
    QString name;
    int start;
    std::size_t slot; // index into the tag list, which keeps opening order
};

} // namespace

StyledText TagParser::parse(const QString& text, const std::vector<TagStyle>& styles,
    const std::vector<TagTransformer>& transformers, StyledText::Tuner tuner)
{
    QString out;
    out.reserve(text.size());
    std::vector<StyledText::TagRange> tags;
    std::vector<Open> open;

    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'<') {
            Tag tag;
            if (!readTag(text, i, tag)) {
                out += c;
                ++i;
                continue;
            }
            i = tag.end + 1;
            if (tag.isEnd) {
                // Added before the tag closes, so the replacement falls inside the tag's range.
                if (const QString* r = replacementFor(transformers, tag.name, TagTransformer::Kind::end))
                    out += *r;
                for (std::size_t k = open.size(); k-- > 0;) {
                    if (open[k].name != tag.name)
                        continue;
                    // Closes this tag and every tag opened inside it.
                    for (std::size_t j = open.size(); j-- > k;) {
                        // For "a<b>c<i>d</b>" the output is "acd": i closes first with start 2 and
                        // length 1, then b with start 1 and length 2.
                        tags[open[j].slot].range.length = int(out.size()) - open[j].start;
                        open.pop_back();
                    }
                    break;
                }
                continue;
            }
            const QString* r = replacementFor(transformers, tag.name, TagTransformer::Kind::start);
            if (r)
                out += *r;
            // A transformed start tag (such as "br") and "<x/>" enclose nothing.
            if (r || tag.selfClosing || int(open.size()) >= maxDepth)
                continue;
            // The slot is read before the range is pushed, so it is the index that range gets.
            // Closing a tag removes it from the stack only; its range stays in the list.
            open.push_back({tag.name, int(out.size()), tags.size()});
            tags.push_back({tag.name, {int(out.size()), 0}});
            continue;
        }
        if (c == u'&') {
            bool matched = false;
            for (const Entity& e : kEntities) {
                const QStringView name(e.text);
                if (QStringView(text).mid(i, name.size()) == name) {
                    out += QChar(e.character);
                    // Skipping the whole entity keeps its result from being read again: "&amp;lt;"
                    // becomes "&lt;", not "<".
                    i += name.size();
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
        }
        out += c;
        ++i;
    }
    for (const Open& o : open)
        tags[o.slot].range.length = int(out.size()) - o.start;
    return StyledText(std::move(out), std::move(tags), styles, std::move(tuner));
}

} // namespace styles
