/*
 * Adds panel behaviour to Window, mostly as flags kept here. Whether the panel floats is not
 * stored but read from the window level. Hiding on deactivation runs through a connection that
 * lasts as long as the panel.
 */
#pragma once

#include "platform/ui/app/Window.h"

namespace ui {

// A secondary window: it never becomes main, may float, and may hide while the application is
// inactive.
class Panel : public Window {
    Q_OBJECT
public:
    explicit Panel(const Rect& contentRect = Rect(0, 0, 320, 240),
        unsigned styleMask = WindowStyleMaskTitled | WindowStyleMaskClosable);
    ~Panel() override;

    // A level other than Normal counts as floating, even one set directly through setLevel().
    bool isFloatingPanel() const { return level() != WindowLevel::Normal; }
    void setFloatingPanel(bool floating) { setLevel(floating ? WindowLevel::Floating : WindowLevel::Normal); }
    bool becomesKeyOnlyIfNeeded() const { return m_keyOnlyIfNeeded; }
    void setBecomesKeyOnlyIfNeeded(bool on) { m_keyOnlyIfNeeded = on; }
    bool hidesOnDeactivate() const { return m_hidesOnDeactivate; }
    // Read at each application state change, so it may be switched at any time.
    void setHidesOnDeactivate(bool on) { m_hidesOnDeactivate = on; }
    bool worksWhenModal() const { return m_worksWhenModal; }
    void setWorksWhenModal(bool on) { m_worksWhenModal = on; }

    bool canBecomeMainWindow() const override { return false; }

private:
    bool m_keyOnlyIfNeeded = false;
    bool m_hidesOnDeactivate = false;
    bool m_worksWhenModal = false;
    QMetaObject::Connection m_stateConnection;
};

} // namespace ui
