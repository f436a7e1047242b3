#include "controls/ZTEventHandlerImpl.h"

std::shared_ptr<ZTEventHandlerImpl> ZTEventHandlerImpl::make(ui::EventMask matchingEvents)
{
    return std::make_shared<ZTEventHandlerImpl>(matchingEvents);
}

ZTEventHandlerImpl::ZTEventHandlerImpl(ui::EventMask matchingEvents) : matchingEvents_(matchingEvents) {}

ZTEventHandlerImpl::~ZTEventHandlerImpl()
{
    deactivate();
}

void ZTEventHandlerImpl::activate()
{
    // A second monitor would lose the first one's token for good.
    if (eventMonitorHadler)
        return;
    // The handler never keeps this object alive: a forgotten handler must not keep swallowing the
    // application's clicks and keys. The flag tells the handler once this object is gone.
    ZTEventHandlerImpl* self = this;
    auto alive = std::make_shared<bool>(true);
    aliveFlag_ = alive;
    eventMonitorHadler = ui::EventMonitor::addLocalMonitor(
        matchingEvents_, [self, alive](const ui::Event& event) -> const ui::Event* {
            if (!*alive)
                return &event;
            auto listener = self->listener_.lock();
            if (!listener) {
                // Nobody decides any more: let events through and stop monitoring.
                self->deactivate();
                return &event;
            }
            return listener->handleEvent(event);
        });
    isActive_ = true;
}

void ZTEventHandlerImpl::deactivate()
{
    if (eventMonitorHadler) {
        if (auto alive = aliveFlag_.lock())
            *alive = false;
        ui::EventMonitor::removeMonitor(eventMonitorHadler);
        eventMonitorHadler.reset();
    }
    isActive_ = false;
}
