#pragma once

#include <QImage>
#include <QSize>
#include <QTransform>

#include <limits>

class QPainter;

namespace ui {

class Layer;

// Paints a layer tree with QPainter. The root is placed in a y-up space of the given height laid
// over the painter's coordinates (a root frame of (0, 0, w, h) covers the painter's top-left w × h
// area), as a view's backing layer sits in its view. Per layer: shadow, background, contents,
// kind-specific content, the contents drawer (in the layer's bounds space), sublayers by
// zPosition, border; then the mask, masksToBounds and the opacity of the whole. Values are the
// presentation at the media time.
class LayerRenderer {
public:
    static void render(QPainter& painter, const Layer& root, double hostHeight);
    static void render(QPainter& painter, const Layer& root, double hostHeight, double mediaTime);
    // The root placed in a host space that hostToPainter maps to the painter's coordinates.
    static void render(QPainter& painter, const Layer& root, const QTransform& hostToPainter, double mediaTime);
    // The tree drawn on a transparent image of `size` points.
    static QImage renderToImage(const Layer& root, QSize size, double devicePixelRatio = 1.0,
        double mediaTime = std::numeric_limits<double>::quiet_NaN());
};

} // namespace ui
