/*
 * Walks a layer tree depth-first and paints each layer with its values at one media time.
 * renderLayer builds a layer's matrices from its parent's, then takes one of two routes: drawBody
 * straight onto the painter, or, for a mask, a shadow or a translucent layer with sublayers,
 * drawBody into an offscreen image that is composited back. drawBody calls renderLayer for the
 * sublayers, so the two recurse. Matrices follow Qt's row-vector order, where the left factor
 * applies first, and already include the painter's starting transform, so drawBody replaces the
 * world transform instead of adding to it.
 */
#include "platform/ui/layers/LayerRenderer.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/layers/AnimationClock.h"
#include "platform/ui/layers/Layer.h"

namespace ui {

namespace {

// Passed down the recursion so that areas, stacking order and drawing sample animations at the
// same instant.
struct Context {
    double mediaTime;
};

// Moves the anchor to the origin, transforms there, then moves it to position, so rotation and
// scale pivot on the anchor. With bounds (0, 0, 100, 50), anchor (0.5, 0.5) and position (200,
// 100), the local point (0, 0) becomes (-50, -25), then (150, 75).
QTransform localToParent(const LayerProperties& p)
{
    const double w = p.bounds.size.width, h = p.bounds.size.height;
    return QTransform::fromTranslate(-p.anchorPoint.x * w - p.bounds.origin.x, -p.anchorPoint.y * h - p.bounds.origin.y)
        * p.transform.toQTransform() * QTransform::fromTranslate(p.position.x, p.position.y);
}

QTransform flipFor(const Layer& layer, const LayerProperties& p)
{
    if (!layer.isGeometryFlipped())
        return QTransform();
    // Mirrors y about the middle of the bounds, which map onto themselves: with origin.y 10 and
    // height 50, y = 10 becomes 60 and 60 becomes 10.
    return QTransform(1, 0, 0, -1, 0, 2 * p.bounds.origin.y + p.bounds.size.height);
}

QTransform sublayerSpace(const LayerProperties& p)
{
    if (p.sublayerTransform.isIdentity())
        return QTransform();
    // The pivot is the layer's anchor, expressed in bounds coordinates.
    const double cx = p.bounds.origin.x + p.anchorPoint.x * p.bounds.size.width;
    const double cy = p.bounds.origin.y + p.anchorPoint.y * p.bounds.size.height;
    return QTransform::fromTranslate(-cx, -cy) * p.sublayerTransform.toQTransform() * QTransform::fromTranslate(cx, cy);
}

// The determinant is an area factor, so its root is a mean length factor even when the axes
// differ: scales 2 and 8 give 4.
double scaleOf(const QTransform& m)
{
    return std::sqrt(std::abs(m.determinant()));
}

QRectF deviceArea(const QPainter& painter)
{
    const QPaintDevice* dev = painter.device();
    QRectF all;
    if (dev) {
        double w = dev->width(), h = dev->height();
        // Images and pixmaps report their size in pixels, while painting uses units before the
        // pixel ratio: 200 pixels at ratio 2 are 100 units.
        if (dev->devType() == QInternal::Image || dev->devType() == QInternal::Pixmap) {
            w /= dev->devicePixelRatioF();
            h /= dev->devicePixelRatioF();
        }
        all = QRectF(0, 0, w, h);
    }
    if (painter.hasClipping()) {
        QRectF clip = painter.worldTransform().mapRect(painter.clipBoundingRect());
        all = all.isNull() ? clip : all.intersected(clip);
    }
    return all;
}

QPainterPath roundedBounds(const LayerProperties& p)
{
    const QRectF b = p.bounds.toQt();
    // A radius beyond half the shorter side is cut back: 30 on a 100 × 40 layer becomes 20.
    const double r = std::max(0.0, std::min({p.cornerRadius, b.width() / 2, b.height() / 2}));
    QPainterPath path;
    if (r > 0)
        path.addRoundedRect(b, r, r);
    else
        path.addRect(b);
    return path;
}

bool hasShadow(const LayerProperties& p)
{
    return p.shadowOpacity > 0 && p.shadowColor.isValid() && p.shadowColor.alpha() > 0;
}

std::vector<const Layer*> sortedSublayers(const Layer& layer, double mediaTime)
{
    std::vector<std::pair<double, const Layer*>> subs;
    for (const auto& s : layer.sublayers())
        subs.emplace_back(s->presentationPropertiesAt(mediaTime).zPosition, s.get());
    // The stable sort keeps siblings of equal zPosition in list order, so the later one is drawn
    // on top.
    std::stable_sort(subs.begin(), subs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const Layer*> out;
    for (const auto& [z, l] : subs)
        out.push_back(l);
    return out;
}

// The device area a layer and what it draws can cover.
QRectF subtreeArea(const Layer& layer, const QTransform& parentSpace, double mediaTime)
{
    LayerProperties p = layer.presentationPropertiesAt(mediaTime);
    if (p.hidden)
        return {};
    QTransform m = localToParent(p) * parentSpace;
    QRectF area = m.mapRect(p.bounds.toQt());
    // drawBody clips the sublayers of a masking layer to its bounds, so they can't enlarge the
    // area.
    if (!p.masksToBounds) {
        QTransform child = sublayerSpace(p) * flipFor(layer, p) * m;
        for (const auto& s : layer.sublayers())
            area = area.united(subtreeArea(*s, child, mediaTime));
    }
    if (hasShadow(p)) {
        // The default radius 3 and offset (0, -3) reach 3 * 3 + 3 = 12 units at scale 1. The
        // larger offset part serves all four sides, since the layer may be rotated or flipped.
        double reach = (3 * p.shadowRadius + std::max(std::abs(p.shadowOffset.width), std::abs(p.shadowOffset.height)))
            * scaleOf(m);
        QRectF base = area;
        if (p.shadowPath)
            base = base.united(m.mapRect(p.shadowPath->boundingRect()));
        area = area.united(base.adjusted(-reach, -reach, reach, reach));
    }
    return area;
}

// A 3-pass box blur approximating a Gaussian of the given standard deviation (in pixels), on a
// premultiplied image; outside the image counts as transparent.
void blur(QImage& image, double sigma)
{
    if (sigma < 0.5)
        return;
    const int w = image.width(), h = image.height();
    // Three boxes of width w have the variance 3(w² − 1)/12, which equals sigma² for w =
    // sqrt(4·sigma² + 1). The window used is 2r + 1, so an even width grows by one: sigma 3 gives
    // 6, then r = 3 and a window of 7.
    const int box = std::max(1, int(std::lround(std::sqrt(4.0 * sigma * sigma + 1.0))));
    const int r = box / 2;
    // Scratch shared by rows and columns, hence sized for the longer side. The caller fills line,
    // pass blurs it in place, and write stores it back.
    std::vector<int> line(std::max(w, h) * 4), out(std::max(w, h) * 4);
    auto pass = [&](int length, auto read, auto write) {
        for (int n = 0; n < 3; ++n) {
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                const int size = 2 * r + 1;
                for (int i = -r; i <= r; ++i)
                    if (i >= 0 && i < length)
                        sum += line[i * 4 + c];
                // The sum covers i − r to i + r and slides by one add and one drop, so the cost
                // per pixel doesn't grow with the radius. Dividing by the full window near the
                // ends is what fades the edges.
                for (int i = 0; i < length; ++i) {
                    out[i * 4 + c] = sum / size;
                    int add = i + r + 1, drop = i - r;
                    if (add < length)
                        sum += line[add * 4 + c];
                    if (drop >= 0)
                        sum -= line[drop * 4 + c];
                }
            }
            std::copy(out.begin(), out.begin() + length * 4, line.begin());
        }
        (void)read;
        write();
    };
    for (int y = 0; y < h; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < w * 4; ++x)
            line[x] = row[x];
        pass(w, 0, [&] {
            for (int x = 0; x < w * 4; ++x)
                row[x] = uchar(std::clamp(line[x], 0, 255));
        });
    }
    // Columns start from the blurred rows; a box blur separates into the two directions, so
    // together they blur in both.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            for (int c = 0; c < 4; ++c)
                line[y * 4 + c] = image.scanLine(y)[x * 4 + c];
        pass(h, 0, [&] {
            for (int y = 0; y < h; ++y)
                for (int c = 0; c < 4; ++c)
                    image.scanLine(y)[x * 4 + c] = uchar(std::clamp(line[y * 4 + c], 0, 255));
        });
    }
}

