#pragma once

#include <functional>
#include <memory>

#include "platform/core/ObserverToken.h"
#include "platform/ui/views/EventMonitor.h"
#include "platform/ui/views/View.h"

namespace controls {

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

    bool isHovered() const { return m_isHovered; }
    bool resetHoverOnHiding() const { return m_resetHoverOnHiding; }
    void setResetHoverOnHiding(bool on) { m_resetHoverOnHiding = on; }
    bool isTrackingEnable() const { return m_isTrackingEnable; }
    void setTrackingEnable(bool on);
    void setHidden(bool hidden);
    bool hasEventsMonitor() const { return bool(m_eventsMonitor); }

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

    std::shared_ptr<ui::EventMonitor::Token> m_eventsMonitor;
    bool m_isHovered = false;
    bool m_resetHoverOnHiding = false;
    std::shared_ptr<ui::TrackingArea> m_trackingArea;
    bool m_isTrackingEnable = true;
    platform::ObserverToken m_resignToken;
};

} // namespace controls
