#pragma once

namespace ui {

// State of a button or menu item.
enum class ControlStateValue { Off = 0, On = 1, Mixed = -1 };

} // namespace ui
