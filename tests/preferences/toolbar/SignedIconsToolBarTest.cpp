/*
 * Exercises the preferences toolbar through its view controller, with no window: colours per
 * state, selection, clicks, building, accessibility, layout and the adapter to the shared shell.
 * Four tests take the finished three-item bar from PreferencesToolBarGenerator, and two make a
 * controller with their own items. A selection starts either in setSelectedIndex() or in an item's
 * shouldSelect(); both change the items' states and then show up in the delegate, where
 * RecordingDelegate keeps each index in order of arrival. Items exist only once the view has been
 * loaded, so anything that reads them depends on that step.
 */
#include "preferences/toolbar/PreferencesToolBarGenerator.h"
#include "preferences/toolbar/SignedIconsShellToolBar.h"
#include "preferences/toolbar/SignedIconsToolBarDelegate.h"
#include "preferences/toolbar/SignedIconsToolBarViewController.h"

#include "styles/FigmaColor.h"

#include <gtest/gtest.h>

#include <QObject>

#include <vector>

namespace {

// Each callback appends its index untouched, so the size tells how often the bar called and back()
// what it said last; nullopt stands for no selection. The two lists are apart because a selection
// and a click are reported separately. The recorder is handed to setDelegate() for both of its
// arguments.
struct RecordingDelegate : QObject, SignedIconsToolBarDelegate {
    std::vector<std::optional<int>> selected, clicked;
    void toolBarDidSelectItemAt(SignedIconsToolBarViewController&, std::optional<int> i) override
    {
        selected.push_back(i);
    }
    void toolBarDidClickItemAt(SignedIconsToolBarViewController&, std::optional<int> i) override
    {
        clicked.push_back(i);
    }
};

// Reads the items' own states rather than selectedIndex(), so a bar whose index moved without its
// items following is caught. For three items with the second one on, the result is {false, true,
// false}.
std::vector<bool> selectedFlags(const SignedIconsToolBarViewController& bar)
{
    std::vector<bool> out;
    for (int i = 0; i < bar.itemCount(); ++i)
        out.push_back(bar.itemController(i)->state().isSelected);
    return out;
}

// HexArgb keeps the alpha, so a clear colour cannot pass for an opaque one with the same red,
// green and blue: opaque black reads #ff000000. Comparing strings also makes a failure readable.
QString hex(const ui::Color& c)
{
    return c.toQColor().name(QColor::HexArgb);
}
// Expected colours pass through the same hex() as the actual ones, so both sides are rounded
// alike.
QString figma(FigmaColor::Case c)
{
    return hex(FigmaColor(c).color());
}

} // namespace

TEST(SignedIconsToolBar, TheApplicationsColoursPerState)
{
    using F = FigmaColor;
    PreferencesToolBarGenerator::Configurator c;
    // The eight rows are all the combinations of the three flags, and each row holds the result
    // for a selected and for a plain item. With only hovered set, for instance, a selected item
    // has the bg_select background and icon_click text, a plain one bg_unfocus and icon_state.
    struct Case {
        bool key, hovered, pressed;
        F::Case selectedBg;
        std::optional<F::Case> plainBg; // none: clear
        F::Case selectedText, plainText;
    };
    const std::vector<Case> cases{
        {true, true, true, F::preferencestoolbar_bg_click, F::preferencestoolbar_bg_focus,
            F::preferencestoolbar_icon_light, F::preferencestoolbar_icon_click},
        {true, true, false, F::preferencestoolbar_bg_focus, F::preferencestoolbar_bg_unfocus,
            F::preferencestoolbar_icon_light, F::preferencestoolbar_icon_state},
        {true, false, true, F::preferencestoolbar_bg_select, F::preferencestoolbar_bg_unfocus,
            F::preferencestoolbar_icon_light, F::preferencestoolbar_icon_click},
        {true, false, false, F::preferencestoolbar_bg_select, std::nullopt, F::preferencestoolbar_icon_light,
            F::preferencestoolbar_icon_state},
        {false, true, true, F::preferencestoolbar_bg_click, F::preferencestoolbar_bg_focus,
            F::preferencestoolbar_icon_light, F::preferencestoolbar_icon_click},
        {false, true, false, F::preferencestoolbar_bg_select, F::preferencestoolbar_bg_unfocus,
            F::preferencestoolbar_icon_click, F::preferencestoolbar_icon_state},
        {false, false, true, F::preferencestoolbar_bg_click, F::preferencestoolbar_bg_unfocus,
            F::preferencestoolbar_icon_light, F::preferencestoolbar_icon_click},
        {false, false, false, F::preferencestoolbar_bg_unfocus, std::nullopt, F::preferencestoolbar_icon_state,
            F::preferencestoolbar_icon_unfocus},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "key " << k.key << " hovered " << k.hovered << " pressed " << k.pressed);
        // Both values run against the same expectations: disabling an item must not change the
        // colours the configurator returns. That makes 32 states, 8 rows by 2 by selected or
        // plain.
        for (bool disabled : {false, true}) {
            // The flags are given by position, selected first and disabled last. As all are bools,
            // a changed field order would still compile and would mix up the rows.
            SignedIconsToolBarItemState s{true, k.key, k.hovered, k.pressed, disabled};
            EXPECT_EQ(hex(c.backgroundColor(s)), figma(k.selectedBg));
            EXPECT_EQ(hex(c.titleColor(s)), figma(k.selectedText));
            EXPECT_EQ(hex(c.iconColor(s)), figma(k.selectedText));
            // Everything but the selection stays as it was, so a difference from the checks above
            // comes from this flag alone.
            s.isSelected = false;
            EXPECT_EQ(hex(c.backgroundColor(s)), k.plainBg ? figma(*k.plainBg) : hex(ui::Color::clear()));
            EXPECT_EQ(hex(c.titleColor(s)), figma(k.plainText));
            EXPECT_EQ(hex(c.borderColor(s)), hex(ui::Color::clear()));
        }
    }
}

