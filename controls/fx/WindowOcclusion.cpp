/*
 * Answers whether a window can be seen and announces moments when that may have changed. A single
 * event filter watches each tracked window and its native QWindow, since expose events arrive at
 * the latter, and turns the relevant events into a notification. It doesn't compare old and new
 * visibility, so listeners should ask isVisible again on each notice.
 */
#include "controls/fx/WindowOcclusion.h"

#include <QEvent>
#include <QPointer>
#include <QWindow>

#include "platform/core/NotificationCenter.h"
#include "platform/ui/app/Window.h"

namespace controls {

namespace {

WindowOcclusion::Override& visibilityOverride()
{
    // A function-local static is built on first use, so it doesn't depend on the order of static
    // initialisation.
    static WindowOcclusion::Override answer;
    return answer;
}

// One filter for every tracked window and its native window.
class OcclusionFilter : public QObject {
public:
    static OcclusionFilter& shared()
    {
        // The filter is never deleted, so it outlives the windows that have it installed.
        static auto* filter = new OcclusionFilter;
        return *filter;
    }

    void track(ui::Window* window)
    {
        // The mark on the window prevents a second round of tracking for it.
        if (!window || window->property(kTracked).toBool())
            return;
        window->setProperty(kTracked, true);
        window->installEventFilter(this);
        attachNative(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
        case QEvent::Expose:
        case QEvent::WinIdChange: {
            ui::Window* window = qobject_cast<ui::Window*>(watched);
            // For an event of the native window, the owner property leads back to the ui::Window.
            if (!window)
                window = qobject_cast<ui::Window*>(watched->property(kOwner).value<QObject*>());
            if (window) {
                // The native window may not have existed when tracking began, or may be a new one,
                // so attaching is tried on each of these events.
                attachNative(window);
                WindowOcclusion::postChange(window);
            }
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr const char* kTracked = "_virelleOcclusionTracked";
    static constexpr const char* kOwner = "_virelleOcclusionOwner";

    void attachNative(ui::Window* window)
    {
        QWindow* native = window->windowHandle();
        if (!native || native->property(kOwner).isValid())
            return;
        native->setProperty(kOwner, QVariant::fromValue<QObject*>(window));
        native->installEventFilter(this);
    }
};

} // namespace

bool WindowOcclusion::isVisible(const ui::Window* window)
{
    if (!window)
        return false;
    // An unset override, or one that returns no answer, falls through to the real window state.
    if (visibilityOverride())
        if (auto answer = visibilityOverride()(window))
            return *answer;
    if (!window->isVisible() || window->isMinimized())
        return false;
    const QWindow* native = window->windowHandle();
    return native && native->isExposed();
}

void WindowOcclusion::track(ui::Window* window)
{
    OcclusionFilter::shared().track(window);
}

void WindowOcclusion::setVisibilityOverrideForTesting(Override visibility)
{
    visibilityOverride() = std::move(visibility);
}

void WindowOcclusion::postChange(ui::Window* window)
{
    platform::NotificationCenter::defaultCenter().post(ui::WindowDidChangeOcclusionStateNotification, window);
}

} // namespace controls
