/*
 * Shows a sheet in two layers: a transparent overlay is put over the parent through a
 * CustomSheetController, and the real sheet is begun on that overlay. When the sheet ends, the
 * overlay is detached from the parent, and a moment later the controller is ended and the
 * completion handler gets the response.
 */
#include "controls/windows/CustomPresentableSheet.h"

#include "controls/windows/CustomSheetController.h"
#include "controls/windows/WindowSimplePresentableSheet.h"
#include "platform/core/dispatch/Dispatch.h"

namespace controls {

CustomPresentableSheet::CustomPresentableSheet(
    std::shared_ptr<SimplePresentableSheet> presentationSheet, std::function<void(int)> completionHandler)
    : m_tmpWindow(std::make_unique<TransparentWindowController>()),
      m_completionHandler(std::move(completionHandler)),
      m_presentationSheet(std::move(presentationSheet))
{
}

CustomPresentableSheet::~CustomPresentableSheet() = default;

ui::Window* CustomPresentableSheet::presentedWindow() const
{
    auto* w = dynamic_cast<WindowSimplePresentableSheet*>(m_presentationSheet.get());
    return w ? w->sheet() : nullptr;
}

void CustomPresentableSheet::finish(int response)
{
    // The handler runs before the end is announced, and the parent is cleared last, so both steps
    // still find it set.
    if (m_completionHandler)
        m_completionHandler(response);
    notifyDidEnd();
    m_parentWindow = nullptr;
}

void CustomPresentableSheet::endWithoutPresenting()
{
    // Moved out and cleared before the call, so the handler cannot run a second time through this
    // object.
    auto completion = std::move(m_completionHandler);
    m_completionHandler = nullptr;
    if (completion)
        completion(PresentableSheetCancelResponse);
}

void CustomPresentableSheet::present(ui::Window* parent)
{
    m_parentWindow = parent;
    ui::Window* overlay = m_tmpWindow->window();
    if (!overlay || !parent || !m_presentationSheet) {
        // Nothing can be shown: end it, so the sheets behind it in the queue are not stuck.
        qWarning("Sheet could not be shown: no transparent window");
        finish(PresentableSheetCancelResponse);
        return;
    }
    overlay->setContentSize(parent->frame().size);
    auto controller = CustomSheetController::make(parent, 0, nullptr);
    controller->beginSheetWithWindow(overlay);
    // Works only if a shared_ptr owns this object; otherwise the lock below fails and finish is
    // not reached.
    std::weak_ptr<CustomPresentableSheet> weak = weak_from_this();
    QPointer<ui::Window> weakParent(parent);
    QPointer<ui::Window> weakOverlay(overlay);
    // The closure holds the controller strongly and this object weakly, so the overlay's
    // controller is ended even if this object has gone by then.
    m_presentationSheet->begin(overlay, [weak, weakParent, weakOverlay, controller](int response) {
        if (weakParent && weakOverlay)
            weakParent->removeChildWindow(weakOverlay);
        platform::dispatch::main().after(0.1, [weak, controller, response] {
            controller->endSheet();
            if (auto self = weak.lock())
                self->finish(response);
        });
    });
}

} // namespace controls
