/*
 * Wraps a QPainter in a drawing context with a current fill, stroke, line width, compositing
 * operation and shadow. Fills and strokes of paths and rectangles end in drawWithShadow(), which
 * paints the shadow first and the shape over it. Clip, transform and opacity live in the painter
 * while colours, line width and shadow live in state_, so saving and restoring must move both
 * together. The painter is borrowed unless forImage() made it, and a thread-local pointer holds
 * the context that current() returns.
 */
#include "platform/ui/GraphicsContext.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "platform/ui/AttributedString.h"
#include "platform/ui/Image.h"
#include "platform/ui/ShadowRenderer.h"

namespace ui {

namespace {

// Each thread has its own current context, so drawing on one thread does not disturb another's.
thread_local GraphicsContext* t_current = nullptr;

} // namespace

QPainter::CompositionMode toQtComposition(CompositingOperation op)
{
    switch (op) {
    case CompositingOperation::Clear: return QPainter::CompositionMode_Clear;
    case CompositingOperation::Copy: return QPainter::CompositionMode_Source;
    case CompositingOperation::SourceOver: return QPainter::CompositionMode_SourceOver;
    case CompositingOperation::SourceIn: return QPainter::CompositionMode_SourceIn;
    case CompositingOperation::SourceOut: return QPainter::CompositionMode_SourceOut;
    case CompositingOperation::SourceAtop: return QPainter::CompositionMode_SourceAtop;
    case CompositingOperation::DestinationOver: return QPainter::CompositionMode_DestinationOver;
    case CompositingOperation::DestinationIn: return QPainter::CompositionMode_DestinationIn;
    case CompositingOperation::DestinationOut: return QPainter::CompositionMode_DestinationOut;
    case CompositingOperation::DestinationAtop: return QPainter::CompositionMode_DestinationAtop;
    case CompositingOperation::XOR: return QPainter::CompositionMode_Xor;
    case CompositingOperation::PlusDarker: return QPainter::CompositionMode_Darken;
    case CompositingOperation::PlusLighter: return QPainter::CompositionMode_Plus;
    case CompositingOperation::Multiply: return QPainter::CompositionMode_Multiply;
    case CompositingOperation::Screen: return QPainter::CompositionMode_Screen;
    case CompositingOperation::Overlay: return QPainter::CompositionMode_Overlay;
    case CompositingOperation::Darken: return QPainter::CompositionMode_Darken;
    case CompositingOperation::Lighten: return QPainter::CompositionMode_Lighten;
    case CompositingOperation::Difference: return QPainter::CompositionMode_Difference;
    }
    // Values without a case of their own fall back to ordinary blending.
    return QPainter::CompositionMode_SourceOver;
}

GraphicsContext::GraphicsContext(QPainter& painter, bool flipped) : painter_(&painter), flipped_(flipped)
{
    // These hints are set on the painter handed in, and a borrowed painter keeps them after the
    // context is gone.
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

GraphicsContext::~GraphicsContext()
{
    // Keeps current() from returning this context once it is destroyed.
    if (t_current == this)
        t_current = nullptr;
}

std::unique_ptr<GraphicsContext> GraphicsContext::forImage(QImage& image, bool flipped)
{
    auto painter = std::make_unique<QPainter>(&image);
    if (!flipped) {
        // Moves the origin to the bottom edge and turns y upwards. An image 200 pixels high with a
        // ratio of 2 is 100 units high, so y = 0 lands on the bottom edge and y = 100 on the top.
        painter->translate(0, image.height() / image.devicePixelRatio());
        painter->scale(1, -1);
    }
    auto context = std::make_unique<GraphicsContext>(*painter, flipped);
    // The context now owns the painter, which draws straight into the image, so the image must
    // outlive the context.
    context->ownedPainter_ = std::move(painter);
    return context;
}

GraphicsContext* GraphicsContext::current() { return t_current; }

// Scopes nest: each remembers the context before it, so they must end in the reverse order of
// their creation.
GraphicsContext::ScopedCurrent::ScopedCurrent(GraphicsContext* context) : previous_(t_current) { t_current = context; }

GraphicsContext::ScopedCurrent::~ScopedCurrent() { t_current = previous_; }

// Reads the live transform rather than flipped_, so a scale(1, -1) applied while drawing counts
// too. Rotation alone leaves the determinant positive.
bool GraphicsContext::isFlipped() const
{
    // A reflected transform points y up on the device.
    return painter_->worldTransform().determinant() > 0;
}

void GraphicsContext::saveGraphicsState()
{
    // Pushed as a pair with the painter's state; otherwise the operation recorded in state_ could
    // differ from the one the painter uses after a restore.
    stack_.push_back(state_);
    painter_->save();
}

void GraphicsContext::restoreGraphicsState()
{
    // A restore without a matching save is ignored, so it cannot pop a state that the painter's
    // owner saved.
    if (stack_.empty())
        return;
    state_ = stack_.back();
    stack_.pop_back();
    painter_->restore();
}

void GraphicsContext::clipToRect(const Rect& rect)
{
    // With a clip in force the new one is intersected with it, so the drawable area can only
    // shrink. Restoring a saved state is the way to widen it again.
    painter_->setClipRect(rect.toQt(), painter_->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void GraphicsContext::clipToPath(const BezierPath& path) { clipToPath(path.qpath(), path.windingRule() == WindingRule::EvenOdd); }

void GraphicsContext::clipToPath(const QPainterPath& path, bool evenOdd)
{
    // The fill rule belongs to the path, so a copy carries the one asked for.
    QPainterPath p = path;
    p.setFillRule(evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    painter_->setClipPath(p, painter_->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void GraphicsContext::translate(double dx, double dy) { painter_->translate(sanitized(dx), sanitized(dy)); }

void GraphicsContext::scale(double sx, double sy) { painter_->scale(sanitized(sx), sanitized(sy)); }

void GraphicsContext::rotate(double degrees) { painter_->rotate(sanitized(degrees)); }

// The true flag combines the matrix with the present one instead of replacing it; the new matrix
// acts on coordinates first.
void GraphicsContext::concat(const QTransform& transform) { painter_->setWorldTransform(transform, true); }

QTransform GraphicsContext::ctm() const
{
    // worldTransform() leaves out the device pixel ratio, so it is multiplied on last to arrive at
    // device pixels.
    QTransform t = painter_->worldTransform();
    if (QPaintDevice* d = painter_->device())
        t *= QTransform::fromScale(d->devicePixelRatioF(), d->devicePixelRatioF());
    return t;
}

double GraphicsContext::backingScale() const
{
    const QTransform t = ctm();
    // The determinant is the factor by which areas grow, so its root is the mean linear scale:
    // scaling by 2 and 8 gives 16, hence 4. A flipped transform has a negative determinant, which
    // abs() allows for.
    return std::sqrt(std::abs(t.determinant()));
}

void GraphicsContext::setCompositingOperation(CompositingOperation op)
{
    state_.op = op;
    painter_->setCompositionMode(toQtComposition(op));
}

void GraphicsContext::setAlpha(double alpha)
{
    // NaN would pass through clamp unchanged, so any value that is not finite counts as opaque.
    painter_->setOpacity(std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0);
}

void GraphicsContext::setShouldAntialias(bool on) { painter_->setRenderHint(QPainter::Antialiasing, on); }

bool GraphicsContext::shouldAntialias() const { return painter_->testRenderHint(QPainter::Antialiasing); }

void GraphicsContext::fillRect(const Rect& rect) { fillRect(rect, state_.fill); }

void GraphicsContext::fillRect(const Rect& rect, const Color& color)
{
    const Rect r = rect.standardized();
    if (r.isEmpty())
        return;
    QPainterPath path;
    path.addRect(r.toQt());
    fillPath(path, color);
}

void GraphicsContext::strokeRect(const Rect& rect)
{
    QPainterPath path;
    path.addRect(rect.standardized().toQt());
    strokePath(path, state_.stroke, state_.lineWidth);
}

void GraphicsContext::fillPath(const BezierPath& path) { fillPath(path.cgPath(), state_.fill); }

// Width, caps and joins come from the path itself, whereas strokeRect() takes its width from
// state_.
void GraphicsContext::strokePath(const BezierPath& path)
{
    QPen pen(state_.stroke.toQColor(), path.lineWidth());
    pen.setCapStyle(path.lineCapStyle() == LineCapStyle::Round    ? Qt::RoundCap
                    : path.lineCapStyle() == LineCapStyle::Square ? Qt::SquareCap
                                                                  : Qt::FlatCap);
    pen.setJoinStyle(path.lineJoinStyle() == LineJoinStyle::Round   ? Qt::RoundJoin
                     : path.lineJoinStyle() == LineJoinStyle::Bevel ? Qt::BevelJoin
                                                                    : Qt::MiterJoin);
    const QPainterPath p = path.cgPath();
    const double w = path.lineWidth();
    // A stroke of width 4 reaches 2 beyond a straight edge. Widening the bounds by the full 4 on
    // each side leaves some room for caps and joins in the shadow's area.
    drawWithShadow(Rect::fromQt(p.boundingRect().adjusted(-w, -w, w, w)), [&](QPainter& painter) {
        painter.strokePath(p, pen);
    });
}

void GraphicsContext::fillPath(const QPainterPath& path, const Color& color)
{
    if (path.isEmpty())
        return;
    const QColor c = color.toQColor();
    drawWithShadow(Rect::fromQt(path.boundingRect()), [&](QPainter& painter) { painter.fillPath(path, c); });
}

void GraphicsContext::strokePath(const QPainterPath& path, const Color& color, double width)
{
    if (path.isEmpty())
        return;
    const QPen pen(color.toQColor(), width);
    drawWithShadow(Rect::fromQt(path.boundingRect().adjusted(-width, -width, width, width)),
                   [&](QPainter& painter) { painter.strokePath(path, pen); });
}

void GraphicsContext::drawImage(const Image& image, const Rect& rect, double opacity, CompositingOperation op)
{
    image.draw(*this, rect, opacity, op);
}

void GraphicsContext::drawAttributedString(const AttributedString& text, const Rect& rect) { text.draw(*this, rect); }

// Gives draw a system whose y runs down, as Qt's text and image calls expect. The rectangle passed
// to draw starts at 0,0 in a y-up context but stays in place in a flipped one, so draw must use
// the rectangle it receives and not the caller's.
void GraphicsContext::drawUpright(const Rect& rect, const std::function<void(QPainter&, const QRectF&)>& draw)
{
    const Rect r = rect.standardized();
    if (!isFlipped()) {
        painter_->save();
        // For a rectangle from y 10 to y 30 the origin moves to 30; after the reversal local y 0
        // is 30 and local y 20 is 10.
        painter_->translate(r.origin.x, r.maxY());
        painter_->scale(1, -1);
        draw(*painter_, QRectF(0, 0, r.size.width, r.size.height));
        painter_->restore();
    } else {
        draw(*painter_, r.toQt());
    }
}

void GraphicsContext::drawWithShadow(const Rect& bounds, const std::function<void(QPainter&)>& draw)
{
    // The shadow renderer gets the same callback, so draw must not count on running just once.
    if (state_.shadow && state_.shadow->isVisible())
        ShadowRenderer::paintShadow(*painter_, bounds.toQt(), *state_.shadow, draw);
    draw(*painter_);
}

} // namespace ui
