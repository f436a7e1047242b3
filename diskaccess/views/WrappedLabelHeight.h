#pragma once

#include "platform/ui/controls/TextField.h"

namespace diskaccess {

// The height a wrapping label needs at `width`. Measured a little narrower than it is drawn, so
// a line that only just fits at the measure never runs out of the frame when drawn.
inline double wrappedLabelHeight(ui::TextField* field, double width)
{
    field->setPreferredMaxLayoutWidth(std::max(1.0, width - 10));
    return std::ceil(field->intrinsicContentSize().height) + 2;
}

} // namespace diskaccess
