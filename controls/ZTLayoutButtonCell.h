#pragma once

#include "controls/NSUnsmoothableButtonCell.h"

// A button cell whose image rectangle moves by an offset and whose title rectangle shrinks by
// insets, so layout follows them too. Geometry is y-up: the bottom inset moves the origin.
class ZTLayoutButtonCell : public NSUnsmoothableButtonCell {
public:
    ZTLayoutButtonCell() = default;

    virtual ui::Point imageOffset() const { return imageOffset_; }
    virtual void setImageOffset(ui::Point offset) { imageOffset_ = offset; }
    virtual ui::EdgeInsets titleInsets() const { return titleInsets_; }
    virtual void setTitleInsets(const ui::EdgeInsets& insets) { titleInsets_ = insets; }

    ui::Rect imageRectForBounds(const ui::Rect& bounds, const ui::Button& button) const override;
    ui::Rect titleRectForBounds(const ui::Rect& bounds, const ui::Button& button) const override;

private:
    ui::Point imageOffset_;
    ui::EdgeInsets titleInsets_;
};
