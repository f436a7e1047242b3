#pragma once

#include <QString>

#include "platform/ui/text/AttributedString.h"

namespace controls {

// One tagged part of a decorative text: where its text lies and where its markers were.
struct TaggedRange {
    QString tagName;
    ui::TextRange contentRange;
    ui::TextRange openingTagRange;
    ui::TextRange closingTagRange;
};

} // namespace controls
