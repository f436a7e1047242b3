#pragma once

#include <QString>

#include <optional>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Image.h"
#include "styles/FigmaColor.h"

namespace app {

// The design colours the panel and its prompt draw with, as dynamic colours: the catalogue's
// colour in the light look and one of our own in the dark look (the catalogue has no dark
// values). Colours without a dark value of ours stay as the catalogue has them.
class PanelPalette {
public:
    PanelPalette() = delete;
    static ui::Color color(styles::FigmaColor token);
    // A design image drawn as it is in the light look and in one of the dark look's text colours
    // in the dark look, where its dark ink would vanish (the gear, the close button, the
    // disclosure triangle). None for none.
    static std::optional<ui::Image> image(const QString& name, bool emphasised = false);
};

} // namespace app
