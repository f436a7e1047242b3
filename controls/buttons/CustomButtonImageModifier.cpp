/*
 * Remembers which images a caller has set and copies just those onto a style: one set to none
 * clears the style's image, one left unset keeps it.
 */
#include "controls/buttons/CustomButtonImageModifier.h"

#include "controls/buttons/CustomButton.h"
#include "controls/buttons/CustomButtonStyle.h"

namespace controls {

void CustomButtonImageModifier::setImage(std::optional<ui::Image> image)
{
    m_image = std::move(image);
    m_imageWasChanged = true;
}

void CustomButtonImageModifier::setAlternateImage(std::optional<ui::Image> image)
{
    m_alternateImage = std::move(image);
    m_alternateImageWasChanged = true;
}

void CustomButtonImageModifier::apply(CustomButtonStyle& style) const
{
    if (m_imageWasChanged)
        style.setImage(m_image);
    if (m_alternateImageWasChanged)
        style.setAlternateImage(m_alternateImage);
}

void CustomButtonImageModifier::applyTo(CustomButton& button) const
{
    // The button calls apply() back with its own style.
    button.apply(*this);
}

} // namespace controls
