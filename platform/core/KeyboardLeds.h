#pragma once

#include <QString>

namespace platform {

// Keyboard lock states from the kernel's LED class (world-readable, no display needed): Qt
// reports no Caps Lock modifier.
class KeyboardLeds {
public:
    // True when any keyboard's Caps Lock LED is lit ("<dev>::capslock/brightness" above 0).
    static bool isCapsLockOn(const QString& ledsRoot = QStringLiteral("/sys/class/leds"));
};

} // namespace platform
