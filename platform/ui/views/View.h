#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/accessibility/AccessibilityElement.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/layout/LayoutAnchor.h"
#include "platform/ui/views/Cursor.h"
#include "platform/ui/views/Event.h"
#include "platform/ui/views/Geometry.h"
#include "platform/ui/views/TrackingArea.h"

namespace ui {

class Constraint;
class GraphicsContext;
class Layer;
class ViewAnimator;
class Window;

// A view over QWidget with the platform's geometry: the frame is in the superview's coordinates,
// y up unless the superview is flipped; bounds are the view's own coordinates. The Qt geometry
// is derived from the frame in one place and re-derived whenever the superview's height changes.
// A parent that is a plain QWidget counts as an unflipped superview of its size.
// Posted on platform::NotificationCenter::defaultCenter() with the view as object after its
// frame moved or changed size, by views that post frame-change notices.
inline const QString ViewFrameDidChangeNotification = QStringLiteral("NSViewFrameDidChangeNotification");

class View : public QWidget, public TrackingOwner, public AccessibilityElement {
    Q_OBJECT
public:
    enum AutoresizingMask : unsigned {
        NotSizable = 0,
        MinXMargin = 1,
        WidthSizable = 2,
        MaxXMargin = 4,
        MinYMargin = 8,
        HeightSizable = 16,
        MaxYMargin = 32,
    };
    enum class Ordering { Below, Above };
    static constexpr double NoIntrinsicMetric = -1.0;

    explicit View(const Rect& frame = Rect());
    ~View() override;

    // --- geometry ---
    Rect frame() const { return m_frame; }
    virtual void setFrame(const Rect& frame);
    void setFrameOrigin(Point origin);
    void setFrameSize(Size size);
    Rect bounds() const { return Rect(m_boundsOrigin, m_frame.size); }
    // Off by default: then frame changes post nothing.
    bool postsFrameChangedNotifications() const { return m_postsFrameChanged; }
    void setPostsFrameChangedNotifications(bool on) { m_postsFrameChanged = on; }
    void setBoundsOrigin(Point origin);
    virtual bool isFlipped() const { return false; }
    // The part of the bounds not clipped by the superviews.
    Rect visibleRect() const;

    unsigned autoresizingMask() const { return m_autoresizingMask; }
    void setAutoresizingMask(unsigned mask) { m_autoresizingMask = mask; }
    bool autoresizesSubviews() const { return m_autoresizesSubviews; }
    void setAutoresizesSubviews(bool on) { m_autoresizesSubviews = on; }
    // Called on each subview after this view's size changed (when autoresizesSubviews).
    virtual void resizeSubviewsWithOldSize(Size oldSize);
    // Applies the autoresizing mask against the superview's size change.
    virtual void resizeWithOldSuperviewSize(Size oldSuperviewSize);

    // --- hierarchy ---
    View* superview() const;
    std::vector<View*> subviews() const;
    // Moves the view from its old superview; it shows above its siblings.
    void addSubview(View* view);
    void addSubview(View* view, Ordering ordering, View* relativeTo);
    // The superview no longer owns the view: the caller does (it is hidden, without a parent).
    void removeFromSuperview();
    bool isDescendantOf(const View* view) const;
    // Embeds a plain Qt widget filling the given rect of this view (whose coordinates it
    // follows); the widget sits in a flipped host view that this view owns.
    View* embedWidget(QWidget* widget, const Rect& frame, unsigned autoresizingMask = WidthSizable | HeightSizable);

    QString identifier() const { return m_identifier; }
    void setIdentifier(const QString& identifier) { m_identifier = identifier; }
    virtual int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // --- window ---
    // The ui::Window of the top-level widget holding this view, or none.
    Window* window() const;
    QWidget* windowWidget() const;
    // The window layer links a top-level widget to its ui::Window (and back to none).
    static void registerWindow(QWidget* topLevel, Window* window);
    static void unregisterWindow(QWidget* topLevel);
    static Window* windowForWidget(const QWidget* widget);

