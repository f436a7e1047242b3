#pragma once

#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/Geometry.h"

namespace ui {

// A drop shadow. The offset's height points up on screen whichever way the view is flipped.
struct Shadow {
    Color color = Color::black().withAlphaComponent(1.0 / 3.0);
    Size offset;
    double blurRadius = 0;

    bool isVisible() const { return color.alphaComponent() > 0; }
    // A shadow that draws nothing.
    static Shadow clear() { return Shadow{Color::clear(), {}, 0}; }
    friend bool operator==(const Shadow& a, const Shadow& b)
    {
        return a.color == b.color && a.offset == b.offset && a.blurRadius == b.blurRadius;
    }
};

} // namespace ui