QRectF gravityRect(Layer::ContentsGravity g, const QRectF& b, QSizeF s, bool yUp)
{
    using G = Layer::ContentsGravity;
    switch (g) {
    case G::Resize:
        return b;
    case G::ResizeAspect:
    case G::ResizeAspectFill: {
        if (s.isEmpty())
            return b;
        // A 200 × 100 image in 100 × 100 bounds: ResizeAspect takes min(0.5, 1) and gives 100 ×
        // 50; ResizeAspectFill takes 1 and keeps 200 × 100, spilling 50 past each side.
        double k = g == G::ResizeAspect ? std::min(b.width() / s.width(), b.height() / s.height())
                                        : std::max(b.width() / s.width(), b.height() / s.height());
        QSizeF t = s * k;
        return QRectF(b.center().x() - t.width() / 2, b.center().y() - t.height() / 2, t.width(), t.height());
    }
    default:
        break;
    }
    double x = b.center().x() - s.width() / 2, y = b.center().y() - s.height() / 2;
    // In a y-up space the visual top is the larger y, which QRectF calls bottom(). With b from 0
    // to 50 and an image 10 tall, top is 40 when yUp and 0 otherwise.
    const double top = yUp ? b.bottom() - s.height() : b.top();
    const double bottom = yUp ? b.top() : b.bottom() - s.height();
    if (g == G::Left || g == G::TopLeft || g == G::BottomLeft)
        x = b.left();
    if (g == G::Right || g == G::TopRight || g == G::BottomRight)
        x = b.right() - s.width();
    if (g == G::Top || g == G::TopLeft || g == G::TopRight)
        y = top;
    if (g == G::Bottom || g == G::BottomLeft || g == G::BottomRight)
        y = bottom;
    return QRectF(x, y, s.width(), s.height());
}

