#pragma once

#include <QString>

#include <cstdint>

namespace windows {

// A row's keyboard shortcut: the modifiers (platform flag bits of Caps Lock, Shift, Control,
// Option and Command) and the platform key code that must be pressed. keyChar is only shown.
struct ZTContextMenuShortcutConfig {
    std::uint64_t modifierFlags = 0;
    std::uint16_t keyCode = 0;
    QString keyChar;
};

} // namespace windows
