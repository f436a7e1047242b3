/*
 * Checks what assistive technology is told about views and about elements that have no view, as
 * seen through Qt's accessibility interfaces. Most tests build a small view tree, set roles,
 * labels, values or children on it, and read the result back from the interface Qt returns; a
 * press travels the other way, from Qt's action interface into the view. Interfaces are often kept
 * across a change and asked again, so their answers must follow the element's present state. The
 * remaining tests cover posted notices, the screen reader flag and the conversion of frames to
 * device pixels.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>

#include "platform/ui/accessibility/Accessibility.h"
#include "platform/ui/accessibility/AccessibilityElement.h"
#include "platform/ui/accessibility/AccessibilityNoticeRecorder.h"
#include "platform/ui/accessibility/AccessibilityQtMapping.h"
#include "platform/ui/views/View.h"

using ui::Accessibility;
using ui::AccessibilityElement;
using ui::AccessibilityRole;
using ui::AccessibilitySubrole;
using ui::Rect;
using ui::View;

namespace {

// A view that computes its accessibility answers, as controls do.
class SwitchView : public View {
public:
    SwitchView() : View(Rect(0, 0, 40, 20)) {}
    bool isAccessibilityElement() const override { return true; }
    AccessibilityRole accessibilityRole() const override { return AccessibilityRole::Button; }
    AccessibilitySubrole accessibilitySubrole() const override { return AccessibilitySubrole::Switch; }
    // The bool is what the checked state is taken from; read as text through Qt, true comes out as
    // "1".
    QVariant accessibilityValue() const override { return on; }
    // Counts presses apart from the state, because a press delivered twice would put `on` back
    // where it began and go unnoticed. Returning true reports the press as handled.
    bool accessibilityPerformPress() override
    {
        on = !on;
        ++presses;
        return true;
    }
    bool on = false;
    int presses = 0;
};

QAccessibleInterface* iface(AccessibilityElement* e)
{
    return Accessibility::interfaceFor(e);
}

} // namespace

TEST(Accessibility, ViewRoleLabelStateAndPressThroughQt)
{
    View button(Rect(0, 0, 80, 24));
    button.setAccessibilityElement(true);
    button.setAccessibilityRole(AccessibilityRole::Button);
    button.setAccessibilityLabel("Free up");
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Button);
    EXPECT_EQ(i->text(QAccessible::Name), "Free up");
    EXPECT_FALSE(i->state().disabled);
    // The interface fetched above is asked again after this change, so a disabled state remembered
    // from the first query would fail.
    button.setAccessibilityEnabled(false);
    EXPECT_TRUE(i->state().disabled);

    SwitchView sw;
    QAccessibleInterface* s = QAccessible::queryAccessibleInterface(&sw);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->role(), QAccessible::CheckBox) << "a button with the switch subrole toggles";
    EXPECT_FALSE(s->state().checked);
    ASSERT_NE(s->actionInterface(), nullptr);
    EXPECT_TRUE(s->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    s->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(sw.presses, 1);
    EXPECT_TRUE(s->state().checked);
    EXPECT_EQ(s->text(QAccessible::Value), "1");
}

TEST(Accessibility, CustomAndNaturalChildren)
{
    View window(Rect(0, 0, 200, 100));
    auto* group = new View(Rect(0, 0, 200, 100)); // not an element: passes its children up
    window.addSubview(group);
    auto* ok = new View(Rect(10, 10, 50, 20));
    ok->setAccessibilityElement(true);
    ok->setAccessibilityRole(AccessibilityRole::Button);
    ok->setAccessibilityLabel("OK");
    group->addSubview(ok);
    auto* hidden = new View(Rect(70, 10, 50, 20));
    hidden->setAccessibilityElement(true);
    hidden->setHidden(true);
    group->addSubview(hidden);

    QAccessibleInterface* w = QAccessible::queryAccessibleInterface(&window);
    // Only ok counts: group is not an element, so its children move up to the window, and hidden
    // is left out although it is marked as an element.
    ASSERT_EQ(w->childCount(), 1);
    EXPECT_EQ(w->child(0)->text(QAccessible::Name), "OK");
    EXPECT_EQ(w->indexOfChild(iface(ok)), 0);
    EXPECT_EQ(Accessibility::parentOf(ok), &window);
    EXPECT_EQ(Accessibility::unignoredDescendant(group), ok);
    // The window was never marked as an element, so the walk up from group finds nothing.
    // parentOf(ok) still answers with the window, as the top of the tree.
    EXPECT_EQ(Accessibility::unignoredAncestor(group), nullptr);

    // A custom list replaces the natural one and may hold elements without a view.
    auto tab = std::make_unique<AccessibilityElement>();
    tab->setAccessibilityElement(true);
    tab->setAccessibilityRole(AccessibilityRole::RadioButton);
    tab->setAccessibilitySubrole(AccessibilitySubrole::TabButton);
    tab->setAccessibilityLabel("General");
    tab->setAccessibilityValue(true);
    // The list holds plain pointers and does not keep its elements alive: tab stays owned by the
    // unique_ptr here.
    window.setAccessibilityChildren(std::vector<AccessibilityElement*>{tab.get(), ok});
    ASSERT_EQ(w->childCount(), 2);
    QAccessibleInterface* t = w->child(0);
    EXPECT_EQ(t->role(), QAccessible::PageTab);
    EXPECT_EQ(t->text(QAccessible::Name), "General");
    EXPECT_TRUE(t->state().selected);
    // The tab was never added to a view, so the list it was put in is its only link to the window.
    EXPECT_EQ(t->parent()->object(), &window);
    EXPECT_EQ(Accessibility::elementFor(t), tab.get());

    // An element that goes away drops out of the list.
    tab.reset();
    EXPECT_EQ(w->childCount(), 1);
    window.setAccessibilityChildren(std::nullopt);
    // The count is 1 both times for different reasons: first ok is what remains of the custom
    // list, then nullopt brings back the natural children, where ok is the only one showing.
    EXPECT_EQ(w->childCount(), 1);
}

TEST(Accessibility, PostedNoticesReachTheUpdateHandler)
{
    View container(Rect(0, 0, 100, 100));
    SwitchView sw;
    // Has to exist before the first post, since it can count only the notices sent during its
    // lifetime.
    ui::AccessibilityNoticeRecorder recorder;
    Accessibility::post(&container, Accessibility::Notification::LayoutChanged);
    Accessibility::post(&sw, Accessibility::Notification::ValueChanged);
    Accessibility::post(&sw, Accessibility::Notification::FocusedElementChanged);
    EXPECT_EQ(recorder.count(Accessibility::Notification::LayoutChanged, &container), 1);
    EXPECT_EQ(recorder.count(Accessibility::Notification::LayoutChanged, &sw), 0);
    EXPECT_EQ(recorder.count(Accessibility::Notification::ValueChanged, &sw), 1);
    // Without an element the count covers every sender; with one, as above, a notice for container
    // does not count for sw.
    EXPECT_EQ(recorder.count(Accessibility::Notification::FocusedElementChanged), 1);

    AccessibilityElement plain;
    Accessibility::post(&plain, Accessibility::Notification::LayoutChanged);
    EXPECT_EQ(recorder.count(Accessibility::Notification::LayoutChanged, &plain), 1);

    // A plain widget (a window) goes through Qt's own interface for it.
    QWidget window;
    Accessibility::post(&window, Accessibility::Notification::LayoutChanged);
    EXPECT_EQ(recorder.countForObject(Accessibility::Notification::LayoutChanged, &window), 1);
    // The cast selects the overload for widgets. The notice must still be recorded under the
    // view's own element, which takes its count from 1 to 2.
    Accessibility::post(static_cast<QWidget*>(&container), Accessibility::Notification::LayoutChanged);
    EXPECT_EQ(recorder.count(Accessibility::Notification::LayoutChanged, &container), 2);
}

TEST(Accessibility, ScreenReaderFlagCanBeSetForTests)
{
    Accessibility::setScreenReaderRunningOverride(true);
    EXPECT_TRUE(Accessibility::isScreenReaderRunning());
    Accessibility::setScreenReaderRunningOverride(false);
    EXPECT_FALSE(Accessibility::isScreenReaderRunning());
    // The override is shared by the whole process, so it is removed here or later tests would
    // still see the forced answer.
    Accessibility::setScreenReaderRunningOverride(std::nullopt);
}

namespace {

// A slider or a level: a range, with the words the screen shows for its value.
View* rangeView(View& parent, AccessibilityRole role, const QString& words)
{
    auto* v = new View(Rect(0, 0, 100, 20));
    v->setAccessibilityElement(true);
    v->setAccessibilityRole(role);
    // 0.875 has an exact binary form, so the text made from it is "0.875" with no rounding digits
    // to allow for.
    v->setAccessibilityValue(0.875);
    v->setAccessibilityValueRange(0.0, 1.0);
    v->setAccessibilityValueDescription(words);
    parent.addSubview(v);
    return v;
}

} // namespace

// Role and words are varied separately. The role alone decides whether there is a value interface
// to step. The words, when given, replace the number in the value text and are offered through the
// text interface too. Without words a slider has no text interface, as its number is reachable
// through the value interface, while a progress indicator offers the number as text.
TEST(Accessibility, RangesReadTheWordsShownAndOnlySlidersStep)
{
    View window(Rect(0, 0, 200, 100));
    struct Case {
        AccessibilityRole role;
        QString words;
        bool value; // a settable value, with increase and decrease
        // Empty means that no text interface is expected; the value text must then still read
        // "0.875".
        QString read; // what the text interface reads
    };
    const Case cases[] = {
        {AccessibilityRole::Slider, QStringLiteral("less than 20%"), true, QStringLiteral("less than 20%")},
        {AccessibilityRole::Slider, QString(), true, QString()},
        {AccessibilityRole::ProgressIndicator, QStringLiteral("62%"), false, QStringLiteral("62%")},
        {AccessibilityRole::ProgressIndicator, QString(), false, QStringLiteral("0.875")},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(rangeView(window, c.role, c.words));
        ASSERT_NE(i, nullptr);
        SCOPED_TRACE(int(c.role));
        SCOPED_TRACE(c.words.toStdString());
        EXPECT_EQ(i->valueInterface() != nullptr, c.value);
        if (c.value)
            EXPECT_DOUBLE_EQ(i->valueInterface()->currentValue().toDouble(), 0.875);
        EXPECT_EQ(i->text(QAccessible::Value), c.read.isEmpty() ? QStringLiteral("0.875") : c.read);
        if (c.read.isEmpty()) {
            EXPECT_EQ(i->textInterface(), nullptr);
        } else {
            ASSERT_NE(i->textInterface(), nullptr);
            // The end offset -1 asks for the text up to its end.
            EXPECT_EQ(i->textInterface()->text(0, -1), c.read);
        }
    }
}

TEST(Accessibility, TabButtonsReadAsSelectedTabsOfATabList)
{
    View bar(Rect(0, 0, 300, 60));
    bar.setAccessibilityElement(true);
    bar.setAccessibilityRole(AccessibilityRole::Toolbar);
    View* tabs[2];
    for (int n = 0; n < 2; ++n) {
        tabs[n] = new View(Rect(n * 100, 0, 100, 60));
        tabs[n]->setAccessibilityElement(true);
        tabs[n]->setAccessibilityRole(AccessibilityRole::Button);
        // The subrole makes this a tab, whatever the main role: the earlier custom list gets the
        // same PageTab from a radio button.
        tabs[n]->setAccessibilitySubrole(AccessibilitySubrole::TabButton);
        tabs[n]->setAccessibilityValue(n == 0);
        bar.addSubview(tabs[n]);
    }
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(&bar);
    // The bar's own role is Toolbar; it reads as a tab list because its children are all tab
    // buttons.
    EXPECT_EQ(b->role(), QAccessible::PageTabList);
    QAccessibleInterface* first = QAccessible::queryAccessibleInterface(tabs[0]);
    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(tabs[1]);
    EXPECT_EQ(first->role(), QAccessible::PageTab);
    EXPECT_TRUE(first->state().selected);
    EXPECT_TRUE(first->state().selectable);
    EXPECT_FALSE(first->state().checked) << "a tab is selected, not checked";
    EXPECT_FALSE(second->state().selected);

    // Any other control in the bar makes it a plain toolbar again.
    auto* other = new View(Rect(200, 0, 100, 60));
    other->setAccessibilityElement(true);
    other->setAccessibilityRole(AccessibilityRole::Button);
    bar.addSubview(other);
    // One ordinary button is enough to change the answer. The interface dates from before it was
    // added, so the role has to be worked out from the children at each query.
    EXPECT_EQ(b->role(), QAccessible::ToolBar);
}

TEST(Accessibility, NamesLoseTheirPaddingAndHiddenViewsLeaveCustomLists)
{
    View window(Rect(0, 0, 200, 100));
    auto* box = new View(Rect(0, 0, 100, 20));
    box->setAccessibilityElement(true);
    box->setAccessibilityRole(AccessibilityRole::CheckBox);
    box->setAccessibilityLabel(QStringLiteral(" Do not show this message again"));
    window.addSubview(box);
    // The label is stored with a leading space, which must be gone from the name Qt hands out.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
        QStringLiteral("Do not show this message again"));

    auto* hidden = new View(Rect(0, 30, 100, 20));
    hidden->setAccessibilityElement(true);
    hidden->setHidden(true);
    window.addSubview(hidden);
    window.setAccessibilityChildren(std::vector<AccessibilityElement*>{box, hidden});
    // The custom list is filtered when it is read: two elements were given, and the hidden one is
    // dropped.
    EXPECT_EQ(Accessibility::childrenOf(&window), std::vector<AccessibilityElement*>{box});
}

TEST(Accessibility, ViewsCutOffOrInAClosedWindowAreNotShowing)
{
    QWidget top;
    top.resize(200, 100);
    auto* clip = new View(Rect(0, 0, 200, 50));
    clip->setParent(&top);
    struct FocusableView : View {
        using View::View;
        // Being an element is not enough to be focusable; the view also has to accept first
        // responder, which this override grants.
        bool acceptsFirstResponder() const override { return true; }
    };
    auto* inside = new FocusableView(Rect(10, 10, 50, 20));
    // Spans 60 to 80, inside the window's height of 100 but outside the clip view's 50, so only
    // clipping by the parent can make it offscreen.
    auto* scrolledOut = new View(Rect(10, 60, 50, 20)); // below the clip view's bottom
    for (View* v : {static_cast<View*>(inside), scrolledOut}) {
        v->setAccessibilityElement(true);
        v->setAccessibilityRole(AccessibilityRole::Button);
        clip->addSubview(v);
    }
    // The window must be shown before the first checks, because views in a window that is not open
    // count as offscreen, as the last two checks confirm.
    top.show();
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(inside)->state().offscreen);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(inside)->state().focusable);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(scrolledOut)->state().offscreen);
    top.hide();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(inside)->state().offscreen) << "its window is closed";
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(inside)->state().focusable) << "its window is closed";
}

TEST(Accessibility, ExtentsAreInDevicePixels)
{
    using M = ui::AccessibilityQtMapping;
    const QRect screen(0, 0, 1024, 600);
    struct Case {
        Rect frame; // y up
        double ratio;
        QRect expected; // y down
    };
    // The vertical axis is flipped first and the ratio applied afterwards: 600 - 500 - 20 = 80,
    // and at ratio 2 the y becomes 160 and the size 80 by 40. An empty frame gives a null
    // rectangle, not an empty one at the flipped position.
    const Case cases[] = {
        {Rect(10, 500, 40, 20), 1, QRect(10, 80, 40, 20)},
        {Rect(10, 500, 40, 20), 2, QRect(20, 160, 80, 40)},
        {Rect(0, 0, 0, 0), 2, QRect()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M::deviceRect(c.frame, screen, c.ratio), c.expected) << c.ratio;
}
