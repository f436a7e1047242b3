#pragma once

#include "controls/views/NSUnsmoothableButtonCell.h"

namespace controls {

// A button cell whose image rectangle moves by an offset and whose title rectangle shrinks by
// insets, so layout follows them too. Geometry is y-up: the bottom inset moves the origin.
class ZTLayoutButtonCell : public NSUnsmoothableButtonCell {
public:
    ZTLayoutButtonCell() = default;

    virtual ui::Point imageOffset() const { return m_imageOffset; }
    virtual void setImageOffset(ui::Point offset) { m_imageOffset = offset; }
    virtual ui::EdgeInsets titleInsets() const { return m_titleInsets; }
    virtual void setTitleInsets(const ui::EdgeInsets& insets) { m_titleInsets = insets; }

    ui::Rect imageRectForBounds(const ui::Rect& bounds, const ui::Button& button) const override;
    ui::Rect titleRectForBounds(const ui::Rect& bounds, const ui::Button& button) const override;

private:
    ui::Point m_imageOffset;
    ui::EdgeInsets m_titleInsets;
};

} // namespace controls
