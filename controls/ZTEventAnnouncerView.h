#pragma once

#include <QPointer>

#include <memory>
#include <optional>

#include "controls/ColoredView.h"
#include "controls/ZTEventAnnouncerViewDelegate.h"
#include "platform/core/ObserverToken.h"

// A coloured view that turns mouse and window events into three states (pressed, hovered, in the
// key window) and announces every assignment of them to its delegate; a click released inside is
// announced as a selection.
class ZTEventAnnouncerView : public ColoredView {
    Q_OBJECT
public:
    explicit ZTEventAnnouncerView(const ui::Rect& frame = ui::Rect());
    ~ZTEventAnnouncerView() override;

    // Held weakly.
    void setDelegate(const std::shared_ptr<ZTEventAnnouncerViewDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<ZTEventAnnouncerViewDelegate> delegate() const { return delegate_.lock(); }

    bool isPressed() const { return isPressed_; }
    bool isInKeyWindow() const { return isInKeyWindow_; }
    bool isHovered() const { return isHovered_; }
    void setHovered(bool hovered);
    std::optional<ui::Cursor> hoveredCursor() const { return hoveredCursor_; }
    void setHoveredCursor(std::optional<ui::Cursor> cursor) { hoveredCursor_ = std::move(cursor); }
    bool trackMouseMovedEvents() const { return trackMouseMovedEvents_; }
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
    template <typename F> void tell(F&& f)
    {
        if (auto d = delegate_.lock())
            f(*d);
    }

    std::weak_ptr<ZTEventAnnouncerViewDelegate> delegate_;
    bool isPressed_ = false;
    bool isInKeyWindow_ = false;
    bool isHovered_ = false;
    std::optional<ui::Cursor> hoveredCursor_;
    bool trackMouseMovedEvents_ = false;
    std::shared_ptr<ui::TrackingArea> trackingArea_;
    bool isTrackingEnable_ = false;
    std::vector<platform::ObserverToken> windowTokens_;
};
