/*
 * Checks how windows and their layout give way when the screen offers little height. One test
 * feeds a window manager made-up visible frame sizes and polls it by hand, another turns a view's
 * spacing constraints flexible and back, and the last makes sure an unregistered window is left
 * alone.
 */
#include <gtest/gtest.h>

#include "controls/windows/SystemTextSizeManager.h"
#include "platform/ui/layout/Constraint.h"

TEST(SystemTextSizeTest, MinimumSizeFollowsTheVisibleFrame)
{
    auto window = std::make_unique<ui::Window>(ui::Rect(0, 0, 600, 700), ui::WindowStyleMaskBorderless);
    window->setMinSize(ui::Size(600, 700));
    SystemTextSizeWindowManager manager(window.get());
    // The window wants 600 by 700 but only 600 of height is available, so minimum and frame both
    // drop to 600 by 600. The width fits in 1440 and stays.
    manager.setDebugVisibleFrameSize(ui::Size(1440, 600));
    manager.poll();
    EXPECT_EQ(window->minSize(), ui::Size(600, 600));
    EXPECT_EQ(window->frame().size, ui::Size(600, 600));
    EXPECT_EQ(window->frame().origin, window->screen()->visibleFrame().origin);
    const ui::Point origin = window->frame().origin;

    // 875 has room for 700, so the original minimum returns and the frame grows back. The manager
    // must therefore remember the first size and not work from the reduced one.
    manager.setDebugVisibleFrameSize(ui::Size(1440, 875));
    manager.poll();
    EXPECT_EQ(window->minSize(), ui::Size(600, 700));
    EXPECT_EQ(window->frame().size, ui::Size(600, 700));
    EXPECT_EQ(window->frame().origin, origin);
}

TEST(SystemTextSizeTest, FlexibleViewsShrinkSpacingToHalfAndKeepNeighboursApart)
{
    ui::View container(ui::Rect(0, 0, 200, 200));
    auto* top = new ui::View(ui::Rect(0, 150, 200, 40));
    auto* bottom = new ui::View(ui::Rect(0, 10, 200, 40));
    auto* loose = new ui::View(ui::Rect(0, 80, 200, 20));
    container.addSubview(top);
    container.addSubview(bottom);
    container.addSubview(loose);
    // Reads as: top edge of bottom = 1 × bottom edge of top + 20. Made flexible, the gap may
    // shrink to 20 / 2 = 10, so the second replacement is "at least 10" and the original is
    // switched off to avoid a conflict.
    auto spacing = ui::Constraint::make(
        bottom, ui::LayoutAttribute::Top, ui::LayoutRelation::Equal, top, ui::LayoutAttribute::Bottom, 1, 20);
    spacing->setActive(true);
    ViewHeightConstraintsHeightFlexible flex(&container);
    ASSERT_EQ(flex.originalConstraints().size(), 1u);
    flex.makeFlexible();
    EXPECT_FALSE(spacing->isActive());
    ASSERT_EQ(flex.flexibleConstraints().size(), 2u);
    EXPECT_EQ(flex.flexibleConstraints()[1]->constant(), 10);
    EXPECT_EQ(flex.flexibleConstraints()[1]->relation(), ui::LayoutRelation::GreaterThanOrEqual);
    // top–loose and loose–bottom are not linked by any constraint.
    EXPECT_EQ(flex.antiOverlapConstraints().size(), 2u);
    flex.makeFixed();
    EXPECT_TRUE(spacing->isActive());
    EXPECT_TRUE(flex.flexibleConstraints().empty());
}

TEST(SystemTextSizeTest, ViewOfAnUnregisteredWindowIsIgnored)
{
    ui::Window window;
    auto* content = new ui::View(ui::Rect(0, 0, 100, 100));
    window.setContentView(content);
    // Adding a view must not create a manager for its window as a side effect.
    SystemTextSizeManager::shared().addFlexibleView(content);
    for (const auto& m : SystemTextSizeManager::shared().windowManagers())
        EXPECT_NE(m->window(), &window);
}
