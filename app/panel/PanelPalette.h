#pragma once

#include "platform/ui/drawing/Color.h"
#include "styles/FigmaColor.h"

namespace app {

// The design colours the panel and its prompt draw with, as dynamic colours: the catalogue's
// colour in the light look and one of our own in the dark look (the catalogue has no dark
// values). Colours without a dark value of ours stay as the catalogue has them.
class PanelPalette {
public:
    PanelPalette() = delete;
    static ui::Color color(styles::FigmaColor token);
};

} // namespace app
