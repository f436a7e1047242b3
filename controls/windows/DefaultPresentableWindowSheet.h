/*
 * Begins a window as a sheet of the parent, runs the caller's completion when it ends and then
 * tells the listeners, so that the queue moves on.
 */
#pragma once

#include <functional>
#include <memory>

#include "controls/windows/PresentableSheet.h"

namespace controls {

// Begins a window as a sheet of the parent itself.
class DefaultPresentableWindowSheet : public PresentableSheet,
                                      public std::enable_shared_from_this<DefaultPresentableWindowSheet> {
public:
    DefaultPresentableWindowSheet(ui::Window* window, std::function<void()> completion)
        : m_completion(std::move(completion)), m_window(window)
    {
    }

    void present(ui::Window* parent) override
    {
        m_parentWindow = parent;
        std::weak_ptr<DefaultPresentableWindowSheet> weak = weak_from_this();
        if (parent && m_window)
            parent->beginSheet(m_window, [weak](int) {
                auto self = weak.lock();
                if (!self)
                    return;
                // Moved out and cleared first, so the completion runs at most once, whether the
                // sheet ends here or in endWithoutPresenting.
                if (auto completion = std::move(self->m_completion)) {
                    self->m_completion = nullptr;
                    completion();
                }
                // The listener looks up its queue by m_parentWindow, so the pointer is cleared
                // only afterwards.
                self->notifyDidEnd();
                self->m_parentWindow = nullptr;
            });
    }
    ui::Window* presentedWindow() const override { return m_window.data(); }
    void endWithoutPresenting() override
    {
        // This completion takes no response, so no cancel code is passed on.
        auto completion = std::move(m_completion);
        m_completion = nullptr;
        if (completion)
            completion();
    }

private:
    std::function<void()> m_completion;
    QPointer<ui::Window> m_window;
};

} // namespace controls