TEST(SignedIconsToolBar, SelectionTellsTheDelegateOnlyOfChanges)
{
    auto bar = PreferencesToolBarGenerator().generate();
    RecordingDelegate d;
    bar->setDelegate(&d, &d);
    ASSERT_EQ(bar->itemCount(), 3);
    EXPECT_FALSE(bar->selectedIndex()) << "the host chooses the first tab";
    bar->setSelectedIndex(1);
    EXPECT_EQ(selectedFlags(*bar), (std::vector<bool>{false, true, false}));
    // Counted after the first selection, so the later comparison measures only the repeated call.
    const int restyles = bar->itemController(0)->appearanceUpdates();
    bar->setSelectedIndex(1);
    EXPECT_EQ(d.selected.size(), 1u) << "the same value tells nobody";
    EXPECT_EQ(bar->itemController(0)->appearanceUpdates(), restyles) << "and restyles nothing";
    // No item has index 7, so item 1 loses its flag and none gains it, yet the delegate still
    // hears 7. Callers have to check the range themselves.
    bar->setSelectedIndex(7);
    EXPECT_EQ(d.selected.back(), 7) << "past the last item is passed on unchecked";
    EXPECT_EQ(selectedFlags(*bar), (std::vector<bool>{false, false, false}));
    bar->setSelectedIndex(std::nullopt);
    EXPECT_EQ(d.selected.back(), std::nullopt);
}

TEST(SignedIconsToolBar, ClicksSelectAndAreReportedDisabledItemsIgnoreThem)
{
    auto bar = PreferencesToolBarGenerator().generate();
    RecordingDelegate d;
    bar->setDelegate(&d, &d);
    bar->setSelectedIndex(0);
    // Selecting from code has already reported index 0, which would spoil the list compared below.
    // The clicked list needs no clearing: finding exactly {2} in it also proves that
    // setSelectedIndex() is not reported as a click.
    d.selected.clear();
    bar->itemController(2)->shouldSelect();
    EXPECT_EQ(d.selected, (std::vector<std::optional<int>>{2}));
    EXPECT_EQ(d.clicked, (std::vector<std::optional<int>>{2}));
    // Clicking the selected item again is only a click.
    bar->itemController(2)->shouldSelect();
    EXPECT_EQ(d.selected.size(), 1u);
    EXPECT_EQ(d.clicked.size(), 2u);
    // A disabled item ignores clicks and accessibility presses.
    bar->setItem(1, true);
    bar->itemController(1)->shouldSelect();
    // True comes back for a disabled item too, so the result does not tell whether the selection
    // moved; selectedIndex() does.
    EXPECT_TRUE(bar->itemView(1)->accessibilityPerformPress());
    EXPECT_EQ(bar->selectedIndex(), 2);
    EXPECT_EQ(d.clicked.size(), 2u);
    bar->setItem(1, false);
    EXPECT_TRUE(bar->itemView(1)->accessibilityPerformPress());
    EXPECT_EQ(bar->selectedIndex(), 1) << "a press selects as a click does";
    // An identifier that is no number makes a click do nothing.
    bar->itemController(0)->setIdentifier(QStringLiteral("first"));
    // A click finds its index through the identifier, not through the item's place in the bar:
    // this item is still the first, but the selection stays at 1.
    bar->itemController(0)->shouldSelect();
    EXPECT_EQ(bar->selectedIndex(), 1);
}

TEST(SignedIconsToolBar, TheBarIsBuiltWhenItsViewIsFirstAskedFor)
{
    SignedIconsToolBarViewController bar;
    bar.setItems({{ui::Image(), QStringLiteral("One"), {}, {}}, {ui::Image(), QStringLiteral("Two"), {}, {}}});
    EXPECT_EQ(bar.itemCount(), 0) << "no view, nothing built";
    // This setter is enough to load the view, and loading builds the two stored items, so the
    // count goes from 0 to 2 without an explicit call to view().
    bar.setBorderColor(ui::Color::black());
    EXPECT_TRUE(bar.isViewLoaded());
    EXPECT_EQ(bar.itemCount(), 2);
    // Index 2 is one past the end of a two-item bar: looking it up gives null, and setItem() below
    // leaves the existing items as they were.
    EXPECT_EQ(bar.itemView(2), nullptr);
    bar.setItem(2, true); // ignored
    EXPECT_FALSE(bar.itemController(1)->state().isDisabled);
}

