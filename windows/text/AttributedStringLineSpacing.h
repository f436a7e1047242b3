#pragma once

#include "platform/ui/text/AttributedString.h"

namespace windows {

// A copy whose every paragraph style (a default one where a run has none) carries this line
// spacing; an empty string comes back unchanged.
ui::AttributedString withLineSpacing(const ui::AttributedString& text, double lineSpacing);

} // namespace windows
