#pragma once

#include <QString>

#include "platform/ui/text/AttributedString.h"

namespace styles {

namespace ZTFigmaStyles {

// What the shared windows hold a text styler as.
class TextStyleApplier {
public:
    virtual ~TextStyleApplier() = default;
    virtual ui::AttributedString convertString(const QString& text) const = 0;
};

} // namespace ZTFigmaStyles

} // namespace styles