TEST(SignedIconsToolBar, AccessibilityRolesLabelsAndSelection)
{
    auto bar = PreferencesToolBarGenerator().generate();
    SignedIconsToolBarView* view = bar->view();
    EXPECT_TRUE(view->isAccessibilityElement());
    EXPECT_EQ(view->accessibilityRole(), ui::AccessibilityRole::Toolbar);
    const auto children = view->accessibilityChildren();
    ASSERT_TRUE(children);
    ASSERT_EQ(children->size(), 3u);
    // The children were fetched before this call and are compared after it, so a selection has to
    // update the item views in place rather than replace them.
    bar->setSelectedIndex(1);
    const QStringList titles{QStringLiteral("General"), QStringLiteral("Automation")};
    for (int i = 0; i < 2; ++i) {
        SignedIconsToolBarItemView* item = bar->itemView(i);
        EXPECT_EQ((*children)[size_t(i)], item);
        EXPECT_EQ(item->accessibilityRole(), ui::AccessibilityRole::Button);
        EXPECT_EQ(item->accessibilitySubrole(), ui::AccessibilitySubrole::TabButton);
        EXPECT_EQ(item->accessibilityLabel(), titles[i]);
        // The list is present but empty, so the button offers no inner parts of its own to
        // assistive tools.
        EXPECT_TRUE(item->accessibilityChildren()->empty());
        EXPECT_EQ(item->accessibilityValue().toBool(), i == 1);
        EXPECT_EQ(item->accessibilityFrame(), ui::Rect()) << "no window yet";
    }
}

TEST(SignedIconsToolBar, ANarrowCentredBarSwitchesToProportionalWidthsForGood)
{
    auto bar = PreferencesToolBarGenerator().generate();
    SignedIconsToolBarView* view = bar->view();
    view->setFrame(ui::Rect(0, 0, 400, 70));
    // Frames are worked out during layout, so each setFrame() needs a layout pass before anything
    // is read.
    view->layoutSubtreeIfNeeded();
    EXPECT_FALSE(bar->fillsProportionally());
    const ui::Rect first = bar->itemView(0)->frame();
    const ui::Rect last = bar->itemView(2)->frame();
    // Equal gaps on both sides, within one unit: a first item starting at 100 needs the last to
    // end between 299 and 301.
    EXPECT_NEAR(first.minX(), 400 - last.maxX(), 1.0) << "centred";
    EXPECT_DOUBLE_EQ(bar->itemView(1)->frame().minX() - first.maxX(), 12) << "the generator's spacing";
    // At 120 the bar no longer fits in its centred form, and the layout pass itself makes the
    // switch. The last item must then end at least 3.5 short of the right edge.
    view->setFrame(ui::Rect(0, 0, 120, 70));
    view->layoutSubtreeIfNeeded();
    EXPECT_TRUE(bar->fillsProportionally());
    EXPECT_LE(bar->itemView(2)->frame().maxX(), 116.5);
    // This width was enough for the centred form before, so only the remembered switch can explain
    // the flag still being set.
    view->setFrame(ui::Rect(0, 0, 400, 70));
    view->layoutSubtreeIfNeeded();
    EXPECT_TRUE(bar->fillsProportionally()) << "never undone";
}

TEST(SignedIconsToolBar, TheSharedShellDrivesItThroughItsAdapter)
{
    struct ShellDelegate : PreferencesShellToolBarDelegate {
        std::vector<std::optional<int>> selected;
        void toolBarDidSelectItemAt(PreferencesShellToolBar&, std::optional<int> i) override { selected.push_back(i); }
    } shell;
    // Declared before the bar and the adapter, so it is destroyed after them; the item refers to
    // it by plain pointer.
    ui::View tabView;
    auto bar = std::make_unique<SignedIconsToolBarViewController>();
    bar->setItems({{ui::Image(), QStringLiteral("One"), {}, &tabView}, {ui::Image(), QStringLiteral("Two"), {}, {}}});
    // The adapter takes over the bar and leaves the local pointer null, so from here the bar is
    // reached through toolBar().
    SignedIconsShellToolBar adapter(std::move(bar));
    adapter.setDelegate(&shell);
    // Asking for the view builds the items, so this comes before the count.
    ASSERT_TRUE(adapter.view());
    EXPECT_EQ(adapter.itemCount(), 2);
    EXPECT_EQ(adapter.tab(0).tabView, &tabView);
    EXPECT_EQ(adapter.tab(5).tabView, nullptr);
    // Set after the items were built, and it must still reach them, as the next check shows.
    adapter.setItemConfigurator(std::make_shared<PreferencesToolBarGenerator::Configurator>());
    EXPECT_TRUE(adapter.toolBar().itemController(1)->configurator());
    // The click starts in the bar's own item and has to arrive at the shell's delegate, whose
    // callback has a different toolbar type; the adapter passes it on.
    adapter.toolBar().itemController(1)->shouldSelect();
    EXPECT_EQ(shell.selected, (std::vector<std::optional<int>>{1}));
    EXPECT_EQ(adapter.selectedIndex(), 1);
}
