#pragma once

#include "platform/ui/text/AttributedString.h"

#include <QString>

namespace foundation {

// Turns a text (possibly marked up with style tags) into an attributed text under one style;
// buttons, labels and dialogs hold one per text and state.
class AttributedStringGenerator {
public:
    virtual ~AttributedStringGenerator() = default;
    virtual ui::AttributedString convertString(const QString& text) const = 0;
    // Makes plain text safe to pass to convertString (a tag-based generator escapes it here).
    virtual QString prepareString(const QString& text) const = 0;
};

} // namespace foundation
