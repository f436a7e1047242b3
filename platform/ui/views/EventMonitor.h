#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

#include "platform/ui/views/Event.h"

namespace ui {

// Local monitors: handlers that see this application's input events before the views do. One
// application event filter looks only at window receivers, so each event is seen once.
class EventMonitor {
public:
    // Return the event to let it go on, or nullptr to consume it.
    using Handler = std::function<const Event*(const Event& event)>;

    class Token {
    public:
        virtual ~Token() = default;
    };

    // Removal: removeMonitor, or dropping the last copy of the token.
    static std::shared_ptr<Token> addLocalMonitor(EventMask mask, Handler handler);
    static void removeMonitor(const std::shared_ptr<Token>& token);
    static int monitorCount();
};

} // namespace ui
