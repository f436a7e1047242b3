#pragma once

#include "platform/ui/controls/ButtonCell.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/drawing/Image.h"

namespace ui {

enum class ImageAlignment { Center, Top, TopLeft, TopRight, Left, Bottom, BottomLeft, BottomRight, Right };

// Shows an image, scaled as asked, tinted when it is a template and a tint is set.
class ImageView : public Control {
    Q_OBJECT
public:
    explicit ImageView(const Rect& frame = Rect());
    ~ImageView() override;

    static ImageView* imageViewWithImage(const Image& image);

    Image image() const { return m_image; }
    void setImage(const Image& image);
    ImageScaling imageScaling() const { return m_scaling; }
    void setImageScaling(ImageScaling scaling);
    ImageAlignment imageAlignment() const { return m_alignment; }
    void setImageAlignment(ImageAlignment alignment);
    std::optional<Color> contentTintColor() const { return m_tint; }
    void setContentTintColor(std::optional<Color> color);
    bool shouldSmooth() const { return m_smooth; }
    void setShouldSmooth(bool on)
    {
        m_smooth = on;
        setNeedsDisplay();
    }

    // Where the image is drawn within the bounds.
    Rect imageRect() const;
    Size intrinsicContentSize() const override;
    void drawRect(const Rect& dirtyRect) override;

    // An image is an element only when something names it.
    bool isAccessibilityElement() const override;
    AccessibilityRole accessibilityRole() const override;

private:
    Image m_image;
    ImageScaling m_scaling = ImageScaling::ProportionallyDown;
    ImageAlignment m_alignment = ImageAlignment::Center;
    std::optional<Color> m_tint;
    bool m_smooth = true;
};

} // namespace ui
