/*
 * Checks small view and window classes through their public getters. Most tests build an object,
 * apply one change or call, and compare the state that results; the block cases run one test body
 * over a table of pointer positions. ZTClicksBlockingView takes its pointer position from a
 * provider set by a static call, so the tests that set one clear it again and leave nothing behind
 * for the next.
 */
#include <gtest/gtest.h>

#include "platform/ui/layout/Constraint.h"
#include "windows/views/ViewPinning.h"
#include "windows/views/ZTClicksBlockingView.h"
#include "windows/views/ZTPreferencesCheckboxButtonCell.h"
#include "windows/views/ZTThroughClickingView.h"
#include "windows/windowclasses/AlertWindowCanBecomeKeyWindow.h"
#include "windows/windowclasses/WindowWithCustomControlsCanBecomeKeyWindow.h"
#include "windows/windowclasses/ZTPopupWindow.h"

#include <memory>

// Of the four attributes asked for here only Top yields a constraint; Bottom, Leading and Trailing
// are dropped without an error. Leaving the list out yields four constraints, enough to make the
// subview follow its container.
TEST(ViewPinning, PinsOnlyHeightWidthLeftAndTop)
{
    ui::View container(ui::Rect(0, 0, 200, 100));
    auto* sub = new ui::View(ui::Rect(5, 5, 10, 10));
    const auto constraints = addPinnedSubview(&container, sub,
        {ui::LayoutAttribute::Top, ui::LayoutAttribute::Bottom, ui::LayoutAttribute::Leading,
            ui::LayoutAttribute::Trailing});
    // A fatal check, because the next lines read element 0.
    ASSERT_EQ(constraints.size(), 1u);
    EXPECT_EQ(constraints[0]->firstAttribute(), ui::LayoutAttribute::Top);
    EXPECT_TRUE(constraints[0]->isActive());
    EXPECT_EQ(sub->superview(), &container);
    EXPECT_FALSE(sub->translatesAutoresizingMaskIntoConstraints());

    auto* filler = new ui::View;
    EXPECT_EQ(addPinnedSubview(&container, filler).size(), 4u);
    EXPECT_EQ(container.subviews().back(), filler);
    // Growing the container from 200x100 to 300x120 after pinning shows that the filler follows
    // through layout and did not just receive the container's size once.
    container.setFrame(ui::Rect(0, 0, 300, 120));
    container.layoutSubtreeIfNeeded();
    EXPECT_EQ(filler->frame(), ui::Rect(0, 0, 300, 120));
}

struct BlockCase {
    const char* name;
    ui::Point pointer;
    bool passes;
};

class ClicksBlocking : public ::testing::TestWithParam<BlockCase> {
protected:
    // Runs after each case, also when an expectation failed; the empty function removes the
    // provider.
    void TearDown() override { ZTClicksBlockingView::setMouseLocationProviderForTesting({}); }
};

// The ignore area holds its left and bottom edges but not its right and top ones.
TEST_P(ClicksBlocking, PassesOnlyInsideTheIgnoreArea)
{
    ZTClicksBlockingView view;
    view.setIgnoreArea(ui::Rect(100, 100, 50, 20));
    const ui::Point p = GetParam().pointer;
    // The point is captured by value because the provider stays installed until TearDown, when the
    // test body's locals are gone.
    ZTClicksBlockingView::setMouseLocationProviderForTesting([p] { return p; });
    EXPECT_EQ(view.passesClicksNow(), GetParam().passes);
}

