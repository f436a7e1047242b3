#include "controls/buttons/ZTEventHandlerImpl.h"

namespace controls {

std::shared_ptr<ZTEventHandlerImpl> ZTEventHandlerImpl::make(ui::EventMask matchingEvents)
{
    return std::make_shared<ZTEventHandlerImpl>(matchingEvents);
}

ZTEventHandlerImpl::ZTEventHandlerImpl(ui::EventMask matchingEvents) : m_matchingEvents(matchingEvents) {}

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
    m_aliveFlag = alive;
    eventMonitorHadler = ui::EventMonitor::addLocalMonitor(
        m_matchingEvents, [self, alive](const ui::Event& event) -> const ui::Event* {
            if (!*alive)
                return &event;
            auto listener = self->m_listener.lock();
            if (!listener) {
                // Nobody decides any more: let events through and stop monitoring.
                self->deactivate();
                return &event;
            }
            return listener->handleEvent(event);
        });
    m_isActive = true;
}

void ZTEventHandlerImpl::deactivate()
{
    if (eventMonitorHadler) {
        if (auto alive = m_aliveFlag.lock())
            *alive = false;
        ui::EventMonitor::removeMonitor(eventMonitorHadler);
        eventMonitorHadler.reset();
    }
    m_isActive = false;
}

} // namespace controls
