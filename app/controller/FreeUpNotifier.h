#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace app {

// Tells the user that memory was freed. Clicking the notice runs the handler given at creation.
class FreeUpNotifier {
public:
    virtual ~FreeUpNotifier() = default;
    virtual void notify(const QString& title, const QString& text) = 0;

    // Over the desktop's notification service; without one the notice is logged and dropped.
    static std::shared_ptr<FreeUpNotifier> system(std::function<void()> onClick);
};

} // namespace app
