#pragma once

namespace ui {
class Event;
}

namespace preferences {

class EventModifiers {
public:
    EventModifiers() = delete;
    // The Command modifier, which the layer maps to the Ctrl key.
    static bool isCommandModifierPresent(const ui::Event& event);
};

} // namespace preferences
