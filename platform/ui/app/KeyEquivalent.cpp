/*
 * Turns a character and a modifier mask into Qt's key and modifiers, to build a key sequence or to
 * test a key event. Both go through the same two helpers, so the sequence and the accepted key
 * agree. Only the first character of the key string counts; an empty string gives an empty
 * sequence and matches nothing.
 */
#include "platform/ui/app/KeyEquivalent.h"

#include <QKeyEvent>

namespace ui {

namespace {

int qtKeyFor(QChar c)
{
    switch (c.unicode()) {
    case '\r':
    case '\n':
        return Qt::Key_Return;
    case 0x1b:
        return Qt::Key_Escape;
    case '\t':
        return Qt::Key_Tab;
    case 0x08:
    case 0x7f:
        return Qt::Key_Backspace;
    case ' ':
        return Qt::Key_Space;
    default:
        break;
    }
    // Qt's letter codes follow upper-case ASCII, so 'q' gives Key_A + 16, which is Key_Q.
    if (c.isLetter())
        return Qt::Key_A + (c.toUpper().unicode() - 'A');
    return c.toUpper().unicode();
}

Qt::KeyboardModifiers qtModifiers(unsigned m, QChar c)
{
    Qt::KeyboardModifiers out;
    if (m & ModifierCommand)
        out |= Qt::ControlModifier;
    if (m & ModifierOption)
        out |= Qt::AltModifier;
    if (m & ModifierControl)
        out |= Qt::MetaModifier;
    // An upper-case "Q" with Command becomes Ctrl+Shift+Q.
    if ((m & ModifierShift) || (c.isLetter() && c.isUpper()))
        out |= Qt::ShiftModifier;
    return out;
}

} // namespace

QKeySequence KeyEquivalent::toKeySequence() const
{
    if (key.isEmpty())
        return {};
    const QChar c = key.at(0);
    return QKeySequence(QKeyCombination(qtModifiers(modifiers, c), Qt::Key(qtKeyFor(c))));
}

bool KeyEquivalent::matches(const QKeyEvent* event) const
{
    if (key.isEmpty() || !event)
        return false;
    const QChar c = key.at(0);
    // The mask drops the keypad flag, so keypad Enter, folded into Return below, can match "\r".
    const Qt::KeyboardModifiers relevant = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const Qt::KeyboardModifiers mods = event->modifiers() & relevant;
    int k = event->key();
    if (k == Qt::Key_Enter)
        k = Qt::Key_Return;
    if (k != qtKeyFor(c))
        return false;
    const Qt::KeyboardModifiers wanted = qtModifiers(modifiers, c);
    if (mods == wanted)
        return true;
    // Punctuation typed with Shift ("?" on most layouts) carries Shift without asking for it.
    return !c.isLetter() && !(wanted & Qt::ShiftModifier) && mods == (wanted | Qt::ShiftModifier)
        && event->text() == QString(c);
}

} // namespace ui
