#pragma once

#include "styles/sharedstyles/FigmaColor.h"

namespace styles {

namespace ZTFigmaStyles {

// Stands in where only a style's font and kern matter: the clear colour.
class DummyColor : public FigmaColor {
public:
    ui::Color color() const override { return ui::Color::clear(); }
};

} // namespace ZTFigmaStyles

} // namespace styles