void drawImageUpright(
    QPainter& painter, const Layer& layer, const QImage& image, const QRectF& r, bool yUp, double opacity)
{
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    // Device size against the image's pixels decides which filter samples it.
    const QRectF onDevice = painter.worldTransform().mapRect(r);
    const bool smaller = onDevice.width() < image.width() || onDevice.height() < image.height();
    const Layer::Filter filter = smaller ? layer.minificationFilter() : layer.magnificationFilter();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, filter != Layer::Filter::Nearest);
    if (yUp) {
        // Maps y to top + bottom − y, which turns the image over within r and cancels the
        // mirroring of a y-up space.
        painter.translate(0, r.top() + r.bottom());
        painter.scale(1, -1);
    }
    painter.drawImage(r, image);
    painter.restore();
}

void drawContents(QPainter& painter, const Layer& layer, const LayerProperties& p, const QTransform& m)
{
    if (p.contents.isNull() && p.contentsFrom.isNull())
        return;
    // A negative determinant means the matrix mirrors. One y flip gives −1; a second flip from a
    // flipped parent brings it back to +1.
    const bool yUp = m.determinant() < 0;
    const QRectF b = p.bounds.toQt();
    auto place = [&](const QImage& img) {
        // contentsScale is pixels per unit, so 200 pixels at scale 2 take 100 units; the floor
        // avoids dividing by zero.
        return gravityRect(layer.contentsGravity(), b, QSizeF(img.size()) / std::max(p.contentsScale, 1e-6), yUp);
    };
    const double fade = std::clamp(p.contentsFade, 0.0, 1.0);
    // At a fade of 0.25 the old picture is drawn at 0.75, then the new one over it at 0.25. Each
    // is placed by its own size.
    if (fade < 1 && !p.contentsFrom.isNull())
        drawImageUpright(painter, layer, p.contentsFrom, place(p.contentsFrom), yUp, 1 - fade);
    if (!p.contents.isNull())
        drawImageUpright(painter, layer, p.contents, place(p.contents), yUp, fade);
}

void renderLayer(QPainter& painter, const Layer& layer, const QTransform& parentSpace, const Context& ctx);

