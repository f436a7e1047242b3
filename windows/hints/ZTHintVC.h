#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/ObserverToken.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/drawing/Shadow.h"
#include "platform/ui/views/EventMonitor.h"
#include "windows/hints/ZTHintContentView.h"

namespace platform::dispatch {
class Queue;
}

namespace ui {
class Window;
}

namespace windows {

// Owns a hint's bubble, places it inside a window's content view so that the arrow's tip lies
// on a target point (moving, flipping, turning or centring it when it would cross an edge),
// follows the target when the window or the enclosing scroll view changes, and closes it.
class ZTHintVC : public QObject {
    Q_OBJECT
public:
    explicit ZTHintVC(platform::dispatch::Queue* queue = nullptr);
    ~ZTHintVC() override;

    ZTHintContentView* hintContentView() const { return m_view; }
    ui::View* contentContainerView() const { return m_container; }
    // The container's distances inside the bubble (one side carries the arrow).
    ui::EdgeInsets containerInsets() const { return m_containerInsets; }

    ui::View* relativeView() const { return m_relativeView; }
    void setRelativeView(ui::View* view) { m_relativeView = view; }
    bool trackWindowChanges = false;
    std::function<void()> actionOnClose;
    std::optional<ui::Shadow> shadow;
    ui::ScrollView* parentScrollView() const { return m_parentScrollView; }
    void setParentScrollView(ui::ScrollView* scrollView);
    ui::View* content() const { return m_content; }
    void setContent(ui::View* content);
    ui::EventMask hidingEvents
        = ui::eventMaskFor(ui::EventType::LeftMouseDown) | ui::eventMaskFor(ui::EventType::KeyDown);
    ui::Point prefferedTargetPoint;
    ZTHintArrowDirection prefferedArrowDirection = ZTHintArrowDirection::top;
    std::optional<double> animationDuration;
    bool isPlacingHint() const { return m_isPlacingHint; }
    bool isArrowMetricsSwapped() const { return m_isArrowMetricsSwapped; }
    void setArrowMetricsSwapped(bool on) { m_isArrowMetricsSwapped = on; }
    std::optional<ui::Rect> oldBounds() const { return m_oldBounds; }

    void place(ui::Window* window, ui::View* relativeView, ZTHintArrowDirection direction, bool addToWindow,
        ui::Point targetPoint, double preferredArrowShift, double xPadding, double yPadding);
    static std::vector<CollisionSide> collisions(const ui::Rect& bubble, const ui::Rect& container);

    void hide(bool animated);
    void closeHint();
    void applyArrowDirection(ZTHintArrowDirection direction);
    void swapArrowMetrics();

    // Observer entries.
    void onWindowGeometryChanged();
    void onScroll();
    void parentWindowDidResignKey() { closeHint(); }
    // The bubble's layout pass: a change of its bounds places it again on the next turn.
    void viewDidLayout();
    // A hiding event arrived: the hint closes 0.2 seconds later.
    void hidingEventSeen();

private:
    void positionStep(
        ZTHintArrowDirection d, ui::Point t, double shift, double px, double py, bool add, bool firstAttempt);
    void layoutBubble();
    void reanchor();
    void scheduleReplacement();
    void viewDidAppear();
    void viewDidDisappear();
    void observeWindow(ui::Window* window);
    void stopObservingWindow();
    void removeEventsMonitor();
    void removeFromSuperview();

    platform::dispatch::Queue& m_queue;
    QPointer<ZTHintContentView> m_view;
    QPointer<ui::View> m_container;
    QPointer<ui::View> m_placingIn;
    ui::EdgeInsets m_containerInsets;
    QPointer<ui::View> m_relativeView;
    QPointer<ui::Window> m_observedWindow;
    QPointer<ui::ScrollView> m_parentScrollView;
    QPointer<ui::View> m_content;
    ui::Size m_contentSize;
    std::shared_ptr<ui::EventMonitor::Token> m_eventsMonitor;
    std::vector<platform::ObserverToken> m_windowTokens;
    platform::ObserverToken m_resignKeyToken;
    QMetaObject::Connection m_scrollConnection;
    bool m_isPlacingHint = false;
    bool m_isArrowMetricsSwapped = false;
    std::optional<ui::Rect> m_oldBounds;
    bool m_isReplacementScheduled = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace windows
