#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/Layer.h"

// A layer showing one line of text in white, cut at the end with "…" when too long: used as a
// mask, where only the text's coverage counts.
class ShimmerTextMaskLayer : public ui::Layer {
public:
    enum class AlignmentMode { Natural, Left, Right, Center, Justified };

    static std::shared_ptr<ShimmerTextMaskLayer> create() { return std::make_shared<ShimmerTextMaskLayer>(); }

    const ui::AttributedString& string() const { return string_; }
    void setString(const ui::AttributedString& string);
    AlignmentMode alignmentMode() const { return alignment_; }
    void setAlignmentMode(AlignmentMode mode);
    // Re-renders the text for the layer's bounds and contents scale.
    void redraw();
    void setTextFrame(const ui::Rect& frame);
    void setTextContentsScale(double scale);

private:
    ui::AttributedString string_;
    AlignmentMode alignment_ = AlignmentMode::Natural;
};
