#pragma once

#include <QString>

#include <optional>

namespace alerts {

// One response button of an alert: its title, and the title it shows while every modifier key of
// its mask is held (ui::ModifierFlag bits; an empty mask means no alternate state).
struct ZTAlertButton {
    QString title;
    std::optional<QString> alternateTitle;
    unsigned keyEquivalentModifierMask = 0;

    // Whether the alternate title shows when these modifier keys are held.
    bool isAlternated(unsigned heldModifiers) const
    {
        return alternateTitle && keyEquivalentModifierMask != 0
            && (heldModifiers & keyEquivalentModifierMask) == keyEquivalentModifierMask;
    }
    QString titleFor(unsigned heldModifiers) const { return isAlternated(heldModifiers) ? *alternateTitle : title; }
};

} // namespace alerts