// m is the layer's bounds space, flipped adds its geometry flip for the drawer, and childSpace
// also adds sublayerTransform for the sublayers.
void drawBody(QPainter& painter, const Layer& layer, const LayerProperties& p, const QTransform& m,
    const QTransform& flipped, const QTransform& childSpace, const Context& ctx)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setWorldTransform(m);
    const QPainterPath rounded = roundedBounds(p);
    // Set before any drawing, so it also cuts the sublayers and border, and intersected so that a
    // clip set by an ancestor still holds.
    if (p.masksToBounds)
        painter.setClipPath(rounded, Qt::IntersectClip);
    if (p.backgroundColor.isValid() && p.backgroundColor.alpha() > 0)
        painter.fillPath(rounded, p.backgroundColor);
    drawContents(painter, layer, p, m);
    layer.drawContent(painter, p);
    if (const auto& drawer = layer.contentsDrawer()) {
        painter.save();
        painter.setWorldTransform(flipped);
        drawer(painter);
        painter.restore();
    }
    for (const Layer* s : sortedSublayers(layer, ctx.mediaTime))
        renderLayer(painter, *s, childSpace, ctx);
    // Painted after the sublayers, so the border lies over them. Outer and inner outlines under
    // the odd-even rule leave a ring: width 4 on radius 10 has an inner radius of 6. When the
    // border is thick enough to leave no inner rectangle, the whole shape is filled.
    if (p.borderWidth > 0 && p.borderColor.isValid() && p.borderColor.alpha() > 0) {
        painter.setWorldTransform(m);
        const QRectF b = p.bounds.toQt();
        const double bw = std::min({p.borderWidth, b.width() / 2, b.height() / 2});
        const double r = std::max(0.0, std::min({p.cornerRadius, b.width() / 2, b.height() / 2}));
        QPainterPath ring = rounded;
        QRectF inner = b.adjusted(bw, bw, -bw, -bw);
        if (!inner.isEmpty()) {
            const double ri = std::max(0.0, r - bw);
            if (ri > 0)
                ring.addRoundedRect(inner, ri, ri);
            else
                ring.addRect(inner);
        }
        ring.setFillRule(Qt::OddEvenFill);
        painter.fillPath(ring, p.borderColor);
    }
    painter.restore();
}

