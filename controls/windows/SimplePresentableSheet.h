#pragma once

#include <functional>

namespace ui {
class Window;
}

namespace controls {

// Something that can begin itself as a sheet on a window: an alert, a panel or a window.
class SimplePresentableSheet {
public:
    virtual ~SimplePresentableSheet() = default;
    // completion receives the modal response.
    virtual void begin(ui::Window* window, std::function<void(int response)> completion) = 0;
};

} // namespace controls
