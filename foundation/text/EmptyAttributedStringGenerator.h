#pragma once

#include "foundation/text/AttributedStringGenerator.h"

namespace foundation {

// The text as it stands, with no attributes.
class EmptyAttributedStringGenerator final : public AttributedStringGenerator {
public:
    ui::AttributedString convertString(const QString& text) const override { return ui::AttributedString(text); }
    QString prepareString(const QString& text) const override { return text; }
};

} // namespace foundation
