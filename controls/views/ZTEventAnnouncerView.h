#pragma once

#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

#include "controls/views/ColoredView.h"
#include "controls/views/ZTEventAnnouncerViewDelegate.h"
#include "platform/core/ObserverToken.h"

namespace controls {

// A coloured view that turns mouse and window events into three states (pressed, hovered, in the
// key window) and announces every assignment of them to its delegate; a click released inside is
// announced as a selection.
class ZTEventAnnouncerView : public ColoredView {
    Q_OBJECT
public:
    explicit ZTEventAnnouncerView(const ui::Rect& frame = ui::Rect());
    ~ZTEventAnnouncerView() override;

    // Held weakly.
    void setDelegate(const std::shared_ptr<ZTEventAnnouncerViewDelegate>& delegate) { m_delegate = delegate; }
    std::shared_ptr<ZTEventAnnouncerViewDelegate> delegate() const { return m_delegate.lock(); }

    bool isPressed() const { return m_isPressed; }
    bool isInKeyWindow() const { return m_isInKeyWindow; }
    bool isHovered() const { return m_isHovered; }
    void setHovered(bool hovered);
    std::optional<ui::Cursor> hoveredCursor() const { return m_hoveredCursor; }
    void setHoveredCursor(std::optional<ui::Cursor> cursor) { m_hoveredCursor = std::move(cursor); }
    bool trackMouseMovedEvents() const { return m_trackMouseMovedEvents; }
    void setTrackMouseMovedEvents(bool on);

    // What a nib load ends with: tracking starts.
    void awakeFromNib();

    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseMoved(const ui::Event& event) override;
    void resetCursorRects() override;
    void updateTrackingAreas() override;
    void viewDidMoveToWindow() override;

protected:
    virtual void mouseReleased();
    virtual void windowDidResignKey();
    virtual void windowDidBecomeKey();
    void hideEvent(QHideEvent* event) override;

private:
    void setPressed(bool pressed);
    void setInKeyWindow(bool inKey);
    void installTrackingArea();
    void stopObservingWindow();
    template <typename F>
    void tell(F&& f)
    {
        if (auto d = m_delegate.lock())
            f(*d);
    }

    std::weak_ptr<ZTEventAnnouncerViewDelegate> m_delegate;
    bool m_isPressed = false;
    bool m_isInKeyWindow = false;
    bool m_isHovered = false;
    std::optional<ui::Cursor> m_hoveredCursor;
    bool m_trackMouseMovedEvents = false;
    std::shared_ptr<ui::TrackingArea> m_trackingArea;
    bool m_isTrackingEnable = false;
    std::vector<platform::ObserverToken> m_windowTokens;
    QTimer m_hoverRecheck;
};

} // namespace controls
