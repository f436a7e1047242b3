#include "controls/CustomPresentableWindowSheet.h"

#include "controls/CustomSheetController.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/dispatch/Dispatch.h"

CustomPresentableWindowSheet::CustomPresentableWindowSheet(ui::Window* window, double verticalOffset,
                                                           std::function<void()> completion)
    : completion_(std::move(completion)), window_(window), verticalOffset_(verticalOffset)
{
}

CustomPresentableWindowSheet::~CustomPresentableWindowSheet()
{
    if (closeToken_.isValid())
        platform::NotificationCenter::defaultCenter().removeObserver(closeToken_);
}

void CustomPresentableWindowSheet::endWithoutPresenting()
{
    auto completion = std::move(completion_);
    completion_ = nullptr;
    if (completion)
        completion();
}

void CustomPresentableWindowSheet::present(ui::Window* parent)
{
    parentWindow_ = parent;
    std::weak_ptr<CustomPresentableWindowSheet> weak = weak_from_this();
    auto controller = CustomSheetController::make(parent, verticalOffset_, [weak] {
        auto self = weak.lock();
        if (!self)
            return;
        if (auto completion = self->completion_)
            completion();
        self->notifyDidEnd();
        self->parentWindow_ = nullptr;
    });
    controller_ = controller;
    std::weak_ptr<CustomSheetController> weakController = controller;
    if (closeToken_.isValid())
        platform::NotificationCenter::defaultCenter().removeObserver(closeToken_);
    closeToken_ = platform::NotificationCenter::defaultCenter().addObserver(
        ZTShouldBeClosedNotification, window_.data(),
        [weakController](const platform::Notification&) {
            if (auto c = weakController.lock())
                c->endSheet();
        },
        &platform::dispatch::main());
    if (!window_) {
        controller->endSheet();
        notifyDidEnd();
        return;
    }
    controller->beginSheetWithWindow(window_);
}
