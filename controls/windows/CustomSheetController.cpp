/*
 * Lays one window over another as a child window and later undoes it. beginSheetWithWindow covers
 * the parent's content, attaches and centres the child, and stores the whole undo as a closure in
 * m_closeEvent, which endSheet runs. In between, a resize of either window leads to
 * updatePosition, and a parent that becomes key hands key status on to the child.
 */
#include "controls/windows/CustomSheetController.h"

#include "controls/views/NotEventTransparentView.h"
#include "controls/views/ViewExtensions.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controls/VisualEffectView.h"

namespace controls {

// beginSheetWithWindow calls shared_from_this, which throws unless a shared_ptr owns the
// controller; creating it here meets that need.
std::shared_ptr<CustomSheetController> CustomSheetController::make(
    ui::Window* rootWindow, double verticalOffset, std::function<void()> completion)
{
    return std::make_shared<CustomSheetController>(rootWindow, verticalOffset, std::move(completion));
}

CustomSheetController::CustomSheetController(
    ui::Window* rootWindow, double verticalOffset, std::function<void()> completion)
    : m_rootWindow(rootWindow), m_completion(std::move(completion)), m_verticalOffset(verticalOffset)
{
}

CustomSheetController::~CustomSheetController() = default;

void CustomSheetController::beginSheetWithWindow(ui::Window* window)
{
    // m_sheet clears itself when its window is destroyed, but m_closeEvent stays set, so a new
    // sheet is refused until endSheet has run.
    if (m_closeEvent || m_sheet || !window || !m_rootWindow)
        return;
    m_sheet = window;
    QPointer<ui::View> cover;
    QPointer<ui::View> effect;
    if (ui::View* content = m_rootWindow->contentView()) {
        auto* blocker = new NotEventTransparentView();
        ViewExtensions::addToContainer(blocker, content);
        auto* blur = new ui::VisualEffectView();
        blur->setMaterial(ui::VisualEffectMaterial::UnderWindowBackground);
        blur->setBlendingMode(ui::VisualEffectBlendingMode::BehindWindow);
        blur->setState(ui::VisualEffectState::FollowsWindowActiveState);
        ViewExtensions::addToContainer(blur, content);
        cover = blocker;
        effect = blur;
    }
    m_rootWindow->addChildWindow(window, ui::WindowOrderingMode::Above);
    updatePosition();
    window->makeKeyWindow();

    auto& center = platform::NotificationCenter::defaultCenter();
    std::weak_ptr<CustomSheetController> weak = weak_from_this();
    auto onResize = [weak](const platform::Notification&) {
        if (auto self = weak.lock())
            self->updatePosition();
    };
    const platform::ObserverToken t1
        = center.addObserver(ui::WindowDidResizeNotification, m_rootWindow.data(), onResize);
    const platform::ObserverToken t2 = center.addObserver(
        ui::WindowDidBecomeKeyNotification, m_rootWindow.data(), [weak](const platform::Notification&) {
            if (auto self = weak.lock())
                self->parentWindowDidBecomeKey();
        });
    const platform::ObserverToken t3 = center.addObserver(ui::WindowDidResizeNotification, window, onResize);

    // Holds the controller until the tear-down has run.
    std::shared_ptr<CustomSheetController> self = shared_from_this();
    QPointer<ui::Window> shown(window);
    // Controller and closure own each other while the sheet is up, so the caller need not keep the
    // controller; endSheet breaks the cycle.
    m_closeEvent = [self, shown, cover, effect, t1, t2, t3] {
        auto& c = platform::NotificationCenter::defaultCenter();
        c.removeObserver(t1);
        c.removeObserver(t2);
        c.removeObserver(t3);
        if (self->m_rootWindow)
            self->m_rootWindow->makeKeyWindow();
        // Both views may have gone with the content view already; the QPointer is then null and
        // delete does nothing.
        delete cover.data();
        delete effect.data();
        // Runs while the child is still attached and open. It may destroy either window, hence the
        // fresh checks after it.
        if (auto completion = std::move(self->m_completion)) {
            self->m_completion = nullptr;
            completion();
        }
        if (self->m_rootWindow && shown)
            self->m_rootWindow->removeChildWindow(shown);
        if (shown)
            shown->close();
    };
}

void CustomSheetController::endSheet()
{
    if (!m_closeEvent)
        return;
    // Emptied before the call, so an endSheet from inside the completion returns at once instead
    // of tearing down twice.
    auto closeEvent = std::move(m_closeEvent);
    m_closeEvent = nullptr;
    m_sheet = nullptr;
    closeEvent();
}

void CustomSheetController::parentWindowDidBecomeKey()
{
    if (m_sheet)
        m_sheet->makeKeyWindow();
}

void CustomSheetController::updatePosition()
{
    if (!m_sheet || !m_rootWindow)
        return;
    const ui::Rect p = m_rootWindow->frame();
    const ui::Rect s = m_sheet->frame();
    // A parent at x 100 and 800 wide with a sheet 300 wide gives 100 + 250 = 350.
    const double x = p.x() + (p.width() - s.width()) * 0.5;
    double y = p.y() + (p.height() - s.height()) * 0.5 + m_verticalOffset;
    const double t = s.height() - m_sheet->contentRectForFrameRect(s).height();
    if (m_sheet->titlebarAppearsTransparent() && t > 0) {
        // Half the title bar upwards puts the content, not the whole frame, in the middle: with t
        // = 28 the sheet rises by 14.
        y += 0.5 * t;
        std::optional<ui::Screen> screen = m_sheet->screen();
        if (!screen)
            screen = m_rootWindow->screen();
        if (!screen)
            screen = ui::Screen::mainScreen();
        if (screen) {
            const ui::Rect v = screen->visibleFrame();
            if (y <= v.minY())
                y = v.minY();
            // The see-through title bar may pass the top edge at this step: maxY 1000, height 400
            // and t 28 allow y up to 628.
            if (y > v.maxY() - s.height() + t)
                y = v.maxY() - s.height() + t;
        }
    }
    ui::Point origin(x, y);
    // Wholly inside the screen that holds the parent, however near its edge the parent sits.
    if (const auto holder = m_rootWindow->screen())
        origin = holder->fittedInVisibleFrame(ui::Rect(origin, s.size)).origin;
    if (origin != s.origin)
        m_sheet->setFrameOrigin(origin);
}

} // namespace controls
