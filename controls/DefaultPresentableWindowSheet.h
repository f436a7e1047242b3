#pragma once

#include <functional>
#include <memory>

#include "controls/PresentableSheet.h"

// Begins a window as a sheet of the parent itself.
class DefaultPresentableWindowSheet : public PresentableSheet,
                                      public std::enable_shared_from_this<DefaultPresentableWindowSheet> {
public:
    DefaultPresentableWindowSheet(ui::Window* window, std::function<void()> completion)
        : completion_(std::move(completion)), window_(window) {}

    void present(ui::Window* parent) override
    {
        parentWindow_ = parent;
        std::weak_ptr<DefaultPresentableWindowSheet> weak = weak_from_this();
        if (parent && window_)
            parent->beginSheet(window_, [weak](int) {
                auto self = weak.lock();
                if (!self)
                    return;
                if (auto completion = std::move(self->completion_)) {
                    self->completion_ = nullptr;
                    completion();
                }
                self->notifyDidEnd();
                self->parentWindow_ = nullptr;
            });
    }
    ui::Window* presentedWindow() const override { return window_.data(); }
    void endWithoutPresenting() override
    {
        auto completion = std::move(completion_);
        completion_ = nullptr;
        if (completion)
            completion();
    }

private:
    std::function<void()> completion_;
    QPointer<ui::Window> window_;
};
