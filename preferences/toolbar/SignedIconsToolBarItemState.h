#pragma once

namespace preferences {

// The five flags an item of the icon-over-title toolbar is drawn by.
struct SignedIconsToolBarItemState {
    bool isSelected = false;
    bool isInKeyWindow = false;
    bool isHovered = false;
    bool isPressed = false;
    bool isDisabled = false;

    friend bool operator==(const SignedIconsToolBarItemState&, const SignedIconsToolBarItemState&) = default;
};

} // namespace preferences
