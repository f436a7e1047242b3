#pragma once

#include <functional>
#include <optional>
#include <vector>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace ui {

class AccessibilityElement;
class View;

// The bridge between our accessibility elements and Qt's accessibility (AT-SPI on Linux): a
// QAccessible factory answers an interface for every ui::View, read from the view's accessibility
// getters; elements without a view get interfaces of their own. Notices go out as Qt
// accessibility events. Main thread only.
class Accessibility {
public:
    enum class Notification { LayoutChanged, FocusedElementChanged, ValueChanged };

    // Installs the factory (done by the first element created; calling again does nothing).
    static void installBridge();

    static void post(AccessibilityElement* element, Notification notification);
    // For any widget (a window): a view goes the element way, other widgets through Qt's own
    // interface for them.
    static void post(QWidget* widget, Notification notification);
    static void post(View* view, Notification notification);

    // The Qt interface of an element (a view's, or one made for a plain element).
    static QAccessibleInterface* interfaceFor(AccessibilityElement* element);
    // The element behind a Qt interface or object, if it is one of ours.
    static AccessibilityElement* elementFor(QAccessibleInterface* iface);
    static AccessibilityElement* elementFor(QObject* object);

    // The focused element of this application (the focused view), if any.
    static AccessibilityElement* focusedElement();
    // The element itself when it is an element, else its single unignored descendant, else none.
    static AccessibilityElement* unignoredDescendant(AccessibilityElement* element);
    // The nearest element at or above it that is an accessibility element.
    static AccessibilityElement* unignoredAncestor(AccessibilityElement* element);
    // The children as the screen reader walks them: custom children when set, else the natural
    // ones (a view's shown subviews, non-elements replaced by their own children).
    static std::vector<AccessibilityElement*> childrenOf(const AccessibilityElement* element);
    // The parent as the screen reader sees it (none at a window's top).
    static AccessibilityElement* parentOf(const AccessibilityElement* element);

    // Whether a screen reader runs: org.a11y.Status ScreenReaderEnabled on the session bus
    // (false without a bus), unless tests set an answer.
    static bool isScreenReaderRunning();
    static void setScreenReaderRunningOverride(std::optional<bool> running);

    // Observers of every posted notice. Qt passes events on only while an assistive technology
    // is connected (never on the offscreen platform), so tests watch here.
    struct Notice {
        Notification kind;
        AccessibilityElement* element; // none for a plain widget
        QObject* object; // the view or widget, none for a plain element
    };
    using NoticeObserver = std::function<void(const Notice&)>;
    static int addNoticeObserver(NoticeObserver observer);
    static void removeNoticeObserver(int id);

    // Called by elements as they go.
    static void elementDestroyed(AccessibilityElement* element);
};

} // namespace ui
