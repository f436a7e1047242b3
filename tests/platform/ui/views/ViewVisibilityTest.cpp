#include <gtest/gtest.h>

#include "platform/ui/views/View.h"

using ui::Rect;
using ui::View;

namespace {

class CountingView : public View {
public:
    using View::View;
    int hides = 0;
    int unhides = 0;
    void viewDidHide() override { ++hides; }
    void viewDidUnhide() override { ++unhides; }
};

// Widget code that calls hide()/show() and view code that asks isHidden() must see one state.
TEST(ViewVisibility, WidgetHideAndShowReachTheViewsHiddenState)
{
    View parent(Rect(0, 0, 100, 100));
    auto* child = new CountingView(Rect(0, 0, 10, 10));
    parent.addSubview(child);

    child->QWidget::hide();
    EXPECT_TRUE(child->isHidden());
    EXPECT_EQ(child->hides, 1);

    child->setHidden(false);
    EXPECT_FALSE(child->isHidden());
    EXPECT_FALSE(child->QWidget::isHidden());
    EXPECT_EQ(child->unhides, 1);

    child->setHidden(true);
    child->QWidget::show();
    EXPECT_FALSE(child->isHidden());
    EXPECT_FALSE(child->QWidget::isHidden());
    EXPECT_EQ(child->hides, 2);
    EXPECT_EQ(child->unhides, 2);

    // A repeated hide tells nobody twice.
    child->QWidget::hide();
    child->QWidget::hide();
    EXPECT_EQ(child->hides, 3);
}

} // namespace