QImage makeImage(const QRectF& area, double dpr)
{
    // Rounded up so that a partial pixel is kept, and at least one pixel so that the image isn't
    // null: 10.5 units at ratio 2 need 21 pixels.
    QImage img(std::max(1, int(std::ceil(area.width() * dpr))), std::max(1, int(std::ceil(area.height() * dpr))),
        QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    return img;
}

void renderLayer(QPainter& painter, const Layer& layer, const QTransform& parentSpace, const Context& ctx)
{
    const LayerProperties p = layer.presentationPropertiesAt(ctx.mediaTime);
    // Comes before the early return, so a hidden or fully transparent layer is marked too, though
    // its sublayers aren't visited.
    layer.markDrawn();
    if (p.hidden || p.opacity <= 0)
        return;
    const QTransform m = localToParent(p) * parentSpace;
    const QTransform flip = flipFor(layer, p) * m;
    const QTransform childSpace = sublayerSpace(p) * flip;
    const bool shadow = hasShadow(p);
    // Opacity applied to each sublayer separately would let the layer show through them where they
    // overlap, so such a tree is flattened first and faded once.
    const bool group = layer.mask() || shadow || (p.opacity < 1 && !layer.sublayers().empty());
    if (!group) {
        painter.save();
        painter.setOpacity(painter.opacity() * std::min(1.0, p.opacity));
        drawBody(painter, layer, p, m, flip, childSpace, ctx);
        painter.restore();
        return;
    }

    // Drawn apart and composited: shadow under the body, then mask and bounds cut the whole.
    QRectF area = subtreeArea(layer, parentSpace, ctx.mediaTime).intersected(deviceArea(painter));
    // Snapped outwards to whole units, so 3.4 to 10.2 becomes 3 to 11 and the image is put back at
    // a whole coordinate.
    area = QRectF(QPointF(std::floor(area.left()), std::floor(area.top())),
        QPointF(std::ceil(area.right()), std::ceil(area.bottom())));
    if (area.isEmpty())
        return;
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Appended to each matrix below, it brings the area's top-left corner to the origin of the
    // offscreen images.
    const QTransform shift = QTransform::fromTranslate(-area.left(), -area.top());
    Context inner{ctx.mediaTime};

    QImage body = makeImage(area, dpr);
    {
        QPainter bp(&body);
        drawBody(bp, layer, p, m * shift, flip * shift, childSpace * shift, inner);
    }
    QImage composed = makeImage(area, dpr);
    QPainter cp(&composed);
    cp.setRenderHint(QPainter::Antialiasing, true);
    if (shadow) {
        QImage s = makeImage(area, dpr);
        QColor color = p.shadowColor;
        color.setAlphaF(float(std::clamp(color.alphaF() * p.shadowOpacity, 0.0, 1.0)));
        {
            QPainter sp(&s);
            sp.setRenderHint(QPainter::Antialiasing, true);
            if (p.shadowPath) {
                sp.setWorldTransform(m * shift);
                QPainterPath path = *p.shadowPath;
                // Overlapping parts of the path stay solid instead of cancelling into holes.
                path.setFillRule(Qt::WindingFill);
                sp.fillPath(path, color);
            } else {
                // Without a path the body casts the shadow: SourceIn replaces its colours with the
                // shadow colour but keeps its alpha, so sublayers and transparent gaps show in the
                // outline.
                sp.drawImage(QPointF(0, 0), body);
                sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
                sp.fillRect(QRectF(QPointF(0, 0), area.size()), color);
            }
        }
        // The deviation is half the radius, converted to pixels: radius 3 at scale 1 and ratio 2
        // gives 3.
        blur(s, p.shadowRadius / 2 * scaleOf(m) * dpr);
        const QTransform ms = m * shift;
        // Subtracting the mapped origin drops the translation but keeps rotation, scale and flips.
        // Under a single y flip the default (0, -3) becomes (0, 3), which is down on the device.
        QPointF offset = ms.map(QPointF(p.shadowOffset.width, p.shadowOffset.height)) - ms.map(QPointF(0, 0));
        cp.drawImage(offset, s);
    }
    cp.drawImage(QPointF(0, 0), body);
    if (const auto& mask = layer.mask()) {
        QImage maskImage = makeImage(area, dpr);
        {
            QPainter mp(&maskImage);
            // The mask is placed in the layer's bounds space, without sublayerTransform.
            // DestinationIn then multiplies body and shadow by its alpha, so a hidden mask, which
            // draws nothing, erases everything.
            renderLayer(mp, *mask, flip * shift, inner);
        }
        cp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        cp.drawImage(QPointF(0, 0), maskImage);
    }
    // The body was clipped already; this also removes the shadow outside the bounds. The full
    // rectangle plus the rounded shape under the odd-even rule covers just the outside, and Clear
    // ignores the colour.
    if (p.masksToBounds) {
        QPainterPath outside;
        outside.addRect(QRectF(QPointF(0, 0), area.size()));
        outside.addPath((m * shift).map(roundedBounds(p)));
        outside.setFillRule(Qt::OddEvenFill);
        cp.setCompositionMode(QPainter::CompositionMode_Clear);
        cp.fillPath(outside, Qt::black);
    }
    cp.end();

    painter.save();
    // The area is already in device coordinates, so the world transform must not apply again.
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * std::min(1.0, p.opacity));
    painter.drawImage(area.topLeft(), composed);
    painter.restore();
}

} // namespace

void LayerRenderer::render(QPainter& painter, const Layer& root, double hostHeight)
{
    render(painter, root, hostHeight, currentMediaTime());
}

void LayerRenderer::render(QPainter& painter, const Layer& root, double hostHeight, double mediaTime)
{
    // Maps y to hostHeight − y: at height 100, a layer's y = 0 lands on 100, the lower edge.
    render(painter, root, QTransform(1, 0, 0, -1, 0, hostHeight), mediaTime);
}

void LayerRenderer::render(QPainter& painter, const Layer& root, const QTransform& hostToPainter, double mediaTime)
{
    // Folded into the root's matrix because drawBody overwrites the painter's world transform;
    // without it, the caller's own offset or scale would be lost.
    const QTransform base = painter.worldTransform();
    Context ctx{mediaTime};
    painter.save();
    renderLayer(painter, root, hostToPainter * base, ctx);
    painter.restore();
}

QImage LayerRenderer::renderToImage(const Layer& root, QSize size, double devicePixelRatio, double mediaTime)
{
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The height is in points, as the image's pixel ratio scales the painting. NaN, the default,
    // stands for the current time.
    render(painter, root, size.height(), std::isnan(mediaTime) ? currentMediaTime() : mediaTime);
    painter.end();
    return image;
}

} // namespace ui
