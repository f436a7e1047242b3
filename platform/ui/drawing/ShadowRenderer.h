#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <functional>

#include "platform/ui/drawing/Shadow.h"

namespace ui {

// Paints the blurred shadow of what draw would paint, at the shadow's offset (up on screen for a
// positive height, whichever way the space points).
class ShadowRenderer {
public:
    static void paintShadow(
        QPainter& painter, const QRectF& bounds, const Shadow& shadow, const std::function<void(QPainter&)>& draw);
    // A gaussian-like blur of the alpha channel (three box passes); radius in pixels.
    static void blurAlpha(QImage& image, double radius);
};

} // namespace ui
