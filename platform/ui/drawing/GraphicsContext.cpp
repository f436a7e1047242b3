/*
 * Wraps a QPainter with the drawing state Qt does not hold in this form: fill and stroke colours,
 * line width, font smoothing and shadow. Transforms, clipping and opacity go straight to the
 * painter, while the compositing operation is kept on both sides. Fills and strokes end in
 * drawWithShadow(), which paints a visible shadow before the shape itself. Images and text draw
 * themselves and are handed this context to do so. A per-thread pointer, set through
 * ScopedCurrent, lets drawing code find the context without being passed it.
 */
#include "platform/ui/drawing/GraphicsContext.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "platform/ui/drawing/Image.h"
#include "platform/ui/drawing/ShadowRenderer.h"
#include "platform/ui/text/AttributedString.h"

namespace ui {

namespace {

// Not owning. Being per thread, drawing on one thread does not change what current() returns on
// another.
thread_local GraphicsContext* t_current = nullptr;

} // namespace

QPainter::CompositionMode toQtComposition(CompositingOperation op)
{
    switch (op) {
    case CompositingOperation::Clear:
        return QPainter::CompositionMode_Clear;
    case CompositingOperation::Copy:
        return QPainter::CompositionMode_Source;
    case CompositingOperation::SourceOver:
        return QPainter::CompositionMode_SourceOver;
    case CompositingOperation::SourceIn:
        return QPainter::CompositionMode_SourceIn;
    case CompositingOperation::SourceOut:
        return QPainter::CompositionMode_SourceOut;
    case CompositingOperation::SourceAtop:
        return QPainter::CompositionMode_SourceAtop;
    case CompositingOperation::DestinationOver:
        return QPainter::CompositionMode_DestinationOver;
    case CompositingOperation::DestinationIn:
        return QPainter::CompositionMode_DestinationIn;
    case CompositingOperation::DestinationOut:
        return QPainter::CompositionMode_DestinationOut;
    case CompositingOperation::DestinationAtop:
        return QPainter::CompositionMode_DestinationAtop;
    case CompositingOperation::XOR:
        return QPainter::CompositionMode_Xor;
    case CompositingOperation::PlusDarker:
        return QPainter::CompositionMode_Darken;
    case CompositingOperation::PlusLighter:
        return QPainter::CompositionMode_Plus;
    case CompositingOperation::Multiply:
        return QPainter::CompositionMode_Multiply;
    case CompositingOperation::Screen:
        return QPainter::CompositionMode_Screen;
    case CompositingOperation::Overlay:
        return QPainter::CompositionMode_Overlay;
    case CompositingOperation::Darken:
        return QPainter::CompositionMode_Darken;
    case CompositingOperation::Lighten:
        return QPainter::CompositionMode_Lighten;
    case CompositingOperation::Difference:
        return QPainter::CompositionMode_Difference;
    case CompositingOperation::SoftLight:
        return QPainter::CompositionMode_SoftLight;
    }
    // Reached just for a value outside the enumeration. With no default label, compilers can warn
    // when a new operation lacks a case.
    return QPainter::CompositionMode_SourceOver;
}

GraphicsContext::GraphicsContext(QPainter& painter, bool flipped) : m_painter(&painter), m_flipped(flipped)
{
    // These hints are set on the caller's painter and are not put back when the context goes away.
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

GraphicsContext::~GraphicsContext()
{
    // Keeps current() from returning a pointer to a destroyed context.
    if (t_current == this)
        t_current = nullptr;
}

std::unique_ptr<GraphicsContext> GraphicsContext::forImage(QImage& image, bool flipped)
{
    auto painter = std::make_unique<QPainter>(&image);
    if (!flipped) {
        // Puts y = 0 at the bottom edge. An image 40 pixels high at ratio 2 is 20 units high, so y
        // = 5 becomes -5 by the scale and then 15 by the translation. Qt applies the later call to
        // points first, so the order of these two calls matters.
        painter->translate(0, image.height() / image.devicePixelRatio());
        painter->scale(1, -1);
    }
    auto context = std::make_unique<GraphicsContext>(*painter, flipped);
    // The constructor takes just a reference, so ownership is handed over here; moving the
    // unique_ptr leaves the painter's address unchanged. The image must outlive the returned
    // context, whose painter draws into it.
    context->m_ownedPainter = std::move(painter);
    return context;
}

GraphicsContext* GraphicsContext::current()
{
    return t_current;
}

// Scopes nest: each remembers the context it replaced and puts it back. A null context is allowed
// and means no current drawing. The previous context has to outlive the scope.
GraphicsContext::ScopedCurrent::ScopedCurrent(GraphicsContext* context) : m_previous(t_current)
{
    t_current = context;
}

GraphicsContext::ScopedCurrent::~ScopedCurrent()
{
    t_current = m_previous;
}

// Worked out from the live transform on each call, so scale(1, -1) changes the answer and
// restoring the state changes it back.
bool GraphicsContext::isFlipped() const
{
    // A reflected transform points y up on the device.
    return m_painter->worldTransform().determinant() > 0;
}

void GraphicsContext::saveGraphicsState()
{
    // This stack and the painter's own must move in step, so both are pushed here and popped
    // together in restoreGraphicsState().
    m_stack.push_back(m_state);
    m_painter->save();
}

void GraphicsContext::restoreGraphicsState()
{
    // A surplus restore is ignored, so it cannot pop a state that the painter's owner saved before
    // this context existed.
    if (m_stack.empty())
        return;
    m_state = m_stack.back();
    m_stack.pop_back();
    m_painter->restore();
}

void GraphicsContext::clipToRect(const Rect& rect)
{
    // Clipping can only narrow an existing clip; replacing is for the case where none is set. To
    // widen it again, restore a state saved earlier.
    m_painter->setClipRect(rect.toQt(), m_painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void GraphicsContext::clipToPath(const BezierPath& path)
{
    clipToPath(path.qpath(), path.windingRule() == WindingRule::EvenOdd);
}

void GraphicsContext::clipToPath(const QPainterPath& path, bool evenOdd)
{
    // The fill rule is set on a copy, so the caller's path keeps its own.
    QPainterPath p = path;
    p.setFillRule(evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    m_painter->setClipPath(p, m_painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void GraphicsContext::clipToStrokeOfPath(const BezierPath& path, double lineWidth)
{
    BezierPath stroked = path;
    stroked.setLineWidth(lineWidth);
    clipToPath(stroked.strokedPath());
}

void GraphicsContext::translate(double dx, double dy)
{
    m_painter->translate(sanitized(dx), sanitized(dy));
}

void GraphicsContext::scale(double sx, double sy)
{
    m_painter->scale(sanitized(sx), sanitized(sy));
}

void GraphicsContext::rotate(double degrees)
{
    m_painter->rotate(sanitized(degrees));
}

void GraphicsContext::concat(const QTransform& transform)
{
    // The true argument combines with the current transform instead of replacing it; the new
    // transform applies to points first.
    m_painter->setWorldTransform(transform, true);
}

QTransform GraphicsContext::ctm() const
{
    // The world transform stops at logical units, so the device pixel ratio is multiplied in last.
    // A scale of 2 on a 2× device gives 4 in total.
    QTransform t = m_painter->worldTransform();
    if (QPaintDevice* d = m_painter->device())
        t *= QTransform::fromScale(d->devicePixelRatioF(), d->devicePixelRatioF());
    return t;
}

double GraphicsContext::backingScale() const
{
    const QTransform t = ctm();
    // The geometric mean of the two axis scales: 2 by 8 on a 1× device gives 4. The absolute value
    // is needed because a y-up space has a negative determinant.
    return std::sqrt(std::abs(t.determinant()));
}

void GraphicsContext::setCompositingOperation(CompositingOperation op)
{
    m_state.op = op;
    m_painter->setCompositionMode(toQtComposition(op));
}

void GraphicsContext::setAlpha(double alpha)
{
    // Replaces the painter's opacity rather than multiplying it. Values are held to 0…1, and NaN
    // or infinity counts as opaque.
    m_painter->setOpacity(std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0);
}

void GraphicsContext::setShouldAntialias(bool on)
{
    m_painter->setRenderHint(QPainter::Antialiasing, on);
}

bool GraphicsContext::shouldAntialias() const
{
    return m_painter->testRenderHint(QPainter::Antialiasing);
}

void GraphicsContext::fillRect(const Rect& rect)
{
    fillRect(rect, m_state.fill);
}

void GraphicsContext::fillRect(const Rect& rect, const Color& color)
{
    // Negative sizes are normalised first, so such a rectangle still paints. It is drawn as a path
    // to share the shadow handling of fillPath().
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
    strokePath(path, m_state.stroke, m_state.lineWidth);
}

void GraphicsContext::fillPath(const BezierPath& path)
{
    fillPath(path.cgPath(), m_state.fill);
}

void GraphicsContext::strokePath(const BezierPath& path)
{
    // Width, caps and joins come from the path, and just the colour from this context.
    // setLineWidth() therefore affects strokeRect() but not this overload.
    QPen pen(m_state.stroke.toQColor(), path.lineWidth());
    pen.setCapStyle(path.lineCapStyle() == LineCapStyle::Round ? Qt::RoundCap
            : path.lineCapStyle() == LineCapStyle::Square      ? Qt::SquareCap
                                                               : Qt::FlatCap);
    pen.setJoinStyle(path.lineJoinStyle() == LineJoinStyle::Round ? Qt::RoundJoin
            : path.lineJoinStyle() == LineJoinStyle::Bevel        ? Qt::BevelJoin
                                                                  : Qt::MiterJoin);
    const QPainterPath p = path.cgPath();
    // A stroke reaches past its path, so the bounds grow by the whole width on each side: a path
    // from x = 10 to 50 at width 4 gives 6 to 54.
    const double w = path.lineWidth();
    drawWithShadow(
        Rect::fromQt(p.boundingRect().adjusted(-w, -w, w, w)), [&](QPainter& painter) { painter.strokePath(p, pen); });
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

void GraphicsContext::drawAttributedString(const AttributedString& text, const Rect& rect)
{
    text.draw(*this, rect);
}

void GraphicsContext::drawUpright(const Rect& rect, const std::function<void(QPainter&, const QRectF&)>& draw)
{
    const Rect r = rect.standardized();
    if (!isFlipped()) {
        m_painter->save();
        // Moves the origin to the visual top-left corner, then turns y downwards. For a rectangle
        // from y = 10 to 30, local y = 0 lies at 30 and local y = 20 at 10. The save and restore
        // keep the flip from leaking into later drawing.
        m_painter->translate(r.origin.x, r.maxY());
        m_painter->scale(1, -1);
        draw(*m_painter, QRectF(0, 0, r.size.width, r.size.height));
        m_painter->restore();
    } else {
        draw(*m_painter, r.toQt());
    }
}

// draw goes to the shadow renderer as well as being called here, so it must be repeatable and not
// count on running once. The shadow comes first so that the shape covers it.
void GraphicsContext::drawWithShadow(const Rect& bounds, const std::function<void(QPainter&)>& draw)
{
    if (m_state.shadow && m_state.shadow->isVisible())
        ShadowRenderer::paintShadow(*m_painter, bounds.toQt(), *m_state.shadow, draw);
    draw(*m_painter);
}

} // namespace ui
