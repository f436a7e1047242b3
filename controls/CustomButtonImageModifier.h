#pragma once

#include <optional>

#include "controls/CustomButtonStyleModifier.h"
#include "platform/ui/Image.h"

class CustomButton;

// Changes only the images that were set on it (none included); set flags never clear.
class CustomButtonImageModifier : public CustomButtonStyleModifier {
public:
    CustomButtonImageModifier() = default;

    bool imageWasChanged() const { return imageWasChanged_; }
    bool alternateImageWasChanged() const { return alternateImageWasChanged_; }
    const std::optional<ui::Image>& image() const { return image_; }
    void setImage(std::optional<ui::Image> image);
    const std::optional<ui::Image>& alternateImage() const { return alternateImage_; }
    void setAlternateImage(std::optional<ui::Image> image);

    void apply(CustomButtonStyle& style) const override;
    // Applies, pushes and refreshes, as CustomButton::apply does.
    void applyTo(CustomButton& button) const;

private:
    bool imageWasChanged_ = false;
    bool alternateImageWasChanged_ = false;
    std::optional<ui::Image> image_;
    std::optional<ui::Image> alternateImage_;
};
