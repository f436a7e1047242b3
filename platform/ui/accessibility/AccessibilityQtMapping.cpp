/*
 * Translates an element's getters into the roles, states, texts, rectangles and actions Qt
 * expects. The functions keep nothing between calls: they read the element and ask Accessibility
 * for its place in the tree. The role comes first in importance, because state() and
 * hasSettableValue() decide by the translated role and not by the element's own.
 */
#include "platform/ui/accessibility/AccessibilityQtMapping.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "platform/ui/accessibility/Accessibility.h"
#include "platform/ui/accessibility/AccessibilityElement.h"
#include "platform/ui/views/View.h"

namespace ui {

namespace {

bool isFadedOut(const View& view)
{
    // One fully transparent ancestor is enough, since its opacity covers what it holds.
    for (const View* v = &view; v; v = v->superview())
        if (v->alphaValue() <= 0)
            return true;
    return false;
}

// Whether an ancestor's bounds cut the view off entirely (scrolled out of a clip view, pushed
// beyond its window's edge).
bool isClippedOut(const View& view)
{
    const QWidget* w = &view;
    QRect r = w->rect();
    // Carries the visible part up through the parents, in the coordinates of each. A view 100 wide
    // at x 200 in a parent 150 wide leaves nothing, so it is cut off. A view without size counts
    // as cut off too.
    while (r.isValid() && w->parentWidget()) {
        r.translate(w->pos());
        w = w->parentWidget();
        r &= w->rect();
    }
    return !r.isValid() || r.isEmpty();
}

bool isTabButton(const AccessibilityElement* e)
{
    return e && e->isAccessibilityElement() && e->accessibilitySubrole() == AccessibilitySubrole::TabButton
        && (e->accessibilityRole() == AccessibilityRole::Button
            || e->accessibilityRole() == AccessibilityRole::RadioButton);
}

// A toolbar of tab buttons only is a tab list to a screen reader.
bool holdsOnlyTabs(const AccessibilityElement& e)
{
    const auto children = Accessibility::childrenOf(&e);
    // The test for empty is needed because all_of() is true of an empty list, which would turn an
    // empty toolbar into a tab list.
    return !children.empty() && std::all_of(children.begin(), children.end(), isTabButton);
}

} // namespace

// Undoes the y-up flip of View::accessibilityFrame() and then scales to device pixels. On a screen
// 1080 high at y 0 with ratio 2, a frame at (100, 950) sized 80 by 30 gets y = 1080 - 980 = 100
// and becomes (200, 200) sized 160 by 60.
QRect AccessibilityQtMapping::deviceRect(const Rect& frame, const QRect& screenGeometry, double devicePixelRatio)
{
    if (frame.isEmpty())
        return {};
    const double y = screenGeometry.y() + screenGeometry.height() - (frame.origin.y + frame.size.height);
    const QRectF logical(frame.origin.x, y, frame.size.width, frame.size.height);
    // A zero or negative ratio counts as 1, so the rectangle does not collapse or turn over.
    const double r = devicePixelRatio > 0 ? devicePixelRatio : 1;
    // Rounds outwards, so a fractional edge is kept: a left edge at 12.5 becomes 12.
    return QRectF(logical.x() * r, logical.y() * r, logical.width() * r, logical.height() * r).toAlignedRect();
}

QAccessible::Role AccessibilityQtMapping::role(const AccessibilityElement& e)
{
    using R = AccessibilityRole;
    const AccessibilitySubrole sub = e.accessibilitySubrole();
    switch (e.accessibilityRole()) {
    case R::Button:
        if (sub == AccessibilitySubrole::TabButton)
            return QAccessible::PageTab;
        // Switches and toggle buttons pass as check boxes, which is what makes state() report them
        // as checked or not.
        return sub == AccessibilitySubrole::Switch || sub == AccessibilitySubrole::ToggleButton ? QAccessible::CheckBox
                                                                                                : QAccessible::Button;
    case R::CheckBox:
        return QAccessible::CheckBox;
    case R::RadioButton:
        return sub == AccessibilitySubrole::TabButton ? QAccessible::PageTab : QAccessible::RadioButton;
    case R::PopUpButton:
        return QAccessible::ComboBox;
    case R::MenuButton:
        return QAccessible::ButtonMenu;
    case R::DisclosureTriangle:
        return QAccessible::Button;
    case R::TabGroup:
        return QAccessible::PageTabList;
    case R::StaticText:
        return QAccessible::StaticText;
    case R::TextField:
        return QAccessible::EditableText;
    case R::Image:
        return QAccessible::Graphic;
    case R::Slider:
        return QAccessible::Slider;
    case R::ProgressIndicator:
        return QAccessible::ProgressBar;
    case R::Link:
        return QAccessible::Link;
    case R::List:
        return QAccessible::List;
    case R::Table:
        return QAccessible::Table;
    case R::Row:
        return QAccessible::Row;
    case R::Cell:
        return QAccessible::Cell;
    case R::ScrollArea:
        return QAccessible::Pane;
    case R::Toolbar:
        // Depends on the present children, so the role can change as buttons are added or removed.
        return holdsOnlyTabs(e) ? QAccessible::PageTabList : QAccessible::ToolBar;
    case R::Window:
        return QAccessible::Window;
    case R::Group:
        return QAccessible::Grouping;
    case R::Unknown:
        break;
    }
    // Reached for an unknown role. An element the reader stops on is called a grouping, and a mere
    // container a client area.
    return e.isAccessibilityElement() ? QAccessible::Grouping : QAccessible::Client;
}

QAccessible::State AccessibilityQtMapping::state(const AccessibilityElement& e)
{
    QAccessible::State s;
    s.disabled = !e.isAccessibilityEnabled();
    // Holds for plain elements; a view's own keyboard focus replaces it below.
    s.focused = e.isAccessibilityFocused();
    if (auto* v = dynamic_cast<const View*>(&e)) {
        // A view faded out entirely (one that waits to fade in) is not on screen either.
        s.invisible = v->isHiddenOrHasHiddenAncestor() || isFadedOut(*v);
        // Not on screen: its window is closed, or an ancestor cuts it off.
        const QWidget* top = static_cast<const QWidget*>(v)->window();
        // A view without a window around it is its own window(), so the comparison keeps it from
        // being taken for one in a closed window.
        const bool closed = top && top != v && !top->isVisible();
        // Offscreen is the wider state: a view scrolled away is offscreen but not invisible.
        s.offscreen = s.invisible || closed || isClippedOut(*v);
        // Scrolled out of view it may still take the focus (and scroll in); hidden or closed, not.
        s.focusable = v->acceptsFirstResponder() && !s.invisible && !closed;
        // A view is focused while it holds the keyboard focus, not since it was once told so.
        s.focused = v->hasFocus();
    }
    // When the element is not expandable the three flags stay off, so it is not announced as
    // collapsed.
    if (auto expanded = e.accessibilityExpanded()) {
        s.expandable = true;
        s.expanded = *expanded;
        s.collapsed = !*expanded;
    }
    // Uses the translated role, so a button with the switch subrole gets its check state here.
    const QAccessible::Role r = role(e);
    if (r == QAccessible::PageTab) {
        // A tab is selected, not checked.
        const QVariant v = e.accessibilityValue();
        s.selectable = true;
        s.selected = v.isValid() && v.toInt() == 1;
    } else if (r == QAccessible::CheckBox || r == QAccessible::RadioButton) {
        const QVariant v = e.accessibilityValue();
        s.checkable = true;
        // A value of true converts to 1 and reads as checked, 2 reads as mixed, and no value reads
        // as neither.
        s.checked = v.isValid() && v.toInt() == 1;
        s.checkStateMixed = v.isValid() && v.toInt() == 2;
    }
    return s;
}

QString AccessibilityQtMapping::text(const AccessibilityElement& e, QAccessible::Text t)
{
    switch (t) {
    case QAccessible::Name:
        // Spaces that set a title off from its box are not read.
        return e.accessibilityLabel().trimmed();
    case QAccessible::Description:
    case QAccessible::Help:
        return e.accessibilityHelp();
    case QAccessible::Value: {
        // The words shown on screen win over the raw value, so a slider at 0.8 described as "80%"
        // is read as "80%".
        if (const QString words = e.accessibilityValueDescription(); !words.isEmpty())
            return words;
        const QVariant v = e.accessibilityValue();
        if (!v.isValid())
            return {};
        // Without this case toString() would give "true" or "false" instead of a digit.
        if (v.metaType().id() == QMetaType::Bool)
            return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        return v.toString();
    }
    default:
        return {};
    }
}

QRect AccessibilityQtMapping::rect(const AccessibilityElement& e)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    // The frame was flipped against the primary screen, so the same geometry has to flip it back,
    // even for a view on another screen.
    return deviceRect(
        e.accessibilityFrame(), primary ? primary->geometry() : QRect(), primary ? primary->devicePixelRatio() : 1);
}

