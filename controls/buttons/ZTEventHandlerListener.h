#pragma once

namespace ui {
class Event;
}

namespace controls {

// Receives the events of a ZTEventHandler before the application dispatches them.
class ZTEventHandlerListener {
public:
    virtual ~ZTEventHandlerListener() = default;
    // The event to dispatch (normally the same one), or nullptr to drop it.
    virtual const ui::Event* handleEvent(const ui::Event& event) = 0;
};

} // namespace controls