// The area spans x from 100 up to 150 and y from 100 up to 120. So (100, 100) passes, while (150,
// 110) and (120, 120) each fail on one coordinate only.
INSTANTIATE_TEST_SUITE_P(Edges, ClicksBlocking,
    ::testing::Values(BlockCase{"Inside", {120, 110}, true}, BlockCase{"LeftBottomCorner", {100, 100}, true},
        BlockCase{"RightEdge", {150, 110}, false}, BlockCase{"TopEdge", {120, 120}, false},
        BlockCase{"Outside", {10, 10}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClicksBlockingDefaults, ZeroAreaSwallowsEverything)
{
    ZTClicksBlockingView view;
    EXPECT_EQ(view.frame(), ui::Rect());
    EXPECT_EQ(view.ignoreArea(), ui::Rect());
    // The pointer sits exactly on the empty area's origin. With the far edges excluded, no x
    // satisfies 0 <= x < 0, so even this point is blocked.
    ZTClicksBlockingView::setMouseLocationProviderForTesting([] { return ui::Point(0, 0); });
    EXPECT_FALSE(view.passesClicksNow());
    // There is no fixture here to do the reset. It is reached after a failed EXPECT, but a failed
    // ASSERT above it would skip it.
    ZTClicksBlockingView::setMouseLocationProviderForTesting({});
}

TEST(ThroughClickingView, HitsNothingNotEvenItsSubviews)
{
    ZTThroughClickingView view(ui::Rect(0, 0, 50, 50));
    // The subview covers its whole parent, so an ordinary hit test at (10, 10) would return it.
    view.addSubview(new ui::View(ui::Rect(0, 0, 50, 50)));
    EXPECT_EQ(view.hitTest(ui::Point(10, 10)), nullptr);
    EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(PreferencesCheckboxCells, SetTheirTitlePaddingsAtWake)
{
    ZTPreferencesCheckboxButtonCell wide;
    // Set before waking to show that awakeFromNib leaves the image padding alone while it sets the
    // text paddings.
    wide.setImagePaddingLeft(3);
    wide.awakeFromNib();
    EXPECT_EQ(wide.textPaddingLeft(), 14);
    EXPECT_EQ(wide.textPaddingTop(), -0.5);
    EXPECT_EQ(wide.imagePaddingLeft(), 3);
    ZTPreferencesCheckboxButtonP8605Cell narrow;
    narrow.awakeFromNib();
    EXPECT_EQ(narrow.textPaddingLeft(), 8);
    EXPECT_EQ(narrow.textPaddingTop(), -0.5);
}

TEST(WindowClasses, StyleAndKeyAndMainStatus)
{
    // The style passed in does not survive: Borderless here and Resizable below both end up as
    // Titled plus Closable.
    WindowWithCustomControlsCanBecomeKeyWindow key(ui::Rect(0, 0, 100, 100), ui::WindowStyleMaskBorderless);
    EXPECT_EQ(key.styleMask(), unsigned(ui::WindowStyleMaskTitled | ui::WindowStyleMaskClosable));
    EXPECT_TRUE(key.titlebarAppearsTransparent());
    EXPECT_TRUE(key.hasShadow());
    EXPECT_FALSE(key.isOpaque());
    EXPECT_TRUE(key.isMovableByWindowBackground());
    EXPECT_TRUE(key.canBecomeKeyWindow());
    EXPECT_FALSE(key.canBecomeMainWindow());

    WindowWithCustomControlsCanBecomeKeyAndMainWindow main(ui::Rect(0, 0, 100, 100), ui::WindowStyleMaskResizable);
    EXPECT_EQ(main.styleMask(), unsigned(ui::WindowStyleMaskTitled | ui::WindowStyleMaskClosable));
    EXPECT_TRUE(main.canBecomeKeyWindow());
    EXPECT_TRUE(main.canBecomeMainWindow());

    // Unlike its neighbours, this class keeps the style mask it is given.
    AlertWindowCanBecomeKeyWindow alert(ui::Rect(0, 0, 100, 100), ui::WindowStyleMaskBorderless);
    EXPECT_TRUE(alert.canBecomeKeyWindow());
    EXPECT_EQ(alert.styleMask(), unsigned(ui::WindowStyleMaskBorderless));

    // Replaced in the other direction: a titled, resizable request becomes Borderless.
    ZTPopupWindow popup(ui::Rect(0, 0, 100, 100), ui::WindowStyleMaskTitled | ui::WindowStyleMaskResizable);
    EXPECT_EQ(popup.styleMask(), unsigned(ui::WindowStyleMaskBorderless));
    EXPECT_TRUE(popup.titlebarAppearsTransparent());
    EXPECT_FALSE(popup.isOpaque());
    EXPECT_FALSE(popup.isMovableByWindowBackground());
    EXPECT_TRUE(popup.canBecomeKeyWindow());
}
