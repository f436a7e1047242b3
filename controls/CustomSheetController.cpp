#include "controls/CustomSheetController.h"

#include "controls/NotEventTransparentView.h"
#include "controls/ViewExtensions.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/VisualEffectView.h"

std::shared_ptr<CustomSheetController> CustomSheetController::make(ui::Window* rootWindow, double verticalOffset,
                                                                   std::function<void()> completion)
{
    return std::make_shared<CustomSheetController>(rootWindow, verticalOffset, std::move(completion));
}

CustomSheetController::CustomSheetController(ui::Window* rootWindow, double verticalOffset,
                                             std::function<void()> completion)
    : rootWindow_(rootWindow), completion_(std::move(completion)), verticalOffset_(verticalOffset)
{
}

CustomSheetController::~CustomSheetController() = default;

void CustomSheetController::beginSheetWithWindow(ui::Window* window)
{
    if (closeEvent_ || sheet_ || !window || !rootWindow_)
        return;
    sheet_ = window;
    QPointer<ui::View> cover;
    QPointer<ui::View> effect;
    if (ui::View* content = rootWindow_->contentView()) {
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
    rootWindow_->addChildWindow(window, ui::WindowOrderingMode::Above);
    updatePosition();
    window->makeKeyWindow();

    auto& center = platform::NotificationCenter::defaultCenter();
    std::weak_ptr<CustomSheetController> weak = weak_from_this();
    auto onResize = [weak](const platform::Notification&) {
        if (auto self = weak.lock())
            self->updatePosition();
    };
    const platform::ObserverToken t1 = center.addObserver(ui::WindowDidResizeNotification, rootWindow_.data(), onResize);
    const platform::ObserverToken t2 =
        center.addObserver(ui::WindowDidBecomeKeyNotification, rootWindow_.data(), [weak](const platform::Notification&) {
            if (auto self = weak.lock())
                self->parentWindowDidBecomeKey();
        });
    const platform::ObserverToken t3 = center.addObserver(ui::WindowDidResizeNotification, window, onResize);

    // Holds the controller until the tear-down has run.
    std::shared_ptr<CustomSheetController> self = shared_from_this();
    QPointer<ui::Window> shown(window);
    closeEvent_ = [self, shown, cover, effect, t1, t2, t3] {
        auto& c = platform::NotificationCenter::defaultCenter();
        c.removeObserver(t1);
        c.removeObserver(t2);
        c.removeObserver(t3);
        if (self->rootWindow_)
            self->rootWindow_->makeKeyWindow();
        delete cover.data();
        delete effect.data();
        if (auto completion = std::move(self->completion_)) {
            self->completion_ = nullptr;
            completion();
        }
        if (self->rootWindow_ && shown)
            self->rootWindow_->removeChildWindow(shown);
        if (shown)
            shown->close();
    };
}

void CustomSheetController::endSheet()
{
    if (!closeEvent_)
        return;
    auto closeEvent = std::move(closeEvent_);
    closeEvent_ = nullptr;
    sheet_ = nullptr;
    closeEvent();
}

void CustomSheetController::parentWindowDidBecomeKey()
{
    if (sheet_)
        sheet_->makeKeyWindow();
}

void CustomSheetController::updatePosition()
{
    if (!sheet_ || !rootWindow_)
        return;
    const ui::Rect p = rootWindow_->frame();
    const ui::Rect s = sheet_->frame();
    const double x = p.x() + (p.width() - s.width()) * 0.5;
    double y = p.y() + (p.height() - s.height()) * 0.5 + verticalOffset_;
    const double t = s.height() - sheet_->contentRectForFrameRect(s).height();
    if (sheet_->titlebarAppearsTransparent() && t > 0) {
        y += 0.5 * t;
        std::optional<ui::Screen> screen = sheet_->screen();
        if (!screen)
            screen = rootWindow_->screen();
        if (!screen)
            screen = ui::Screen::mainScreen();
        if (screen) {
            const ui::Rect v = screen->visibleFrame();
            if (y <= v.minY())
                y = v.minY();
            if (y > v.maxY() - s.height() + t)
                y = v.maxY() - s.height() + t;
        }
    }
    if (ui::Point(x, y) != s.origin)
        sheet_->setFrameOrigin(ui::Point(x, y));
}
