/*
 * Forwards a press or release to the base view only while the pointer lies in the ignore area;
 * otherwise the event ends here. Both handlers test the pointer's position at that moment, not the
 * position carried by the event.
 */
#include "windows/views/ZTClicksBlockingView.h"

namespace windows {

namespace {
std::function<ui::Point()>& mouseLocationProvider()
{
    // One provider shared by all instances; while it is empty, the system pointer is used.
    static std::function<ui::Point()> provider;
    return provider;
}
} // namespace

ZTClicksBlockingView::ZTClicksBlockingView(const ui::Rect& frame) : View(frame) {}

void ZTClicksBlockingView::setMouseLocationProviderForTesting(std::function<ui::Point()> provider)
{
    mouseLocationProvider() = std::move(provider);
}

bool ZTClicksBlockingView::passesClicksNow() const
{
    const ui::Point p = mouseLocationProvider() ? mouseLocationProvider()() : ui::Event::mouseLocation();
    return m_ignoreArea.containsPoint(p);
}

void ZTClicksBlockingView::mouseDown(const ui::Event& event)
{
    if (passesClicksNow())
        View::mouseDown(event);
}

void ZTClicksBlockingView::mouseUp(const ui::Event& event)
{
    if (passesClicksNow())
        View::mouseUp(event);
}

} // namespace windows
