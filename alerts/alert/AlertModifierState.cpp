/*
 * Reads the modifier keys from a replaceable source, or from ui::Event while that source is empty,
 * and masks either result to the device-independent bits.
 */
#include "alerts/alert/AlertModifierState.h"

#include "platform/ui/views/Event.h"

namespace alerts {

namespace {
AlertModifierState::Source& source()
{
    static AlertModifierState::Source s;
    return s;
}
} // namespace

unsigned AlertModifierState::current()
{
    if (const auto& s = source())
        return s() & ui::ModifierDeviceIndependentMask;
    return ui::Event::currentModifierFlags() & ui::ModifierDeviceIndependentMask;
}

void AlertModifierState::setSource(Source s)
{
    source() = std::move(s);
}

} // namespace alerts