    // --- visibility ---
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);
    // QWidget::hide()/show() reach the view's hidden state too, so both sides always agree.
    void setVisible(bool visible) override;
    bool isHiddenOrHasHiddenAncestor() const;
    double alphaValue() const { return m_alpha; }
    void setAlphaValue(double alpha);
    virtual bool isOpaque() const { return false; }

    // --- drawing ---
    bool needsDisplay() const { return m_needsDisplay; }
    void setNeedsDisplay(bool needs = true);
    virtual void setNeedsDisplayInRect(const Rect& rect);
    // Draws now (outside the normal pass).
    void display();
    // Draws the dirty part of the bounds with GraphicsContext::current() set up for this view.
    virtual void drawRect(const Rect& dirtyRect);
    // Renders this view and its subviews into an image of its bounds (scale: device pixels per point).
    QImage renderToImage(double scale = 1.0);

    // --- layout ---
    bool needsLayout() const { return m_needsLayout; }
    void setNeedsLayout(bool needs = true);
    // Runs pending layout passes here and below, top-down.
    void layoutSubtreeIfNeeded();
    // The layout pass: positions the subviews. The base runs the constraint engine's hook.
    virtual void layout();
    virtual Size intrinsicContentSize() const { return Size(NoIntrinsicMetric, NoIntrinsicMetric); }
    void invalidateIntrinsicContentSize();
    bool translatesAutoresizingMaskIntoConstraints() const { return m_translatesMask; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool on) { m_translatesMask = on; }
    // Anchors, installed constraints and per-axis priorities (defined in Constraint.cpp).
    LayoutAnchor leadingAnchor() const { return {const_cast<View*>(this), LayoutAttribute::Leading}; }
    LayoutAnchor trailingAnchor() const { return {const_cast<View*>(this), LayoutAttribute::Trailing}; }
    LayoutAnchor leftAnchor() const { return {const_cast<View*>(this), LayoutAttribute::Left}; }
    LayoutAnchor rightAnchor() const { return {const_cast<View*>(this), LayoutAttribute::Right}; }
    LayoutAnchor topAnchor() const { return {const_cast<View*>(this), LayoutAttribute::Top}; }
    LayoutAnchor bottomAnchor() const { return {const_cast<View*>(this), LayoutAttribute::Bottom}; }
    LayoutAnchor widthAnchor() const { return {const_cast<View*>(this), LayoutAttribute::Width}; }
    LayoutAnchor heightAnchor() const { return {const_cast<View*>(this), LayoutAttribute::Height}; }
    LayoutAnchor centerXAnchor() const { return {const_cast<View*>(this), LayoutAttribute::CenterX}; }
    LayoutAnchor centerYAnchor() const { return {const_cast<View*>(this), LayoutAttribute::CenterY}; }
    LayoutAnchor firstBaselineAnchor() const { return {const_cast<View*>(this), LayoutAttribute::FirstBaseline}; }
    LayoutAnchor lastBaselineAnchor() const { return {const_cast<View*>(this), LayoutAttribute::LastBaseline}; }
    const std::vector<std::shared_ptr<Constraint>>& constraints() const { return m_constraints; }
    void addConstraint(const std::shared_ptr<Constraint>& constraint);
    void addConstraints(const std::vector<std::shared_ptr<Constraint>>& constraints);
    void removeConstraint(const std::shared_ptr<Constraint>& constraint);
    void removeConstraints(const std::vector<std::shared_ptr<Constraint>>& constraints);
    double contentHuggingPriority(LayoutOrientation o) const { return m_hugging[int(o)]; }
    void setContentHuggingPriority(double priority, LayoutOrientation o);
    double contentCompressionResistancePriority(LayoutOrientation o) const { return m_compression[int(o)]; }
    void setContentCompressionResistancePriority(double priority, LayoutOrientation o);
    // Frame and alpha changes moved over the current animation context (ViewAnimator.cpp).
    ViewAnimator animator();
    QSize sizeHint() const override;

    // --- layers (the layer tree hooks in here) ---
    bool wantsLayer() const { return m_wantsLayer; }
    virtual void setWantsLayer(bool wants);
    virtual Layer* layer() const { return m_layer.get(); }
    // Makes the view host this layer as its backing layer (LayerHosting.cpp).
    void setLayer(std::shared_ptr<Layer> layer);
    std::shared_ptr<Layer> layerPointer() const { return m_layer; }

