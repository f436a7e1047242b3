#pragma once

#include "platform/ui/controls/ButtonCell.h"

namespace controls {

// A button cell that moves its drawn image and title by paddings of their own and draws the
// title without font smoothing. Subclasses give other paddings by overriding the accessors; the
// drawing reads them only through the accessors.
class ZTButtonCellWithPaddingLocal : public ui::ButtonCell {
public:
    ZTButtonCellWithPaddingLocal() = default;

    virtual double imagePaddingLeft() const { return m_imagePaddingLeft; }
    virtual void setImagePaddingLeft(double v) { m_imagePaddingLeft = v; }
    virtual double imagePaddingTop() const { return m_imagePaddingTop; }
    virtual void setImagePaddingTop(double v) { m_imagePaddingTop = v; }
    virtual double textPaddingLeft() const { return m_textPaddingLeft; }
    virtual void setTextPaddingLeft(double v) { m_textPaddingLeft = v; }
    virtual double textPaddingTop() const { return m_textPaddingTop; }
    virtual void setTextPaddingTop(double v) { m_textPaddingTop = v; }

    // The title's move to the right takes room: a button sized to its content shows it whole.
    ui::Size cellSize(const ui::Button& button) const override;
    void drawImage(
        ui::GraphicsContext& context, const ui::Image& image, const ui::Rect& frame, ui::Button& button) override;
    // Answers the moved frame; without a drawing under way nothing is drawn.
    ui::Rect drawTitle(ui::GraphicsContext& context, const ui::AttributedString& title, const ui::Rect& frame,
        ui::Button& button) override;

private:
    double m_imagePaddingLeft = 0;
    double m_imagePaddingTop = 0;
    double m_textPaddingLeft = 0;
    double m_textPaddingTop = 0;
};

} // namespace controls
