/*
 * Joins the element tree to Qt's accessibility in both directions: elements to Qt interfaces, and
 * interfaces back to elements. Views get their interfaces through the installed factory, while
 * elements without a view are registered by hand and remembered by id until they are destroyed. A
 * posted notice goes first to the observers and then to Qt. The tree queries leave out views that
 * are not accessibility elements, and they test that an element is live before they touch it. The
 * tables are function-local statics without locks, so the calls belong on one thread.
 */
#include "platform/ui/accessibility/Accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <map>

#include "platform/ui/accessibility/AccessibilityApplicationInterface.h"
#include "platform/ui/accessibility/AccessibilityElement.h"
#include "platform/ui/accessibility/AccessibilityElementInterface.h"
#include "platform/ui/accessibility/AccessibilityStatusWatcher.h"
#include "platform/ui/accessibility/AccessibilityViewInterface.h"
#include "platform/ui/accessibility/AccessibilityWindowInterface.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/views/View.h"

namespace ui {

namespace {

// Holds ids rather than pointers because Qt owns the registered interfaces: an id Qt no longer
// knows looks up as null, where a kept pointer would dangle.
std::map<AccessibilityElement*, QAccessible::Id>& plainInterfaces()
{
    static std::map<AccessibilityElement*, QAccessible::Id> m;
    return m;
}

std::map<int, Accessibility::NoticeObserver>& noticeObservers()
{
    static std::map<int, Accessibility::NoticeObserver> m;
    return m;
}

std::optional<bool>& screenReaderOverride()
{
    static std::optional<bool> value;
    return value;
}

// Qt calls this for an object that has no interface yet. A null answer lets it go on to its other
// factories.
QAccessibleInterface* viewFactory(const QString&, QObject* object)
{
    if (auto* v = qobject_cast<View*>(object))
        return new AccessibilityViewInterface(v);
    if (auto* w = qobject_cast<Window*>(object))
        return new AccessibilityWindowInterface(w);
    if (object && object == QCoreApplication::instance())
        return new AccessibilityApplicationInterface;
    return nullptr;
}

// Collects in subview order. A plain box holding two buttons adds the two buttons and not itself,
// however deep the boxes nest; a hidden subview is skipped together with what it holds.
void naturalChildren(const View& view, std::vector<AccessibilityElement*>& out)
{
    for (View* sub : view.subviews()) {
        if (sub->isHidden())
            continue;
        if (sub->isAccessibilityElement())
            out.push_back(sub);
        else if (auto custom = sub->accessibilityChildren())
            out.insert(out.end(), custom->begin(), custom->end());
        else
            naturalChildren(*sub, out);
    }
}

} // namespace

void Accessibility::installBridge()
{
    static bool installed = false;
    // Every element's constructor comes through here, so without the flag Qt would be handed the
    // factory over and over.
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(viewFactory);
}

QAccessibleInterface* Accessibility::interfaceFor(AccessibilityElement* element)
{
    // Must come before the casts, because dynamic_cast on a destroyed object is undefined.
    if (!AccessibilityElement::isLive(element))
        return nullptr;
    if (auto* v = dynamic_cast<View*>(element))
        return QAccessible::queryAccessibleInterface(v);
    auto& m = plainInterfaces();
    auto it = m.find(element);
    if (it != m.end())
        if (QAccessibleInterface* iface = QAccessible::accessibleInterface(it->second))
            return iface;
    // Reached on the first request, or when Qt has dropped the interface behind the stored id; the
    // new id then replaces the old one.
    auto* iface = new AccessibilityElementInterface(element);
    m[element] = QAccessible::registerAccessibleInterface(iface);
    return iface;
}

AccessibilityElement* Accessibility::elementFor(QAccessibleInterface* iface)
{
    if (!iface)
        return nullptr;
    // A plain element's interface has no QObject, so it has to be recognised by its type. Other
    // interfaces are traced through their object.
    if (auto* plain = dynamic_cast<AccessibilityElementInterface*>(iface))
        return plain->isValid() ? plain->element() : nullptr;
    return elementFor(iface->object());
}

AccessibilityElement* Accessibility::elementFor(QObject* object)
{
    if (auto* v = qobject_cast<View*>(object))
        return v;
    return nullptr;
}

void Accessibility::elementDestroyed(AccessibilityElement* element)
{
    auto& m = plainInterfaces();
    auto it = m.find(element);
    if (it == m.end())
        return;
    QAccessible::Id id = it->second;
    // The entry goes before the interface does, so a lookup during the deletion cannot find the
    // old id.
    m.erase(it);
    QAccessible::deleteAccessibleInterface(id);
}

int Accessibility::addNoticeObserver(NoticeObserver observer)
{
    static int counter = 0;
    // Ids start at 1 and are not reused, so removing id 0 or an id already removed does nothing.
    noticeObservers().emplace(++counter, std::move(observer));
    return counter;
}

void Accessibility::removeNoticeObserver(int id)
{
    noticeObservers().erase(id);
}

namespace {

// The object is null for a plain element, whose event must then be built on its interface. A
// changed value needs Qt's own event class to carry it; the other two kinds differ only in event
// type.
void sendToQt(
    QAccessibleInterface* iface, QObject* object, Accessibility::Notification notification, const QVariant& value)
{
    using N = Accessibility::Notification;
    if (notification == N::ValueChanged) {
        if (object) {
            QAccessibleValueChangeEvent e(object, value);
            QAccessible::updateAccessibility(&e);
        } else {
            QAccessibleValueChangeEvent e(iface, value);
            QAccessible::updateAccessibility(&e);
        }
        return;
    }
    const QAccessible::Event type = notification == N::LayoutChanged ? QAccessible::ObjectReorder : QAccessible::Focus;
    if (object) {
        QAccessibleEvent e(object, type);
        QAccessible::updateAccessibility(&e);
    } else {
        QAccessibleEvent e(iface, type);
        QAccessible::updateAccessibility(&e);
    }
}

void tellObservers(const Accessibility::Notice& notice)
{
    // Works on a copy so that an observer may add or remove observers while it is being called.
    // One removed during the round still hears this notice, and one added waits for the next.
    auto observers = noticeObservers();
    for (auto& [id, observer] : observers)
        observer(notice);
}

} // namespace

// Nothing is sent, not even to the observers, when the element has no interface. The value for Qt
// is read after the observers have run.
void Accessibility::post(AccessibilityElement* element, Notification notification)
{
    QAccessibleInterface* iface = interfaceFor(element);
    if (!iface)
        return;
    QObject* object = iface->object();
    tellObservers(Notice{notification, element, object});
    sendToQt(iface, object, notification, element->accessibilityValue());
}

void Accessibility::post(View* view, Notification notification)
{
    // The cast picks the element overload; without it the call would choose this same function and
    // recurse without end.
    post(static_cast<AccessibilityElement*>(view), notification);
}

void Accessibility::post(QWidget* widget, Notification notification)
{
    if (!widget)
        return;
    // Going through the element lets the notice name it; the path below reports a null element.
    if (auto* v = qobject_cast<View*>(widget)) {
        post(static_cast<AccessibilityElement*>(v), notification);
        return;
    }
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        return;
    tellObservers(Notice{notification, nullptr, widget});
    sendToQt(iface, widget, notification, iface->text(QAccessible::Value));
}

AccessibilityElement* Accessibility::focusedElement()
{
    // The focus may sit in an ordinary Qt widget inside a view, so the search climbs to the
    // nearest enclosing view.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* v = qobject_cast<View*>(w))
            return v;
    return nullptr;
}

AccessibilityElement* Accessibility::unignoredDescendant(AccessibilityElement* element)
{
    if (!AccessibilityElement::isLive(element))
        return nullptr;
    if (element->isAccessibilityElement())
        return element;
    auto children = childrenOf(element);
    // With no children or with two or more there is no single answer, so the result is null.
    return children.size() == 1 ? children.front() : nullptr;
}

AccessibilityElement* Accessibility::unignoredAncestor(AccessibilityElement* element)
{
    // An explicit parent is preferred to the superview. Running off the top gives null, which is
    // not live and ends the loop.
    for (AccessibilityElement* e = element; AccessibilityElement::isLive(e);) {
        if (e->isAccessibilityElement())
            return e;
        if (AccessibilityElement* p = e->accessibilityParent())
            e = p;
        else if (auto* v = dynamic_cast<View*>(e))
            e = v->superview();
        else
            break;
    }
    return nullptr;
}

std::vector<AccessibilityElement*> Accessibility::childrenOf(const AccessibilityElement* element)
{
    std::vector<AccessibilityElement*> out;
    if (!AccessibilityElement::isLive(element))
        return out;
    // An empty custom list counts as set: the element then has no children, and its subviews are
    // not consulted.
    if (auto custom = element->accessibilityChildren()) {
        // A hidden view is not read, whichever list names it.
        for (AccessibilityElement* c : *custom) {
            if (!AccessibilityElement::isLive(c))
                continue;
            auto* cv = dynamic_cast<View*>(c);
            if (!cv || !cv->isHidden())
                out.push_back(c);
        }
        return out;
    }
    if (auto* v = dynamic_cast<const View*>(element))
        naturalChildren(*v, out);
    return out;
}

AccessibilityElement* Accessibility::parentOf(const AccessibilityElement* element)
{
    if (!AccessibilityElement::isLive(element))
        return nullptr;
    if (AccessibilityElement* p = element->accessibilityParent())
        return p;
    if (auto* v = dynamic_cast<const View*>(element))
        for (View* s = v->superview(); s; s = s->superview())
            if (s->isAccessibilityElement() || s->accessibilityChildren() || !s->superview())
                return s;
    return nullptr;
}

bool Accessibility::isScreenReaderRunning()
{
    // With an override set, the status watcher is not asked at all; passing none brings it back.
    if (screenReaderOverride())
        return *screenReaderOverride();
    return AccessibilityStatusWatcher::shared().screenReaderEnabled();
}

void Accessibility::setScreenReaderRunningOverride(std::optional<bool> running)
{
    screenReaderOverride() = running;
}

} // namespace ui

namespace ui {

// Unless set, a view's frame on the screen (y-up screen coordinates).
Rect View::accessibilityFrame() const
{
    if (explicitFrame())
        return *explicitFrame();
    // Qt counts y downwards, so the result is the view's lower edge measured up from the primary
    // screen's bottom. On a screen 1080 high at y 0, a view 30 high with its top at 100 gets y =
    // 1080 - (100 + 30) = 950.
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    QScreen* primary = QGuiApplication::primaryScreen();
    const QRect g = primary ? primary->geometry() : QRect();
    return Rect(topLeft.x(), g.y() + g.height() - (topLeft.y() + height()), width(), height());
}

} // namespace ui
