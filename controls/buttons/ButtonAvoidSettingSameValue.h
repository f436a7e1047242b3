#pragma once

#include <QString>

namespace ui {
class Button;
}

namespace controls {

// Button setters that leave an unchanged value alone, so no state change is sent for it.
class ButtonAvoidSettingSameValue {
public:
    ButtonAvoidSettingSameValue() = delete;

    // True exactly when the state is on; a mixed button reads false.
    static bool checkBoxTicked(const ui::Button& button);
    // Sets on or off, and only when the state differs from that value.
    static void setCheckBoxTicked(ui::Button& button, bool ticked);
    // −1: state off with the mixed image; 0: off; 1: on (both with the off image and the on image
    // as alternate). Any other state changes nothing. Names that find no image give none.
    static void applyWithState(ui::Button& button, int state, const QString& onImage, const QString& offImage,
        const QString& mixedImage, const QString& imageFolder);
};

} // namespace controls
