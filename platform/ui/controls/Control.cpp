/*
 * Holds the state shared by controls and asks for a redraw when what they show changes. sendAction
 * is the gate for actions: nothing is sent while the control is disabled.
 */
#include "platform/ui/controls/Control.h"

namespace ui {

Control::Control(const Rect& frame) : View(frame) {}

Control::~Control() = default;

void Control::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // A control disabled in mid-press must not go on looking pressed.
    if (!enabled)
        m_highlighted = false;
    setNeedsDisplay();
}

bool Control::sendAction()
{
    if (!m_enabled)
        return false;
    // actionSent is emitted only after the action has run, so its listeners see the action's
    // effects.
    if (!m_action.send(this))
        return false;
    Q_EMIT actionSent();
    return true;
}

void Control::setState(ControlStateValue state)
{
    m_state = state;
    setNeedsDisplay();
}

void Control::highlight(bool on)
{
    if (m_highlighted == on)
        return;
    m_highlighted = on;
    setNeedsDisplay();
}

void Control::setFont(const Font& font)
{
    m_font = font;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void Control::setAlignment(TextAlignment alignment)
{
    m_alignment = alignment;
    setNeedsDisplay();
}

void Control::setStringValue(const QString& value)
{
    m_value = value;
    setNeedsDisplay();
}

void Control::setDoubleValue(double value)
{
    // Replaces a string set earlier, as both setters write the same QVariant; stringValue() then
    // gives the number as text.
    m_value = value;
    setNeedsDisplay();
}

void Control::sizeToFit()
{
    const Size s = intrinsicContentSize();
    // A negative size means no natural size on that axis. With only a width known the current
    // height stays; with no width the frame is left alone.
    if (s.width >= 0 && s.height >= 0)
        setFrameSize(s);
    else if (s.width >= 0)
        setFrameSize(Size(s.width, frame().height()));
}

} // namespace ui
