#include "controls/CustomPresentableSheet.h"

#include "controls/CustomSheetController.h"
#include "controls/WindowSimplePresentableSheet.h"
#include "platform/core/dispatch/Dispatch.h"

CustomPresentableSheet::CustomPresentableSheet(std::shared_ptr<SimplePresentableSheet> presentationSheet,
                                               std::function<void(int)> completionHandler)
    : tmpWindow_(std::make_unique<TransparentWindowController>()),
      completionHandler_(std::move(completionHandler)),
      presentationSheet_(std::move(presentationSheet))
{
}

CustomPresentableSheet::~CustomPresentableSheet() = default;

ui::Window* CustomPresentableSheet::presentedWindow() const
{
    auto* w = dynamic_cast<WindowSimplePresentableSheet*>(presentationSheet_.get());
    return w ? w->sheet() : nullptr;
}

void CustomPresentableSheet::finish(int response)
{
    if (completionHandler_)
        completionHandler_(response);
    notifyDidEnd();
    parentWindow_ = nullptr;
}

void CustomPresentableSheet::endWithoutPresenting()
{
    auto completion = std::move(completionHandler_);
    completionHandler_ = nullptr;
    if (completion)
        completion(PresentableSheetCancelResponse);
}

void CustomPresentableSheet::present(ui::Window* parent)
{
    parentWindow_ = parent;
    ui::Window* overlay = tmpWindow_->window();
    if (!overlay || !parent || !presentationSheet_) {
        // Nothing can be shown: end it, so the sheets behind it in the queue are not stuck.
        qWarning("Sheet could not be shown: no transparent window");
        finish(PresentableSheetCancelResponse);
        return;
    }
    overlay->setContentSize(parent->frame().size);
    auto controller = CustomSheetController::make(parent, 0, nullptr);
    controller->beginSheetWithWindow(overlay);
    std::weak_ptr<CustomPresentableSheet> weak = weak_from_this();
    QPointer<ui::Window> weakParent(parent);
    QPointer<ui::Window> weakOverlay(overlay);
    presentationSheet_->begin(overlay, [weak, weakParent, weakOverlay, controller](int response) {
        if (weakParent && weakOverlay)
            weakParent->removeChildWindow(weakOverlay);
        platform::dispatch::main().after(0.1, [weak, controller, response] {
            controller->endSheet();
            if (auto self = weak.lock())
                self->finish(response);
        });
    });
}
