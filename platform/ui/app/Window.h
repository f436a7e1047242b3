#pragma once

#include "platform/ui/app/Screen.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/Geometry.h"
#include "platform/ui/views/View.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QKeyEvent;

#include <functional>
#include <optional>
#include <vector>

namespace ui {

class WindowController;
class WindowDelegate;

enum WindowStyleMask : unsigned {
    WindowStyleMaskBorderless = 0,
    WindowStyleMaskTitled = 1 << 0,
    WindowStyleMaskClosable = 1 << 1,
    WindowStyleMaskMiniaturizable = 1 << 2,
    WindowStyleMaskResizable = 1 << 3,
    WindowStyleMaskUtilityWindow = 1 << 4,
    WindowStyleMaskNonactivatingPanel = 1 << 7,
    WindowStyleMaskFullScreen = 1 << 14,
    WindowStyleMaskFullSizeContentView = 1 << 15,
};

enum class WindowLevel : int { Normal = 0, Floating = 3, ModalPanel = 8, StatusBar = 25, PopUpMenu = 101 };
enum class WindowOrderingMode { Below = -1, Out = 0, Above = 1 };
// What the desktop is told the window is, beyond what style and level say.
enum class WindowRole {
    Automatic, // by the activation policy: an accessory application's windows are tool windows
    Document, // a normal window, in the task list and the window switcher whatever the policy
    Attached, // a popup that hangs off the status item: out of the task list and the pager
    Tooltip, // a hint by the pointer: the window manager never manages or focuses it
};

// Notice names, posted on platform::NotificationCenter::defaultCenter() with the window as object.
inline const QString WindowDidBecomeKeyNotification = QStringLiteral("NSWindowDidBecomeKeyNotification");
inline const QString WindowDidResignKeyNotification = QStringLiteral("NSWindowDidResignKeyNotification");
inline const QString WindowDidBecomeMainNotification = QStringLiteral("NSWindowDidBecomeMainNotification");
inline const QString WindowDidResignMainNotification = QStringLiteral("NSWindowDidResignMainNotification");
inline const QString WindowWillCloseNotification = QStringLiteral("NSWindowWillCloseNotification");
inline const QString WindowDidResizeNotification = QStringLiteral("NSWindowDidResizeNotification");
inline const QString WindowDidMoveNotification = QStringLiteral("NSWindowDidMoveNotification");
inline const QString WindowDidChangeOcclusionStateNotification
    = QStringLiteral("NSWindowDidChangeOcclusionStateNotification");

// A top-level window. Its frame is in global screen coordinates with y up; its content view
// fills it. Borderless windows are frameless; floating and higher levels stay on top; sheets are
// window-modal children placed at the parent's top edge.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(const Rect& contentRect = Rect(0, 0, 480, 360),
        unsigned styleMask
        = WindowStyleMaskTitled | WindowStyleMaskClosable | WindowStyleMaskMiniaturizable | WindowStyleMaskResizable);
    ~Window() override;

    // --- look -----------------------------------------------------------------------------
    unsigned styleMask() const { return m_styleMask; }
    void setStyleMask(unsigned mask);
    WindowLevel level() const { return m_level; }
    void setLevel(WindowLevel level);
    QString title() const { return windowTitle(); }
    void setTitle(const QString& title) { setWindowTitle(title); }
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    Color backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const Color& color);
    bool hasShadow() const { return m_hasShadow; }
    void setHasShadow(bool on);
    double alphaValue() const { return windowOpacity(); }
    void setAlphaValue(double alpha) { setWindowOpacity(alpha); }
    bool isMovableByWindowBackground() const { return m_movableByBackground; }
    void setMovableByWindowBackground(bool on) { m_movableByBackground = on; }
    // Takes the window's outline again from what its views draw now (the shadow follows it;
    // without a compositor the outline is the window's shape).
    void invalidateShadow();
    bool ignoresMouseEvents() const { return m_ignoresMouse; }
    void setIgnoresMouseEvents(bool on);
    bool titlebarAppearsTransparent() const { return m_transparentTitlebar; }
    void setTitlebarAppearsTransparent(bool on) { m_transparentTitlebar = on; }

    virtual bool canBecomeKeyWindow() const;
    virtual bool canBecomeMainWindow() const;

    // Re-derives the Qt window flags from style, level and the activation policy; a visible
    // window is shown again in place.
    void updateWindowFlags();
    // Extra Qt flags (a transient popover is a popup).
    void setExtraWindowFlags(Qt::WindowFlags flags);
    WindowRole windowRole() const { return m_role; }
    void setWindowRole(WindowRole role);

    // --- geometry (global, y up) ------------------------------------------------------------
    Rect frame() const;
    void setFrame(const Rect& frame, bool display = true, bool animate = false);
    // Every move by origin or top-left corner goes through here.
    virtual void setFrameOrigin(Point origin);
    void setFrameTopLeftPoint(Point topLeft);
    void setContentSize(Size size);
    Rect contentRectForFrameRect(const Rect& frame) const;
    Rect frameRectForContentRect(const Rect& content) const;
    Size minSize() const { return m_minSize; }
    void setMinSize(Size size);
    Size maxSize() const { return m_maxSize; }
    void setMaxSize(Size size);
    // Centred horizontally, a little above the middle of the screen's visible frame.
    void center();
    std::optional<Screen> screen() const;
    double backingScaleFactor() const;

    Point convertPointToScreen(Point point) const;
    Point convertPointFromScreen(Point point) const;
    Rect convertRectToScreen(const Rect& rect) const;
    Rect convertRectFromScreen(const Rect& rect) const;
    // The pointer in the window's coordinates (y up from the bottom edge).
    Point mouseLocationOutsideOfEventStream() const;

    // --- content ----------------------------------------------------------------------------
    View* contentView() const { return m_contentView; }
    // Takes ownership; the previous content view is deleted.
    void setContentView(View* view);
    bool makeFirstResponder(QWidget* responder);
    // Clicks the first usable button of the window whose key equivalent matches.
    bool performKeyEquivalent(const QKeyEvent* event);
    QWidget* firstResponder() const;
    // Tab and Shift+Tab: the focus moves to the next or previous stop of the window's key view
    // loop (KeyViewLoop), wrapping at the ends. False when the window has no stop.
    bool selectNextKeyView();
    bool selectPreviousKeyView();
    // Escape that nothing in the window took: the window's close control closes it (its close
    // button, else the close of a closable window); a window without one ignores it.
    virtual bool cancelOperation();
    // Presses the window's close button (the button whose subrole says so), else closes a
    // closable window as its close button would. False when the window has no close control.
    bool performCloseControl();
    // Ctrl+W closes the key window through its close control, as the close command does.
    virtual bool closesOnCloseKey() const { return true; }

    WindowDelegate* delegate() const { return m_delegate; }
    void setDelegate(WindowDelegate* delegate) { m_delegate = delegate; } // not owned
    WindowController* windowController() const { return m_controller; }
    void setWindowController(WindowController* controller) { m_controller = controller; }

    // --- ordering and key state -------------------------------------------------------------
    void orderFront();
    void orderFrontRegardless();
    void orderBack();
    void orderOut();
    void makeKeyWindow();
    void makeKeyAndOrderFront();
    void makeMainWindow();
    bool isKeyWindow() const;
    bool isMainWindow() const;
    bool isMiniaturized() const { return isMinimized(); }
    void miniaturize() { showMinimized(); }
    void deminiaturize() { showNormal(); }
    void zoom();
    void toggleFullScreen();

    // Closes without asking the delegate: will-close notice, then hidden.
    void close();
    // A window hidden for a while gives back its native window and the pixels kept for it, which
    // it makes again at the next show; for a window that is hidden most of the session.
    void setReleasesNativeWindowWhenHidden(bool release) { m_releasesWhenHidden = release; }
    bool releasesNativeWindowWhenHidden() const { return m_releasesWhenHidden; }
    // Closes as the close button does: asks the delegate first.
    void performClose();
    bool isClosing() const { return m_closing; }

    // --- child windows and sheets ----------------------------------------------------------
    void addChildWindow(Window* child, WindowOrderingMode ordering = WindowOrderingMode::Above);
    void removeChildWindow(Window* child);
    std::vector<Window*> childWindows() const;
    Window* parentWindow() const { return m_parentWindow; }

    // The sheet shows as a window-modal child at this window's top edge; the completion gets
    // the response given to endSheet. A sheet begun while another is attached waits its turn.
    void beginSheet(Window* sheet, std::function<void(int response)> completion = {});
    void endSheet(Window* sheet, int response = -1000);
    Window* attachedSheet() const;
    Window* sheetParent() const { return m_sheetParent; }
    bool isSheet() const { return m_sheetParent != nullptr; }
    std::vector<Window*> sheets() const;

