#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace ui {

// What a control or menu item does when used: `action` runs with the sender. When a target was
// given, the action runs only while that target lives (targets are held weakly).
using Action = std::function<void(QObject* sender)>;

class TargetAction {
public:
    void setTarget(QObject* target)
    {
        m_target = target;
        m_hasTarget = target != nullptr;
    }
    QObject* target() const { return m_target.data(); }
    void setAction(Action action) { m_action = std::move(action); }
    const Action& action() const { return m_action; }
    bool hasAction() const { return bool(m_action); }

    // True when the action ran.
    bool send(QObject* sender) const
    {
        if (!m_action || (m_hasTarget && !m_target))
            return false;
        m_action(sender);
        return true;
    }

private:
    QPointer<QObject> m_target;
    bool m_hasTarget = false;
    Action m_action;
};

} // namespace ui
