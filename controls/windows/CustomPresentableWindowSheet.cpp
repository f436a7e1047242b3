/*
 * Shows a window over a parent through a CustomSheetController and ends it when that window posts
 * ZTShouldBeClosedNotification. The callback given to the controller runs the completion,
 * announces the end and then forgets the parent. The closures hold weak pointers, so neither the
 * controller's callback nor the observer keeps its target alive.
 */
#include "controls/windows/CustomPresentableWindowSheet.h"

#include "controls/windows/CustomSheetController.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/dispatch/Dispatch.h"

namespace controls {

CustomPresentableWindowSheet::CustomPresentableWindowSheet(
    ui::Window* window, double verticalOffset, std::function<void()> completion)
    : m_completion(std::move(completion)), m_window(window), m_verticalOffset(verticalOffset)
{
}

CustomPresentableWindowSheet::~CustomPresentableWindowSheet()
{
    if (m_closeToken.isValid())
        platform::NotificationCenter::defaultCenter().removeObserver(m_closeToken);
}

void CustomPresentableWindowSheet::endWithoutPresenting()
{
    auto completion = std::move(m_completion);
    // A moved-from function has no specified content, so it is cleared explicitly; a second call
    // then does nothing.
    m_completion = nullptr;
    if (completion)
        completion();
}

void CustomPresentableWindowSheet::present(ui::Window* parent)
{
    m_parentWindow = parent;
    std::weak_ptr<CustomPresentableWindowSheet> weak = weak_from_this();
    auto controller = CustomSheetController::make(parent, m_verticalOffset, [weak] {
        auto self = weak.lock();
        if (!self)
            return;
        // Called through a local copy, which stays valid even if the member is changed during the
        // call.
        if (auto completion = self->m_completion)
            completion();
        self->notifyDidEnd();
        self->m_parentWindow = nullptr;
    });
    m_controller = controller;
    std::weak_ptr<CustomSheetController> weakController = controller;
    // Presenting again replaces the earlier registration, so one token is enough for the
    // destructor to remove.
    if (m_closeToken.isValid())
        platform::NotificationCenter::defaultCenter().removeObserver(m_closeToken);
    m_closeToken = platform::NotificationCenter::defaultCenter().addObserver(
        ZTShouldBeClosedNotification, m_window.data(),
        [weakController](const platform::Notification&) {
            if (auto c = weakController.lock())
                c->endSheet();
        },
        &platform::dispatch::main());
    if (!m_window) {
        controller->endSheet();
        notifyDidEnd();
        return;
    }
    controller->beginSheetWithWindow(m_window);
}

} // namespace controls
