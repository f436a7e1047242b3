#pragma once

#include <QString>

#include <vector>

#include "styles/StyledText.h"
#include "styles/TagStyle.h"
#include "styles/TagTransformer.h"

namespace styles {

// Turns text with angle-bracket tags into plain text and tag extents. It never fails:
// - a tag is "<name ...>", "</name>" or "<name/>", where a name is letters, digits and "_-.:"
//   beginning with a letter or "_"; anything else after "<" stays in the text as written;
// - an end tag closes the nearest open tag of its name and any opened inside it; an end tag
//   with nothing to close is dropped; tags still open at the end run to the end;
// - "&amp;", "&lt;", "&gt;", "&quot;" and "&apos;" become their characters, any other "&" stays;
// - nesting deeper than maxDepth is not tracked (such tags are removed but style nothing).
// Tag names are compared as plain strings; no pattern is ever built from them.
class TagParser {
public:
    static constexpr int maxDepth = 64;

    static StyledText parse(const QString& text, const std::vector<TagStyle>& styles,
        const std::vector<TagTransformer>& transformers, StyledText::Tuner tuner);
};

} // namespace styles
