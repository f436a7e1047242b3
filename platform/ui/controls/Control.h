#pragma once

#include "platform/ui/controls/ControlState.h"
#include "platform/ui/controls/TargetAction.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/ParagraphStyle.h"
#include "platform/ui/views/View.h"

#include <QVariant>

namespace ui {

enum class ControlSize { Regular, Small, Mini, Large };

// A view that sends an action. It keeps an enabled flag of its own and leaves the QWidget
// enabled, since a disabled QWidget gets no mouse events at all; a disabled control ignores
// clicks and sends nothing. Call isEnabled/setEnabled through Control, not through QWidget.
class Control : public View {
    Q_OBJECT
public:
    explicit Control(const Rect& frame = Rect());
    ~Control() override;

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);

    QObject* target() const { return m_action.target(); }
    void setTarget(QObject* target) { m_action.setTarget(target); }
    void setAction(Action action) { m_action.setAction(std::move(action)); }
    bool hasAction() const { return m_action.hasAction(); }
    // Sends the action when enabled; true when it ran.
    virtual bool sendAction();

    ControlStateValue state() const { return m_state; }
    virtual void setState(ControlStateValue state);

    bool isContinuous() const { return m_continuous; }
    void setContinuous(bool on) { m_continuous = on; }
    bool isHighlighted() const { return m_highlighted; }
    virtual void highlight(bool on);

    Font font() const { return m_font; }
    virtual void setFont(const Font& font);
    TextAlignment alignment() const { return m_alignment; }
    virtual void setAlignment(TextAlignment alignment);
    ControlSize controlSize() const { return m_controlSize; }
    void setControlSize(ControlSize size) { m_controlSize = size; }

    // Values, as strings or numbers. The base keeps one value.
    virtual QString stringValue() const { return m_value.toString(); }
    virtual void setStringValue(const QString& value);
    virtual double doubleValue() const { return m_value.toDouble(); }
    virtual void setDoubleValue(double value);
    int intValue() const { return int(doubleValue()); }
    void setIntValue(int value) { setDoubleValue(value); }

    void sizeToFit();

Q_SIGNALS:
    void actionSent();

protected:
    QVariant m_value;

private:
    TargetAction m_action;
    bool m_enabled = true;
    bool m_continuous = false;
    bool m_highlighted = false;
    ControlStateValue m_state = ControlStateValue::Off;
    Font m_font = Font::systemFont(Font::systemFontSize());
    TextAlignment m_alignment = TextAlignment::Natural;
    ControlSize m_controlSize = ControlSize::Regular;
};

} // namespace ui
