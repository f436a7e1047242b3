#pragma once

#include <memory>

#include "controls/buttons/ZTEventHandler.h"
#include "platform/ui/views/Event.h"
#include "platform/ui/views/EventMonitor.h"

namespace controls {

// One local event monitor of the application for a fixed set of event types. The monitor holds
// this object weakly: an owner that lets go without deactivate() removes the monitor, and a
// listener that has gone lets every event through and removes the monitor.
class ZTEventHandlerImpl : public ZTEventHandler {
public:
    static std::shared_ptr<ZTEventHandlerImpl> make(ui::EventMask matchingEvents);
    explicit ZTEventHandlerImpl(ui::EventMask matchingEvents);
    ~ZTEventHandlerImpl() override;

    std::shared_ptr<ZTEventHandlerListener> listener() const override { return m_listener.lock(); }
    void setListener(const std::shared_ptr<ZTEventHandlerListener>& listener) override { m_listener = listener; }
    bool isActive() const override { return m_isActive; }
    // While already active, does nothing: one monitor at a time.
    void activate() override;
    void deactivate() override;

    ui::EventMask matchingEvents() const { return m_matchingEvents; }

private:
    std::weak_ptr<ZTEventHandlerListener> m_listener;
    std::shared_ptr<ui::EventMonitor::Token> eventMonitorHadler;
    std::weak_ptr<bool> m_aliveFlag;
    bool m_isActive = false;
    const ui::EventMask m_matchingEvents;
};

} // namespace controls