bool AccessibilityQtMapping::hasSettableValue(const AccessibilityElement& e)
{
    // An upper bound alone is not enough: a progress bar may have one too, but its role rules it
    // out.
    return e.accessibilityMaxValue().isValid() && role(e) == QAccessible::Slider;
}

int AccessibilityQtMapping::childCount(const AccessibilityElement& e)
{
    return int(Accessibility::childrenOf(&e).size());
}

QAccessibleInterface* AccessibilityQtMapping::child(const AccessibilityElement& e, int index)
{
    // The list is built anew on each call, so an index holds only until the tree changes, and one
    // out of range gives null.
    auto children = Accessibility::childrenOf(&e);
    if (index < 0 || index >= int(children.size()))
        return nullptr;
    return Accessibility::interfaceFor(children[size_t(index)]);
}

int AccessibilityQtMapping::indexOfChild(const AccessibilityElement& e, const QAccessibleInterface* child)
{
    auto children = Accessibility::childrenOf(&e);
    // The interface is traced back to its element, so the comparison does not depend on which
    // interface object Qt passes in. The const_cast only fits the parameter type; the lookup
    // changes nothing.
    AccessibilityElement* target = Accessibility::elementFor(const_cast<QAccessibleInterface*>(child));
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i] == target)
            return int(i);
    return -1;
}

QAccessibleInterface* AccessibilityQtMapping::parent(const AccessibilityElement& e)
{
    // A plain element without a parent ends up with null, as it has no widget to climb from.
    if (AccessibilityElement* p = Accessibility::parentOf(&e))
        return Accessibility::interfaceFor(p);
    // A view at the top of our tree hangs under the nearest plain widget (its window).
    if (auto* v = dynamic_cast<const View*>(&e)) {
        for (QWidget* w = v->parentWidget(); w; w = w->parentWidget())
            if (!qobject_cast<View*>(w))
                return QAccessible::queryAccessibleInterface(w);
        return nullptr;
    }
    return nullptr;
}

QStringList AccessibilityQtMapping::actionNames(const AccessibilityElement& e)
{
    // The name offered here is the one doAction() compares with, so the two must stay the same.
    if (e.accessibilitySupportsPress())
        return {QAccessibleActionInterface::pressAction()};
    return {};
}

void AccessibilityQtMapping::doAction(AccessibilityElement& e, const QString& action)
{
    // Other action names are ignored, and whether the press was handled is not passed on, since
    // Qt's call returns nothing.
    if (action == QAccessibleActionInterface::pressAction())
        e.accessibilityPerformPress();
}

} // namespace ui
