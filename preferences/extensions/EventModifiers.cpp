#include "preferences/extensions/EventModifiers.h"

#include "platform/ui/views/Event.h"

bool EventModifiers::isCommandModifierPresent(const ui::Event& event)
{
    return (event.modifierFlags() & ui::ModifierCommand) != 0;
}
