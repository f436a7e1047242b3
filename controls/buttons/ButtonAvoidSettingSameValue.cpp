/*
 * Translates plain values into a ui::Button's state: a bool into on or off, and an int into a
 * state with two images looked up by name in one folder.
 */
#include "controls/buttons/ButtonAvoidSettingSameValue.h"

#include "platform/ui/controls/Button.h"

namespace controls {

bool ButtonAvoidSettingSameValue::checkBoxTicked(const ui::Button& button)
{
    return button.state() == ui::ControlStateValue::On;
}

void ButtonAvoidSettingSameValue::setCheckBoxTicked(ui::Button& button, bool ticked)
{
    const auto wanted = ticked ? ui::ControlStateValue::On : ui::ControlStateValue::Off;
    // A mixed button differs from both wanted values, so it is set either way.
    if (button.state() != wanted)
        button.setState(wanted);
}

void ButtonAvoidSettingSameValue::applyWithState(ui::Button& button, int state, const QString& onImage,
    const QString& offImage, const QString& mixedImage, const QString& imageFolder)
{
    auto image = [&](const QString& name) { return ui::Image::named(name, imageFolder); };
    switch (state) {
    case -1:
        // Only the picture tells this case from off: checkBoxTicked() answers false, and
        // setCheckBoxTicked() with false finds nothing to change and leaves the mixed image
        // showing.
        button.setState(ui::ControlStateValue::Off);
        button.setImage(image(mixedImage));
        button.setAlternateImage(image(onImage));
        break;
    case 0:
    case 1:
        button.setState(state == 1 ? ui::ControlStateValue::On : ui::ControlStateValue::Off);
        button.setImage(image(offImage));
        button.setAlternateImage(image(onImage));
        break;
    default:
        break;
    }
}

} // namespace controls