    // --- accessibility: getters of AccessibilityElement; the frame defaults to the view's ---
    Rect accessibilityFrame() const override;
    // Focused is holding the keyboard focus; being made focused gives it to a view that takes it.
    bool isAccessibilityFocused() const override { return hasFocus(); }
    void setAccessibilityFocused(bool focused) override;

    // --- appearance ---
    std::optional<Appearance> appearance() const { return m_appearance; }
    void setAppearance(std::optional<Appearance> appearance);
    Appearance effectiveAppearance() const;
    // Called by the appearance monitor on every view when the application's appearance changes.
    void effectiveAppearanceChanged();

    // --- lifecycle overrides ---
    virtual void viewWillMoveToWindow(Window* newWindow) {}
    virtual void viewDidMoveToWindow() {}
    virtual void viewWillMoveToSuperview(View* newSuperview) {}
    virtual void viewDidMoveToSuperview() {}
    virtual void viewDidChangeEffectiveAppearance() {}
    virtual void viewDidHide() {}
    virtual void viewDidUnhide() {}
    // The device pixels per point of the view's window changed (another screen, a new scale).
    virtual void viewDidChangeBackingProperties() {}
    // Device pixels per point where the view shows (1 without a window).
    double backingScaleFactor() const;

    // --- hit testing and conversion ---
    // point is in the superview's coordinates; the deepest visible view containing it (half-open).
    virtual View* hitTest(Point point);
    // from/to none: the window's coordinates (y up from the window's bottom edge).
    Point convertPointFromView(Point point, const View* view) const;
    Point convertPointToView(Point point, const View* view) const;
    Rect convertRectFromView(const Rect& rect, const View* view) const;
    Rect convertRectToView(const Rect& rect, const View* view) const;
    // y-up screen coordinates.
    Point convertPointToScreen(Point point) const;
    Point convertPointFromScreen(Point point) const;
    Rect convertRectToScreen(const Rect& rect) const;
    // Between this view's coordinates and its widget's top-left coordinates.
    QPointF toQtLocal(Point point) const;
    Point fromQtLocal(const QPointF& point) const;
    QRectF toQtLocal(const Rect& rect) const;
    Rect fromQtLocal(const QRectF& rect) const;

    // The pointer now, in this view's coordinates.
    Point mouseLocationInView() const;
    // Whether the pointer is over the visible part of this (shown) view.
    bool isMouseOverView() const;

    // --- tracking areas and cursor rectangles ---
    void addTrackingArea(std::shared_ptr<TrackingArea> area);
    void removeTrackingArea(const std::shared_ptr<TrackingArea>& area);
    const std::vector<std::shared_ptr<TrackingArea>>& trackingAreas() const { return m_trackingAreas; }
    // Called when geometry or visibility changed: rebuild areas that depend on the bounds.
    virtual void updateTrackingAreas() {}
    virtual void resetCursorRects() {}
    void addCursorRect(const Rect& rect, const Cursor& cursor);
    void discardCursorRects();
    void invalidateCursorRects();

    // --- events: the base passes each on to the superview (next responder) ---
    virtual void mouseDown(const Event& event);
    virtual void mouseUp(const Event& event);
    virtual void mouseDragged(const Event& event);
    virtual void rightMouseDown(const Event& event);
    virtual void rightMouseUp(const Event& event);
    virtual void rightMouseDragged(const Event& event);
    virtual void otherMouseDown(const Event& event);
    virtual void otherMouseUp(const Event& event);
    virtual void otherMouseDragged(const Event& event);
    void mouseMoved(const Event& event) override;
    void mouseEntered(const Event& event) override {}
    void mouseExited(const Event& event) override {}
    virtual void scrollWheel(const Event& event);
    virtual void keyDown(const Event& event);
    virtual void keyUp(const Event& event);
    virtual void flagsChanged(const Event& event);
    // Whether the view takes the keyboard focus. By default the views the user operates do, as
    // the platform's controls do with full keyboard access: enabled accessibility elements whose
    // role is a button, check box, radio button, pop-up, disclosure triangle, slider, link or table.
    virtual bool acceptsFirstResponder() const;
    virtual bool acceptsFirstMouse(const Event* event) const { return false; }
    virtual bool mouseDownCanMoveWindow() const { return !isOpaque(); }
    // Whether moves with no button reach mouseMoved without a tracking area asking for them.
    bool acceptsMouseMovedEvents() const { return m_acceptsMouseMoved; }
    void setAcceptsMouseMovedEvents(bool on);

