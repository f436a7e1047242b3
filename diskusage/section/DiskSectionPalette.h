#pragma once

#include "platform/ui/drawing/Color.h"
#include "styles/FigmaColor.h"

// The disk section's colours: the palette's light value, and on a dark appearance the
// section's own dark value, so the box, its rows and its text always change together whatever
// dark values the shared palette carries.
class DiskSectionPalette {
public:
    DiskSectionPalette() = delete;

    static ui::Color color(FigmaColor token);
    // The diagram's popovers: their fill (arrow included) and their text.
    static ui::Color popoverBackground();
    static ui::Color popoverText();
};
