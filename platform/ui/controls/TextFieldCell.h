#pragma once

#include "platform/ui/drawing/Color.h"
#include "platform/ui/text/AttributedString.h"
#include "platform/ui/views/Geometry.h"

namespace ui {

class GraphicsContext;
class TextField;

// How a text field draws while it is not being edited: background, bezel and the text.
class TextFieldCell {
public:
    TextFieldCell();
    virtual ~TextFieldCell();

    virtual void drawWithFrame(GraphicsContext& context, const Rect& frame, TextField& field);
    virtual void drawInteriorWithFrame(GraphicsContext& context, const Rect& frame, TextField& field);
    // Where text goes inside the title rect r: one line centred, glyphs that reach past a short
    // line kept inside; several lines from the top.
    static Rect textRectInTitleRect(
        const GraphicsContext& context, const AttributedString& text, const Rect& r, int maximumNumberOfLines);
    // Where the text goes inside the bounds.
    virtual Rect titleRectForBounds(const Rect& bounds, const TextField& field) const;
    virtual Size cellSizeForBounds(const Rect& bounds, const TextField& field) const;

    bool shouldSmoothFonts() const { return m_smoothFonts; }
    void setShouldSmoothFonts(bool on) { m_smoothFonts = on; }

private:
    bool m_smoothFonts = true;
};

} // namespace ui
