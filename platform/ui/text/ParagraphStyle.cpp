/*
 * Provides one shared, immutable default paragraph style, created on first use.
 */
#include "platform/ui/text/ParagraphStyle.h"

namespace ui {

std::shared_ptr<const ParagraphStyle> ParagraphStyle::defaultStyle()
{
    static const auto style = std::make_shared<const ParagraphStyle>();
    return style;
}

} // namespace ui
