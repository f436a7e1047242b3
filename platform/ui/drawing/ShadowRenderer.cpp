/*
 * Paints a drop shadow by running the caller's drawing into an offscreen layer, blurring the
 * coverage it leaves, filling that with the shadow colour and drawing the layer back at the
 * offset. The work is done in device pixels, so the painter's transform shapes the silhouette but
 * neither the blur nor the offset. The content itself is not painted here.
 */
#include "platform/ui/drawing/ShadowRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {

// Slides a window of 2r+1 samples along the line, adding the entering sample and dropping the
// leaving one, so the cost does not grow with r. Samples outside the line count as 0, which makes
// the edges fade: 0 0 9 0 0 with r = 1 gives 0 3 3 3 0. n must be at least 1.
void boxBlurLine(const std::vector<int>& in, std::vector<int>& out, int n, int r)
{
    if (r <= 0) {
        out = in;
        return;
    }
    long sum = 0;
    const int window = 2 * r + 1;
    for (int i = -r; i <= r; ++i)
        sum += in[std::clamp(i, 0, n - 1)] * (i >= 0 && i < n ? 1 : 0);
    for (int i = 0; i < n; ++i) {
        out[i] = int(sum / window);
        const int add = i + r + 1, drop = i - r;
        if (add < n)
            sum += in[add];
        if (drop >= 0)
            sum -= in[drop];
    }
}

} // namespace

void ShadowRenderer::blurAlpha(QImage& image, double radius)
{
    if (image.isNull() || !(radius > 0))
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    // Three box passes of this size approximate a gaussian of sigma = radius / 2.
    const double sigma = radius / 2.0;
    // Half-width of the window, at least 1. Radius 10 gives sigma 5, sqrt(101) - 1 = 9.05, rounded
    // to 9 and halved to 4, so a window of 9 pixels.
    const int box = std::max(1, int(std::lround(std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0) - 1.0) / 2));
    std::vector<int> alpha(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * w + x] = qAlpha(line[x]);
    }
    std::vector<int> in, out;
    for (int pass = 0; pass < 3; ++pass) {
        in.resize(w);
        out.resize(w);
        for (int y = 0; y < h; ++y) {
            std::copy_n(alpha.begin() + size_t(y) * w, w, in.begin());
            boxBlurLine(in, out, w, box);
            std::copy_n(out.begin(), w, alpha.begin() + size_t(y) * w);
        }
        in.resize(h);
        out.resize(h);
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                in[y] = alpha[size_t(y) * w + x];
            boxBlurLine(in, out, h, box);
            for (int y = 0; y < h; ++y)
                alpha[size_t(y) * w + x] = out[y];
        }
    }
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = std::clamp(alpha[size_t(y) * w + x], 0, 255);
            // Only the alpha survives; the colour becomes black, which is valid premultiplied data
            // at any alpha.
            line[x] = qRgba(0, 0, 0, a);
        }
    }
}

void ShadowRenderer::paintShadow(
    QPainter& painter, const QRectF& bounds, const Shadow& shadow, const std::function<void(QPainter&)>& draw)
{
    const QTransform world = painter.worldTransform();
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const double blur = std::max(0.0, sanitized(shadow.blurRadius)) * dpr;
    // Work in device pixels: the offset is fixed on screen, not in the (maybe flipped) space.
    QRectF device = world.mapRect(bounds);
    // The margin leaves room for the blur to spread: at 10 pixels, three passes of half-width 4
    // reach 12 pixels out, and the margin is 22.
    device = QRectF(device.topLeft() * dpr, device.size() * dpr)
                 .adjusted(-2 * blur - 2, -2 * blur - 2, 2 * blur + 2, 2 * blur + 2);
    const QRect area = device.toAlignedRect();
    if (area.isEmpty() || area.width() > 8192 || area.height() > 8192)
        return;
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHints(painter.renderHints());
        // The last transform set applies first: a point goes through the world transform, then the
        // pixel ratio, then the shift to the layer's origin.
        p.translate(-area.topLeft());
        p.scale(dpr, dpr);
        p.setWorldTransform(world, true);
        draw(p);
    }
    blurAlpha(layer, blur);
    {
        QPainter tint(&layer);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(layer.rect(), shadow.color.toQColor());
    }
    painter.save();
    painter.resetTransform();
    // Device y grows downwards, hence the minus: a height of 3 at pixel ratio 2 moves the shadow 6
    // pixels up.
    const QPointF offset(sanitized(shadow.offset.width) * dpr, -sanitized(shadow.offset.height) * dpr);
    layer.setDevicePixelRatio(dpr);
    painter.drawImage(QPointF(area.topLeft() + offset) / dpr, layer);
    painter.restore();
}

} // namespace ui
