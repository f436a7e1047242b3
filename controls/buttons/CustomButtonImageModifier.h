#pragma once

#include <optional>

#include "controls/buttons/CustomButtonStyleModifier.h"
#include "platform/ui/drawing/Image.h"

namespace controls {

class CustomButton;

// Changes only the images that were set on it (none included); set flags never clear.
class CustomButtonImageModifier : public CustomButtonStyleModifier {
public:
    CustomButtonImageModifier() = default;

    bool imageWasChanged() const { return m_imageWasChanged; }
    bool alternateImageWasChanged() const { return m_alternateImageWasChanged; }
    const std::optional<ui::Image>& image() const { return m_image; }
    void setImage(std::optional<ui::Image> image);
    const std::optional<ui::Image>& alternateImage() const { return m_alternateImage; }
    void setAlternateImage(std::optional<ui::Image> image);

    void apply(CustomButtonStyle& style) const override;
    // Applies, pushes and refreshes, as CustomButton::apply does.
    void applyTo(CustomButton& button) const;

private:
    bool m_imageWasChanged = false;
    bool m_alternateImageWasChanged = false;
    std::optional<ui::Image> m_image;
    std::optional<ui::Image> m_alternateImage;
};

} // namespace controls
