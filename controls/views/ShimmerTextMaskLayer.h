#pragma once

#include "platform/ui/layers/Layer.h"
#include "platform/ui/text/AttributedString.h"

namespace controls {

// A layer showing one line of text in white, cut at the end with "…" when too long: used as a
// mask, where only the text's coverage counts.
class ShimmerTextMaskLayer : public ui::Layer {
public:
    enum class AlignmentMode { Natural, Left, Right, Center, Justified };

    static std::shared_ptr<ShimmerTextMaskLayer> create() { return std::make_shared<ShimmerTextMaskLayer>(); }

    const ui::AttributedString& string() const { return m_string; }
    void setString(const ui::AttributedString& string);
    AlignmentMode alignmentMode() const { return m_alignment; }
    void setAlignmentMode(AlignmentMode mode);
    // Re-renders the text for the layer's bounds and contents scale.
    void redraw();
    void setTextFrame(const ui::Rect& frame);
    void setTextContentsScale(double scale);

private:
    ui::AttributedString m_string;
    AlignmentMode m_alignment = AlignmentMode::Natural;
};

} // namespace controls
