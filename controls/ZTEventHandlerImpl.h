#pragma once

#include <memory>

#include "controls/ZTEventHandler.h"
#include "platform/ui/Event.h"
#include "platform/ui/EventMonitor.h"

// One local event monitor of the application for a fixed set of event types. The monitor holds
// this object weakly: an owner that lets go without deactivate() removes the monitor, and a
// listener that has gone lets every event through and removes the monitor.
class ZTEventHandlerImpl : public ZTEventHandler {
public:
    static std::shared_ptr<ZTEventHandlerImpl> make(ui::EventMask matchingEvents);
    explicit ZTEventHandlerImpl(ui::EventMask matchingEvents);
    ~ZTEventHandlerImpl() override;

    std::shared_ptr<ZTEventHandlerListener> listener() const override { return listener_.lock(); }
    void setListener(const std::shared_ptr<ZTEventHandlerListener>& listener) override { listener_ = listener; }
    bool isActive() const override { return isActive_; }
    // While already active, does nothing: one monitor at a time.
    void activate() override;
    void deactivate() override;

    ui::EventMask matchingEvents() const { return matchingEvents_; }

private:
    std::weak_ptr<ZTEventHandlerListener> listener_;
    std::shared_ptr<ui::EventMonitor::Token> eventMonitorHadler;
    std::weak_ptr<bool> aliveFlag_;
    bool isActive_ = false;
    const ui::EventMask matchingEvents_;
};
