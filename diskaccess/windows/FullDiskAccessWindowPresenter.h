#pragma once

#include <functional>

namespace ui {
class Window;
}

namespace diskaccess {

// A grant-access window that its host shows the way it wants.
class FullDiskAccessWindowPresenter {
public:
    virtual ~FullDiskAccessWindowPresenter() = default;
    virtual void presentFor(ui::Window* parent, bool validate, std::function<void()> completion) = 0;
};

} // namespace diskaccess
