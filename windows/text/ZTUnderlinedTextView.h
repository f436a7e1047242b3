#pragma once

#include <vector>

#include "controls/views/ZTTextView.h"
#include "platform/ui/drawing/Color.h"

namespace windows {

// A text view that draws its own solid line under every link, one segment per line of a link.
class ZTUnderlinedTextView : public controls::ZTTextView {
    Q_OBJECT
public:
    explicit ZTUnderlinedTextView(const ui::Rect& frame = ui::Rect());

    ui::Color strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const ui::Color& color) { m_strokeColor = color; }
    double lineYOffset() const { return m_lineYOffset; }
    void setLineYOffset(double offset) { m_lineYOffset = offset; }
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double width) { m_strokeWidth = width; }

    // The rect of each segment in the view's (flipped) coordinates: the glyph box of a link's
    // part on one line, raised by lineYOffset, strokeWidth tall. The line runs along its
    // bottom edge.
    std::vector<ui::Rect> underlineRects() const;

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    // Strokes the bottom edge of the rect.
    virtual void drawUnderline(const ui::Rect& rect);

private:
    ui::Color m_strokeColor = ui::Color::clear();
    double m_lineYOffset = 2;
    double m_strokeWidth = 1;
};

} // namespace windows
