/*
 * Turns raw style and colour numbers into a ready bridge or into plain text attributes. The
 * shorter applierWithStyle() forwards to the longer, which makes a new bridge on each call, so
 * callers share no bridge.
 */
#include "styles/BridgedFigmaTextStyle.h"

#include "foundation/logging/ZTAssert.h"
#include "styles/FigmaTextStyle.h"

using namespace foundation;

namespace styles {

std::shared_ptr<TagweaveBridge> BridgedFigmaTextStyle::applierWithStyle(long long style, long long color)
{
    return applierWithStyle(style, color, ui::LineBreakMode::ByTruncatingTail);
}

std::shared_ptr<TagweaveBridge> BridgedFigmaTextStyle::applierWithStyle(
    long long style, long long color, ui::LineBreakMode lineBreakMode)
{
    auto bridge = std::make_shared<TagweaveBridge>();
    bridge->bridgedApplyWithFigmaStyle(
        style, color, ui::TextAlignment::Left, lineBreakMode, TagweaveBridge::DefaultTag());
    return bridge;
}

ui::TextAttributes BridgedFigmaTextStyle::attributesFor(long long style)
{
    auto s = FigmaTextStyle::fromRawValue(style);
    // Evaluation goes on if the assertion returns, hence the second test of s before it is
    // dereferenced.
    ZTAssert::shared().assertWithCondition(s.has_value(), QStringLiteral("attributesFor: no text style %1").arg(style));
    return s ? s->attributes() : ui::TextAttributes();
}

} // namespace styles
