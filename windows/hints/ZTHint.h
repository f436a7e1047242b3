#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/views/Event.h"
#include "windows/hints/ZTHintVC.h"

namespace platform::dispatch {
class Queue;
}

namespace windows {

// A small speech bubble inside a window's content view whose arrow points at a spot of
// another view. It fades in, follows its target, and closes on its hiding events, when its
// window stops being key, when its target scrolls out of sight, or on request.
class ZTHint {
public:
    // The arrow sizes go to the bubble itself: arrowHeight() and arrowWidth() here read 0 until
    // they are assigned.
    ZTHint(double arrowHeight, double arrowWidth, ui::EventMask hidingEvents, ui::View* content,
        bool trackWindowChanges, platform::dispatch::Queue* queue = nullptr);
    ~ZTHint();

    ZTHintVC& vc() const { return *m_vc; }

    void setActionOnClose(std::function<void()> action);
    void setRectInset(const ui::EdgeInsets& inset);
    void setCornerRadius(double radius);
    void setBorderWidth(double width);
    void setFillColor(const ui::Color& color);
    void setStrokeColor(const ui::Color& color);
    void setShadow(std::optional<ui::Shadow> shadow);
    void setArrowCornerRadius(double radius);
    void setCustomCornersRadius(const ZTHintCornerRadii& radii);
    double arrowHeight() const { return m_arrowHeight; }
    // Also ends a quarter turn that a placement gave the arrow.
    void setArrowHeight(double height);
    double arrowWidth() const { return m_arrowWidth; }
    void setArrowWidth(double width);

    // Nothing without a window and a view, or when the hint already points into this view.
    // The placement runs after the delay, on the queue.
    void showHint(ui::Window* window, ui::View* relativeView, ZTHintArrowDirection direction, ui::Point targetPoint,
        double preferredArrowShift, double xPadding, double yPadding, double delay,
        std::optional<double> animationDuration);
    void hideHint();

private:
    std::unique_ptr<ZTHintVC> m_vc;
    platform::dispatch::Queue& m_queue;
    double m_arrowHeight = 0;
    double m_arrowWidth = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace windows
