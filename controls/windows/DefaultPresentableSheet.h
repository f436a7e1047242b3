/*
 * Begins a SimplePresentableSheet on the parent and reports its end. The callback given to begin
 * passes the response to the completion handler and then tells the listeners, which lets
 * SheetsManager show the next sheet.
 */
#pragma once

#include <functional>
#include <memory>

#include "controls/windows/PresentableSheet.h"
#include "controls/windows/SimplePresentableSheet.h"

namespace controls {

// Begins an alert, panel or window as a sheet of the parent itself.
class DefaultPresentableSheet : public PresentableSheet, public std::enable_shared_from_this<DefaultPresentableSheet> {
public:
    DefaultPresentableSheet(
        std::shared_ptr<SimplePresentableSheet> presentationSheet, std::function<void(int response)> completionHandler)
        : m_completionHandler(std::move(completionHandler)), m_presentationSheet(std::move(presentationSheet))
    {
    }

    void present(ui::Window* parent) override
    {
        m_parentWindow = parent;
        std::weak_ptr<DefaultPresentableSheet> weak = weak_from_this();
        // The weak reference keeps the callback from prolonging this object's life; once it is
        // gone, the response is dropped.
        m_presentationSheet->begin(parent, [weak](int response) {
            auto self = weak.lock();
            if (!self)
                return;
            if (self->m_completionHandler)
                self->m_completionHandler(response);
            // Must come before the parent is cleared, because SheetsManager finds the queue
            // through parentWindow().
            self->notifyDidEnd();
            self->m_parentWindow = nullptr;
        });
    }
    void endWithoutPresenting() override
    {
        auto completion = std::move(m_completionHandler);
        m_completionHandler = nullptr;
        if (completion)
            completion(PresentableSheetCancelResponse);
    }

private:
    std::function<void(int)> m_completionHandler;
    std::shared_ptr<SimplePresentableSheet> m_presentationSheet;
};

} // namespace controls
