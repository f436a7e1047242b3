#pragma once

#include <functional>
#include <memory>

#include "controls/PresentableSheet.h"
#include "controls/SimplePresentableSheet.h"

// Begins an alert, panel or window as a sheet of the parent itself.
class DefaultPresentableSheet : public PresentableSheet, public std::enable_shared_from_this<DefaultPresentableSheet> {
public:
    DefaultPresentableSheet(std::shared_ptr<SimplePresentableSheet> presentationSheet,
                            std::function<void(int response)> completionHandler)
        : completionHandler_(std::move(completionHandler)), presentationSheet_(std::move(presentationSheet)) {}

    void present(ui::Window* parent) override
    {
        parentWindow_ = parent;
        std::weak_ptr<DefaultPresentableSheet> weak = weak_from_this();
        presentationSheet_->begin(parent, [weak](int response) {
            auto self = weak.lock();
            if (!self)
                return;
            if (self->completionHandler_)
                self->completionHandler_(response);
            self->notifyDidEnd();
            self->parentWindow_ = nullptr;
        });
    }
    void endWithoutPresenting() override
    {
        auto completion = std::move(completionHandler_);
        completionHandler_ = nullptr;
        if (completion)
            completion(PresentableSheetCancelResponse);
    }

private:
    std::function<void(int)> completionHandler_;
    std::shared_ptr<SimplePresentableSheet> presentationSheet_;
};
