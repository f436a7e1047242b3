/*
 * Each setter reads the control's current value first and calls the control's own setter only when
 * the two differ. No state is kept here, so a value set on the control from elsewhere is noticed
 * on the next call.
 */
#include "preferences/extensions/AvoidSettingSameValue.h"

#include "platform/ui/app/StatusItemButton.h"
#include "platform/ui/controls/Button.h"

namespace preferences {

void AvoidSettingSameValue::setAttributedTitle(ui::Button& button, const ui::AttributedString& title)
{
    if (button.attributedTitle().string() != title.string())
        button.setAttributedTitle(title);
}

void AvoidSettingSameValue::setAttributedAlternateTitle(ui::Button& button, const ui::AttributedString& title)
{
    if (button.attributedAlternateTitle().string() != title.string())
        button.setAttributedAlternateTitle(title);
}

void AvoidSettingSameValue::setTitle(ui::StatusItemButton& item, const QString& title)
{
    if (item.title() != title)
        item.setTitle(title);
}

void AvoidSettingSameValue::setImage(ui::StatusItemButton& item, const ui::Image& image)
{
    const ui::Image current = item.image();
    // Pixels are compared last, so the conversion to QImage is reached only when validity and name
    // already match.
    if (current.isValid() == image.isValid() && current.name() == image.name()
        && current.toQImage() == image.toQImage())
        return;
    item.setImage(image);
}

} // namespace preferences