    // --- keyboard focus ---
    enum class FocusRingType { Default, None };
    // Where Tab may stop now: accepts the focus, shown, not faded out, with a size.
    bool canBecomeKeyView() const;
    FocusRingType focusRingType() const { return m_focusRingType; }
    void setFocusRingType(FocusRingType type) { m_focusRingType = type; }
    // What the focus ring goes around, in the view's coordinates (the shown part of the bounds).
    virtual Rect focusRingMaskBounds() const { return visibleRect(); }
    // The corner radius of the control's shape, which the ring follows.
    virtual double focusRingCornerRadius() const { return 4; }

protected:
    // The keys the focused view answers for the user, when its own keyDown lets them pass:
    // Space and Return press it (when its role can be pressed); arrows move between the stops
    // of the toolbar or tab list it sits in and press the one reached. True when handled.
    bool performKeyboardAccessKey(const Event& event);

    // The paint entry point: drawRect, then the layer tree when there is one.
    virtual void paintView(GraphicsContext& context, const Rect& dirtyRect);
    // After layout(): where the constraint engine places the subviews.
    virtual void layoutHook(); // LayoutEngine.cpp
    // Marks the Qt event being handled as not handled, so it goes on to the parent widget.
    void passEventToNextResponder();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct CursorRect {
        Rect rect;
        Cursor cursor;
    };

    Size superviewSize() const;
    void applyQtGeometry();
    void syncSubviewGeometry();
    void frameSizeChanged(Size oldSize);
    void parentChanged();
    void notifyWillMoveToWindow(Window* newWindow);
    void checkWindowChange();
    void scheduleLayout();
    void updateTracking(std::optional<Point> pointer, const QEvent* cause);
    void updateCursorForPoint(Point p);
    void refreshMouseTracking();
    double effectiveAlpha() const;
    void dispatchMouse(QMouseEvent* event, bool press);
    // Hands the event to the handler for its type, with qtEvent as the one being handled.
    void deliver(QEvent* qtEvent, const Event& event);
    void checkBackingScale();

    Rect m_frame;
    Point m_boundsOrigin;
    QRect m_appliedGeometry;
    bool m_applyingGeometry = false;
    unsigned m_autoresizingMask = NotSizable;
    bool m_autoresizesSubviews = true;
    bool m_hidden = false;
    double m_alpha = 1.0;
    double m_lastBackingScale = 0;
    bool m_needsDisplay = false;
    bool m_needsLayout = false;
    bool m_layoutScheduled = false;
    bool m_translatesMask = true;
    bool m_wantsLayer = false;
    bool m_acceptsMouseMoved = false;
    bool m_postsFrameChanged = false;
    FocusRingType m_focusRingType = FocusRingType::Default;
    void postFrameChanged();
    bool m_cursorRectsValid = false;
    int m_tag = -1;
    QString m_identifier;
    std::optional<Appearance> m_appearance;
    std::vector<std::shared_ptr<TrackingArea>> m_trackingAreas;
    std::vector<CursorRect> m_cursorRects;
    // Layer hosting (LayerHosting.cpp).
    void syncLayerGeometry();
    bool paintLayerTree(GraphicsContext& context, const Rect& dirtyRect);

    std::vector<std::shared_ptr<Constraint>> m_constraints;
    double m_hugging[2] = {250, 250};
    double m_compression[2] = {750, 750};
    std::shared_ptr<Layer> m_layer;
    QPointer<QWidget> m_plainParent;
    QPointer<QWidget> m_lastTopLevel;
    QEvent* m_currentQtEvent = nullptr;
};

} // namespace ui
