#pragma once

#include <QString>

#include "alerts/alert/AlertModifierState.h"

namespace alerts_test {

// Holds the modifier keys the alert sees for the life of the guard.
class HeldModifiers {
public:
    explicit HeldModifiers(unsigned& flags) : m_flags(flags)
    {
        AlertModifierState::setSource([this] { return m_flags; });
    }
    ~HeldModifiers() { AlertModifierState::setSource(nullptr); }

private:
    unsigned& m_flags;
};

// build/test-output/<name>.png; the folder is made when missing.
QString outputImagePath(const QString& name);

} // namespace alerts_test
