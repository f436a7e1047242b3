#include <gtest/gtest.h>

#include <QCursor>
#include <QTest>

#include "controls/views/ZTEventAnnouncerView.h"
#include "platform/ui/app/Window.h"

using namespace controls;

// A view that slides under a still pointer (a bar segment growing frame by frame) turns hovered
// once it stops, and unhovered once it has slid away; the frames in between ask the display
// nothing.
TEST(EventAnnouncerMoveTest, HoverFollowsAViewThatSlidUnderAStillPointer)
{
    ui::Window window(ui::Rect(100, 100, 300, 100), ui::WindowStyleMaskBorderless);
    auto* content = new ui::View(ui::Rect(0, 0, 300, 100));
    window.setContentView(content);
    auto* view = new ZTEventAnnouncerView(ui::Rect(0, 0, 20, 100));
    content->addSubview(view);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(content->mapToGlobal(QPoint(150, 50)));
    if (!QTest::qWaitFor([&] { return window.underMouse(); }, 2000))
        GTEST_SKIP() << "the pointer did not reach the window";
    ASSERT_FALSE(view->isHovered());

    for (double width = 20; width <= 200; width += 10) {
        view->setFrame(ui::Rect(0, 0, width, 100));
        QTest::qWait(5);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->isHovered(); }, 1000));

    for (double width = 200; width >= 20; width -= 10) {
        view->setFrame(ui::Rect(0, 0, width, 100));
        QTest::qWait(5);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->isHovered(); }, 1000));
}