Q_SIGNALS:
    void didBecomeKey();
    void didResignKey();
    void willClose();
    void didResize();
    void didMove();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Keys that reach the window unhandled: Escape and Ctrl+W (see above).
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct PendingSheet {
        QPointer<Window> sheet;
        std::function<void(int)> completion;
    };
    void layoutContentView();
    void placeSheet(Window* sheet);
    void presentSheet(Window* sheet);
    void keyStateChanged(bool key);
    void passKeyOn();
    QMargins frameMargins() const;
    void ensureNativeHandle();
    void releaseNativeWindow();
    // Asks the desktop to leave the window out of the task list and the pager (X11).
    void keepOutOfTaskList();
    // Without a compositor see-through pixels come out black: a window that is not opaque is
    // then drawn opaque and cut to what it draws, plus the area of the sheet attached to it.
    void updateShapeWithoutCompositing();

    unsigned m_styleMask;
    WindowLevel m_level = WindowLevel::Normal;
    bool m_opaque = true;
    bool m_shaped = false; // drawn opaque and cut to its outline (no compositor)
    Color m_backgroundColor = Color::windowBackgroundColor();
    bool m_hasShadow = true;
    bool m_movableByBackground = false;
    // A press on the background that moves the window: where it grabbed, from the top-left.
    std::optional<QPoint> m_dragGrab;
    bool m_ignoresMouse = false;
    bool m_transparentTitlebar = false;
    bool m_closing = false;
    bool m_wasKey = false;
    bool m_releasesWhenHidden = false;
    Qt::WindowFlags m_extraFlags;
    WindowRole m_role = WindowRole::Automatic;
    QPoint m_lastPos;
    bool m_havePos = false;
    Size m_minSize;
    Size m_maxSize{1e6, 1e6};
    View* m_contentView = nullptr;
    WindowDelegate* m_delegate = nullptr;
    WindowController* m_controller = nullptr;
    QPointer<Window> m_parentWindow;
    std::vector<QPointer<Window>> m_children;
    QPointer<Window> m_sheetParent;
    QPointer<Window> m_attachedSheet;
    std::function<void(int)> m_sheetCompletion;
    std::vector<PendingSheet> m_pendingSheets;
};

} // namespace ui
