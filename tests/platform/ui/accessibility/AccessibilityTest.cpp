#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>

#include "platform/ui/accessibility/Accessibility.h"
#include "platform/ui/accessibility/AccessibilityElement.h"
#include "platform/ui/accessibility/AccessibilityNoticeRecorder.h"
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
    QVariant accessibilityValue() const override { return on; }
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
    ASSERT_EQ(w->childCount(), 1);
    EXPECT_EQ(w->child(0)->text(QAccessible::Name), "OK");
    EXPECT_EQ(w->indexOfChild(iface(ok)), 0);
    EXPECT_EQ(Accessibility::parentOf(ok), &window);
    EXPECT_EQ(Accessibility::unignoredDescendant(group), ok);
    EXPECT_EQ(Accessibility::unignoredAncestor(group), nullptr);

    // A custom list replaces the natural one and may hold elements without a view.
    auto tab = std::make_unique<AccessibilityElement>();
    tab->setAccessibilityElement(true);
    tab->setAccessibilityRole(AccessibilityRole::RadioButton);
    tab->setAccessibilitySubrole(AccessibilitySubrole::TabButton);
    tab->setAccessibilityLabel("General");
    tab->setAccessibilityValue(true);
    window.setAccessibilityChildren(std::vector<AccessibilityElement*>{tab.get(), ok});
    ASSERT_EQ(w->childCount(), 2);
    QAccessibleInterface* t = w->child(0);
    EXPECT_EQ(t->role(), QAccessible::PageTab);
    EXPECT_EQ(t->text(QAccessible::Name), "General");
    EXPECT_TRUE(t->state().selected);
    EXPECT_EQ(t->parent()->object(), &window);
    EXPECT_EQ(Accessibility::elementFor(t), tab.get());

    // An element that goes away drops out of the list.
    tab.reset();
    EXPECT_EQ(w->childCount(), 1);
    window.setAccessibilityChildren(std::nullopt);
    EXPECT_EQ(w->childCount(), 1);
}

TEST(Accessibility, PostedNoticesReachTheUpdateHandler)
{
    View container(Rect(0, 0, 100, 100));
    SwitchView sw;
    ui::AccessibilityNoticeRecorder recorder;
    Accessibility::post(&container, Accessibility::Notification::LayoutChanged);
    Accessibility::post(&sw, Accessibility::Notification::ValueChanged);
    Accessibility::post(&sw, Accessibility::Notification::FocusedElementChanged);
    EXPECT_EQ(recorder.count(Accessibility::Notification::LayoutChanged, &container), 1);
    EXPECT_EQ(recorder.count(Accessibility::Notification::LayoutChanged, &sw), 0);
    EXPECT_EQ(recorder.count(Accessibility::Notification::ValueChanged, &sw), 1);
    EXPECT_EQ(recorder.count(Accessibility::Notification::FocusedElementChanged), 1);

    AccessibilityElement plain;
    Accessibility::post(&plain, Accessibility::Notification::LayoutChanged);
    EXPECT_EQ(recorder.count(Accessibility::Notification::LayoutChanged, &plain), 1);

    // A plain widget (a window) goes through Qt's own interface for it.
    QWidget window;
    Accessibility::post(&window, Accessibility::Notification::LayoutChanged);
    EXPECT_EQ(recorder.countForObject(Accessibility::Notification::LayoutChanged, &window), 1);
    Accessibility::post(static_cast<QWidget*>(&container), Accessibility::Notification::LayoutChanged);
    EXPECT_EQ(recorder.count(Accessibility::Notification::LayoutChanged, &container), 2);
}

TEST(Accessibility, ScreenReaderFlagCanBeSetForTests)
{
    Accessibility::setScreenReaderRunningOverride(true);
    EXPECT_TRUE(Accessibility::isScreenReaderRunning());
    Accessibility::setScreenReaderRunningOverride(false);
    EXPECT_FALSE(Accessibility::isScreenReaderRunning());
    Accessibility::setScreenReaderRunningOverride(std::nullopt);
}
