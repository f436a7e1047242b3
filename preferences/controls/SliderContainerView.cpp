/*
 * Extends hit testing so that a point outside the container can still reach a slider nested at any
 * depth in it.
 */
#include "preferences/controls/SliderContainerView.h"

#include "platform/ui/controls/Slider.h"

#include <functional>

namespace preferences {

ui::View* SliderContainerView::hitTest(ui::Point point)
{
    if (ui::View* hit = View::hitTest(point))
        return hit;
    ui::View* parent = superview();
    if (!parent)
        return nullptr;
    // Window coordinates serve as the common base, as each slider's hitTest() expects its own
    // superview's coordinates.
    const ui::Point inWindow = parent->convertPointToView(point, nullptr);
    ui::View* answer = nullptr;
    std::function<void(ui::View*)> walk = [&](ui::View* view) {
        for (ui::View* sub : view->subviews()) {
            if (auto* slider = qobject_cast<ui::Slider*>(sub)) {
                ui::View* holder = slider->superview();
                const ui::Point p = holder ? holder->convertPointFromView(inWindow, nullptr) : inWindow;
                // The walk does not stop at a hit, so the last matching slider wins.
                if (ui::View* hit = slider->hitTest(p))
                    answer = hit;
                continue;
            }
            walk(sub);
        }
    };
    walk(this);
    return answer;
}

} // namespace preferences
