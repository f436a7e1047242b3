#pragma once

#include <QString>

#include "platform/ui/text/AttributedString.h"

namespace styles {

// What the older classes hold a text styler as (for example a label's main and hovered styles).
class TextStyleApplier {
public:
    virtual ~TextStyleApplier() = default;
    virtual ui::AttributedString convertString(const QString& text) const = 0;
};

} // namespace styles
