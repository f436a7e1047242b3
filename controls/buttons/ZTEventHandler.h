#pragma once

#include <memory>

#include "controls/buttons/ZTEventHandlerListener.h"

namespace controls {

// A local event monitor that hands each matching event to a listener first.
class ZTEventHandler {
public:
    virtual ~ZTEventHandler() = default;
    virtual std::shared_ptr<ZTEventHandlerListener> listener() const = 0;
    // Held weakly.
    virtual void setListener(const std::shared_ptr<ZTEventHandlerListener>& listener) = 0;
    virtual bool isActive() const = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
};

} // namespace controls
