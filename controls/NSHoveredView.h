#pragma once

#include <functional>
#include <memory>

#include "platform/core/ObserverToken.h"
#include "platform/ui/EventMonitor.h"
#include "platform/ui/View.h"

// Knows whether the pointer is over it while its window is key, and tells a closure each change.
// While hovered, a mouse-moved monitor re-checks the pointer, so leaving is seen even without an
// exit event.
class NSHoveredView : public ui::View {
    Q_OBJECT
public:
    enum class State { Normal, Hovered, Disabled };

    explicit NSHoveredView(const ui::Rect& frame = ui::Rect());
    ~NSHoveredView() override;

    std::function<void(bool)> onHoveredValueChanged;

    bool isHovered() const { return isHovered_; }
    bool resetHoverOnHiding() const { return resetHoverOnHiding_; }
    void setResetHoverOnHiding(bool on) { resetHoverOnHiding_ = on; }
    bool isTrackingEnable() const { return isTrackingEnable_; }
    void setTrackingEnable(bool on);
    void setHidden(bool hidden);
    bool hasEventsMonitor() const { return bool(eventsMonitor_); }

    void awakeFromNib();
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void viewDidMoveToWindow() override;
    void viewDidUnhide() override;
    void updateTrackingAreas() override;

protected:
    virtual void removeEventsMonitor();
    virtual void windowDidResignKey();
    void changeHovered(bool hovered);

private:
    bool reevaluated() const;
    void installTrackingArea();

    std::shared_ptr<ui::EventMonitor::Token> eventsMonitor_;
    bool isHovered_ = false;
    bool resetHoverOnHiding_ = false;
    std::shared_ptr<ui::TrackingArea> trackingArea_;
    bool isTrackingEnable_ = true;
    platform::ObserverToken resignToken_;
};
