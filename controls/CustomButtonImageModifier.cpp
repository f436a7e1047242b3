/*
 * Records which images were set and hands only those to a style. The flag decides, not the value:
 * setting an empty image clears the style's image, while an unused setter leaves it alone.
 */
#include "controls/CustomButtonImageModifier.h"

#include "controls/CustomButton.h"
#include "controls/CustomButtonStyle.h"

void CustomButtonImageModifier::setImage(std::optional<ui::Image> image)
{
    image_ = std::move(image);
    imageWasChanged_ = true;
}

void CustomButtonImageModifier::setAlternateImage(std::optional<ui::Image> image)
{
    alternateImage_ = std::move(image);
    alternateImageWasChanged_ = true;
}

void CustomButtonImageModifier::apply(CustomButtonStyle& style) const
{
    if (imageWasChanged_)
        style.setImage(image_);
    if (alternateImageWasChanged_)
        style.setAlternateImage(alternateImage_);
}

void CustomButtonImageModifier::applyTo(CustomButton& button) const
{
    button.apply(*this);
}
