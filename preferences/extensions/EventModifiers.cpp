/*
 * Tests the event's modifier flags for the Command bit, whatever other modifiers are held.
 */
#include "preferences/extensions/EventModifiers.h"

#include "platform/ui/views/Event.h"

namespace preferences {

bool EventModifiers::isCommandModifierPresent(const ui::Event& event)
{
    return (event.modifierFlags() & ui::ModifierCommand) != 0;
}

} // namespace preferences
