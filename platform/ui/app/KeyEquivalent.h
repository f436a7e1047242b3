#pragma once

#include "platform/ui/views/Event.h"

#include <QKeySequence>
#include <QString>

class QKeyEvent;

namespace ui {

// A key equivalent: one character ("q", ",", "\r", "\x1b") with a mask of ui::ModifierFlag bits
// (Command is Ctrl, Option is Alt, Control is Meta). An upper-case letter implies Shift.
struct KeyEquivalent {
    QString key;
    unsigned modifiers = ModifierCommand;

    bool isEmpty() const { return key.isEmpty(); }
    QKeySequence toKeySequence() const;
    bool matches(const QKeyEvent* event) const;
};

} // namespace ui
