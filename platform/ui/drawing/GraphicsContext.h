#pragma once

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Shadow.h"
#include "platform/ui/views/Geometry.h"

namespace ui {

class AttributedString;
class Image;

enum class CompositingOperation {
    Clear,
    Copy,
    SourceOver,
    SourceIn,
    SourceOut,
    SourceAtop,
    DestinationOver,
    DestinationIn,
    DestinationOut,
    DestinationAtop,
    XOR,
    PlusDarker,
    PlusLighter,
    Multiply,
    Screen,
    Overlay,
    Darken,
    Lighten,
    Difference,
    SoftLight,
};
QPainter::CompositionMode toQtComposition(CompositingOperation op);

// Drawing state over a QPainter, shaped like a platform graphics context. Coordinates follow the
// painter's transform: y up in an unflipped view's context. Text and images are drawn upright
// whichever way the space points. Save/restore covers the painter state and the colours, line
// width, compositing, font smoothing and shadow kept here.
class GraphicsContext {
public:
    // flipped: y grows downwards in the painter's current space (a plain Qt space is flipped).
    GraphicsContext(QPainter& painter, bool flipped);
    ~GraphicsContext();
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    // A context drawing into an image (device pixel ratio honoured). Unflipped: y up from the
    // image's bottom edge, in logical units.
    static std::unique_ptr<GraphicsContext> forImage(QImage& image, bool flipped);

    // The context of the drawing under way (a view's drawRect), or none.
    static GraphicsContext* current();
    class ScopedCurrent {
    public:
        explicit ScopedCurrent(GraphicsContext* context);
        ~ScopedCurrent();
        ScopedCurrent(const ScopedCurrent&) = delete;
        ScopedCurrent& operator=(const ScopedCurrent&) = delete;

    private:
        GraphicsContext* m_previous;
    };

    QPainter& painter() { return *m_painter; }
    // Whether y grows downwards on the device in the current transform.
    bool isFlipped() const;

    void saveGraphicsState();
    void restoreGraphicsState();

    void clipToRect(const Rect& rect);
    void clipToPath(const BezierPath& path);
    void clipToPath(const QPainterPath& path, bool evenOdd);
    // Clips to the area a stroke of the path at the given width would paint (non-zero rule).
    void clipToStrokeOfPath(const BezierPath& path, double lineWidth);
    void translate(double dx, double dy);
    void scale(double sx, double sy);
    void rotate(double degrees);
    void concat(const QTransform& transform);
    QTransform ctm() const;
    // Device pixels per unit of the current space (≥ 1 on a 2× device with no scaling).
    double backingScale() const;

    void setFillColor(const Color& color) { m_state.fill = color; }
    void setStrokeColor(const Color& color) { m_state.stroke = color; }
    // Both, as the platform's colour "set".
    void setColor(const Color& color) { m_state.fill = m_state.stroke = color; }
    const Color& fillColor() const { return m_state.fill; }
    const Color& strokeColor() const { return m_state.stroke; }
    void setLineWidth(double width) { m_state.lineWidth = (std::isfinite(width) && width >= 0) ? width : 1.0; }
    double lineWidth() const { return m_state.lineWidth; }
    void setCompositingOperation(CompositingOperation op);
    CompositingOperation compositingOperation() const { return m_state.op; }
    void setAlpha(double alpha);
    void setShouldAntialias(bool on);
    bool shouldAntialias() const;
    // Off = grey-scale anti-aliased text, never aliased text.
    void setShouldSmoothFonts(bool on) { m_state.smoothFonts = on; }
    bool shouldSmoothFonts() const { return m_state.smoothFonts; }
    void setShadow(std::optional<Shadow> shadow) { m_state.shadow = shadow; }
    const std::optional<Shadow>& shadow() const { return m_state.shadow; }

    void fillRect(const Rect& rect);
    void fillRect(const Rect& rect, const Color& color);
    void strokeRect(const Rect& rect);
    void fillPath(const BezierPath& path);
    void strokePath(const BezierPath& path);
    void fillPath(const QPainterPath& path, const Color& color);
    void strokePath(const QPainterPath& path, const Color& color, double width);

    void drawImage(const Image& image, const Rect& rect, double opacity = 1.0,
        CompositingOperation op = CompositingOperation::SourceOver);
    void drawAttributedString(const AttributedString& text, const Rect& rect);

    // Runs draw with the painter in an upright, top-left space whose origin is the rectangle's
    // visual top-left corner: where text and pictures are drawn.
    void drawUpright(const Rect& rect, const std::function<void(QPainter&, const QRectF&)>& draw);
    // Runs draw, first painting its shadow when a visible shadow is set. bounds: the area draw
    // covers, in the current space.
    void drawWithShadow(const Rect& bounds, const std::function<void(QPainter&)>& draw);

private:
    struct State {
        Color fill = Color::black();
        Color stroke = Color::black();
        double lineWidth = 1.0;
        CompositingOperation op = CompositingOperation::SourceOver;
        bool smoothFonts = true;
        std::optional<Shadow> shadow;
    };

    QPainter* m_painter;
    std::unique_ptr<QPainter> m_ownedPainter;
    bool m_flipped;
    State m_state;
    std::vector<State> m_stack;
};

} // namespace ui
