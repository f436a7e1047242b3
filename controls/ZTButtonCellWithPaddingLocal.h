#pragma once

#include "platform/ui/ButtonCell.h"

// A button cell that moves its drawn image and title by paddings of their own and draws the
// title without font smoothing. Subclasses give other paddings by overriding the accessors; the
// drawing reads them only through the accessors.
class ZTButtonCellWithPaddingLocal : public ui::ButtonCell {
public:
    ZTButtonCellWithPaddingLocal() = default;

    virtual double imagePaddingLeft() const { return imagePaddingLeft_; }
    virtual void setImagePaddingLeft(double v) { imagePaddingLeft_ = v; }
    virtual double imagePaddingTop() const { return imagePaddingTop_; }
    virtual void setImagePaddingTop(double v) { imagePaddingTop_ = v; }
    virtual double textPaddingLeft() const { return textPaddingLeft_; }
    virtual void setTextPaddingLeft(double v) { textPaddingLeft_ = v; }
    virtual double textPaddingTop() const { return textPaddingTop_; }
    virtual void setTextPaddingTop(double v) { textPaddingTop_ = v; }

    void drawImage(ui::GraphicsContext& context, const ui::Image& image, const ui::Rect& frame,
                   ui::Button& button) override;
    // Answers the moved frame; without a drawing under way nothing is drawn.
    ui::Rect drawTitle(ui::GraphicsContext& context, const ui::AttributedString& title, const ui::Rect& frame,
                       ui::Button& button) override;

private:
    double imagePaddingLeft_ = 0;
    double imagePaddingTop_ = 0;
    double textPaddingLeft_ = 0;
    double textPaddingTop_ = 0;
};
