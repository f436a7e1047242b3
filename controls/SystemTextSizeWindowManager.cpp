/*
 * Compares the window's height with the visible frame, on a timer and after resizes, and switches
 * the registered views between flexible and fixed. A poll first stores the visible frame size;
 * when that differs from the last one, the views go back to fixed and the minimum size is computed
 * anew. The height check that follows may then loosen the views again.
 */
#include "controls/SystemTextSizeWindowManager.h"

#include <algorithm>

#include "platform/core/NotificationCenter.h"

SystemTextSizeWindowManager::SystemTextSizeWindowManager(ui::Window* window, QObject* manager)
    : QObject(manager), window_(window)
{
    if (window) {
        // The minimum found here is the upper limit for every later one, so moving to a larger
        // screen can restore it but not exceed it.
        defaultMinimalSize_ = minimalWindowSize_ = window->minSize();
        resizeToken_ = platform::NotificationCenter::defaultCenter().addObserver(
            this, ui::WindowDidResizeNotification, window, [this](const platform::Notification&) { windowDidResize(); });
    }
    pollTimer_.setInterval(500);
    connect(&pollTimer_, &QTimer::timeout, this, &SystemTextSizeWindowManager::poll);
    pollTimer_.start();
}

SystemTextSizeWindowManager::~SystemTextSizeWindowManager()
{
    pollTimer_.stop();
    // The observer's callback captures this object, so it must be removed before the object is
    // gone.
    if (resizeToken_.isValid())
        platform::NotificationCenter::defaultCenter().removeObserver(resizeToken_);
}

void SystemTextSizeWindowManager::makeViewsFlexible()
{
    // Runs again at each poll while the window stays too tall, which also reaches views registered
    // since the last one.
    flexibleFlag_ = true;
    for (auto& v : viewFlexManagers_)
        v->makeFlexible();
}

void SystemTextSizeWindowManager::poll()
{
    if (!window_)
        return;
    const auto screen = window_->screen();
    if (!screen)
        return;
    // A debug size replaces the screen's own, though the window must still be on a screen to get
    // here.
    setVisibleFrameSize(debugVisibleFrameSize_.value_or(screen->visibleFrame().size));
    if (window_->frame().height() > visibleFrameSize_.height)
        makeViewsFlexible();
}

void SystemTextSizeWindowManager::windowDidResize()
{
    // Measures against the size stored by the last poll and can only loosen. The way back to fixed
    // leads through a changed visible frame size.
    if (window_ && window_->frame().height() > visibleFrameSize_.height)
        makeViewsFlexible();
}

void SystemTextSizeWindowManager::setVisibleFrameSize(ui::Size size)
{
    // Without this return each poll would switch the views to fixed and run the minimum size logic
    // again.
    if (size == visibleFrameSize_)
        return;
    visibleFrameSize_ = size;
    flexibleFlag_ = false;
    for (auto& v : viewFlexManagers_)
        v->makeFixed();
    const ui::Size previous = minimalWindowSize_;
    // Width and height are capped separately: a default minimum of 800 × 900 on a visible frame of
    // 1440 × 700 becomes 800 × 700.
    minimalWindowSize_ = ui::Size(std::min(size.width, defaultMinimalSize_.width), std::min(size.height, defaultMinimalSize_.height));
    applyMinimumSize(previous);
}

void SystemTextSizeWindowManager::applyMinimumSize(ui::Size previous)
{
    if (minimalWindowSize_ == previous || !window_)
        return;
    // Qt grows a window to a new minimum at once (downwards); judge by the frame before that.
    ui::Rect f = window_->frame();
    window_->setMinSize(minimalWindowSize_);
    ui::Window* parent = window_->sheetParent() ? window_->sheetParent() : window_->parentWindow();
    // Centred over the parent's content, in screen coordinates.
    std::optional<ui::Point> parentCentred;
    if (parent && parent->contentView()) {
        const ui::Rect c = parent->convertRectToScreen(parent->contentView()->frame());
        parentCentred = ui::Point(c.midX() - minimalWindowSize_.width / 2, c.midY() - minimalWindowSize_.height / 2);
    }
    // One side below the minimum is enough to set both: a frame of 1000 × 600 under a minimum of
    // 800 × 700 becomes 800 × 700.
    if (minimalWindowSize_.width > f.width() || minimalWindowSize_.height > f.height())
        window_->setFrame(ui::Rect(parentCentred.value_or(f.origin), minimalWindowSize_), true);
    f = window_->frame();
    if (f.width() > minimalWindowSize_.width || f.height() > minimalWindowSize_.height) {
        // A window still larger than the minimum shrinks to it, centred on its parent if there is
        // one, otherwise at the origin of the visible frame.
        ui::Point origin;
        if (parentCentred)
            origin = *parentCentred;
        else if (auto screen = window_->screen())
            origin = screen->visibleFrame().origin;
        window_->setFrame(ui::Rect(origin, minimalWindowSize_), true);
    }
}
