#pragma once

#include <QVariantMap>

#include <memory>

#include "platform/ui/views/Geometry.h"

namespace ui {

class Event;
class View;

// Receives the events of tracking areas it owns. ui::View is one.
class TrackingOwner {
public:
    TrackingOwner() = default;
    TrackingOwner(const TrackingOwner&) : TrackingOwner() {}
    TrackingOwner& operator=(const TrackingOwner&) { return *this; }
    virtual ~TrackingOwner() = default;
    virtual void mouseEntered(const Event& event) = 0;
    virtual void mouseExited(const Event& event) = 0;
    virtual void mouseMoved(const Event& event) = 0;
    virtual void cursorUpdate(const Event& event) {}

private:
    friend class TrackingArea;
    // Lets areas notice an owner that is gone.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

// A region of a view that reports the pointer entering, leaving and moving. Options carry the
// platform's bit values.
class TrackingArea {
public:
    enum Option : unsigned {
        MouseEnteredAndExited = 0x01,
        MouseMoved = 0x02,
        CursorUpdate = 0x04,
        ActiveWhenFirstResponder = 0x10,
        ActiveInKeyWindow = 0x20,
        ActiveInActiveApp = 0x40,
        ActiveAlways = 0x80,
        AssumeInside = 0x100,
        InVisibleRect = 0x200,
        EnabledDuringMouseDrag = 0x400,
    };

    // owner none: the view the area is added to. The owner is not kept alive by the area; once
    // it is destroyed the area reports nothing.
    TrackingArea(const Rect& rect, unsigned options, TrackingOwner* owner = nullptr, QVariantMap userInfo = {});

    Rect rect() const { return m_rect; }
    unsigned options() const { return m_options; }
    // The owner, or none when it was destroyed (or the area's view owns it).
    TrackingOwner* owner() const { return m_ownerAlive.expired() ? nullptr : m_owner; }
    const QVariantMap& userInfo() const { return m_userInfo; }
    // Whether the pointer was inside at the last check.
    bool isInside() const { return m_inside; }

private:
    friend class View;
    Rect m_rect;
    unsigned m_options;
    TrackingOwner* m_owner;
    std::weak_ptr<int> m_ownerAlive;
    QVariantMap m_userInfo;
    bool m_inside = false;
};

} // namespace ui
