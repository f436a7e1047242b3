#pragma once

#include <memory>

#include "platform/ui/text/AttributedString.h"
#include "platform/ui/text/ParagraphStyle.h"
#include "styles/TagweaveBridge.h"

namespace styles {

// Appliers for callers that hold text styles and palette colours as raw values. A value outside
// its table is reported to ZTAssert and the steps that need it are left out.
class BridgedFigmaTextStyle {
public:
    BridgedFigmaTextStyle() = delete;

    // P (left, truncating at the tail), F, C, K on DefaultTag of a new bridge.
    static std::shared_ptr<TagweaveBridge> applierWithStyle(long long style, long long color);
    // P (left), F, C, K.
    static std::shared_ptr<TagweaveBridge> applierWithStyle(
        long long style, long long color, ui::LineBreakMode lineBreakMode);
    // FigmaTextStyle::attributes of the style; empty outside the table.
    static ui::TextAttributes attributesFor(long long style);
};

} // namespace styles
