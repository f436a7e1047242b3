/*
 * Checks helpers that attach subviews with constraints, test the pointer against a view, draw a
 * border and report the screen scale. The layout tests change or set up a container, run a layout
 * pass by hand and then read the frame, because constraints take effect only in that pass. The
 * pointer tests need a window that is really exposed before the mouse is moved.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "controls/views/ViewExtensions.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/views/View.h"

TEST(ViewExtensionsTest, AddToContainerMovesTheViewAndTiesItToTheContainer)
{
    ui::View old(ui::Rect(0, 0, 50, 50));
    ui::View container(ui::Rect(0, 0, 100, 60));
    // This starting frame must not survive: after the move the container alone decides the size.
    auto* view = new ui::View(ui::Rect(5, 5, 10, 10));
    old.addSubview(view);
    ViewExtensions::addToContainer(view, &container);
    EXPECT_EQ(view->superview(), &container);
    // Left on, the autoresizing mask would add constraints of its own that compete with the ones
    // tying the view to the container.
    EXPECT_FALSE(view->translatesAutoresizingMaskIntoConstraints());
    container.setFrameSize(ui::Size(300, 200));
    container.layoutSubtreeIfNeeded();
    EXPECT_EQ(view->frame(), ui::Rect(0, 0, 300, 200));
}

TEST(ViewExtensionsTest, InsetsLeaveMarginsOnEachSide)
{
    ui::View container(ui::Rect(0, 0, 100, 100));
    auto* sub = new ui::View;
    // Insets are signed offsets, so the far sides are negative. Width and height are both 100 - 8
    // - 4 = 88.
    ViewExtensions::addSubview(&container, sub, ui::EdgeInsets(8, 8, -4, -4));
    container.layoutSubtreeIfNeeded();
    // y up: the 4-point bottom margin is the origin's y.
    EXPECT_EQ(sub->frame(), ui::Rect(8, 4, 88, 88));
}

TEST(ViewExtensionsTest, PinnedToEdgesFollowsTheParent)
{
    ui::View container(ui::Rect(0, 0, 40, 30));
    auto* sub = new ui::View(ui::Rect(1, 1, 2, 2));
    ViewExtensions::addSubviewPinnedToEdges(&container, sub);
    container.layoutSubtreeIfNeeded();
    EXPECT_EQ(sub->frame(), ui::Rect(0, 0, 40, 30));
}

TEST(ViewExtensionsTest, PointerTests)
{
    ui::View lone(ui::Rect(0, 0, 20, 20));
    EXPECT_FALSE(ViewExtensions::isMouseOverView(&lone)); // no shown window

    ui::View host(ui::Rect(0, 0, 200, 100));
    auto* view = new ui::View(ui::Rect(10, 10, 50, 30));
    host.addSubview(view);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // The middle of the 50 by 30 view, in the view's own coordinates.
    QTest::mouseMove(view, QPoint(25, 15));
    EXPECT_TRUE(ViewExtensions::isMouseOverViewBounds(view));
    EXPECT_TRUE(ViewExtensions::isMouseOverView(view));
    // Bounds are half-open: with a width of 50, x = 0 is inside and x = 50 is not.
    QTest::mouseMove(view, QPoint(50, 15)); // the right edge is outside
    EXPECT_FALSE(ViewExtensions::isMouseOverViewBounds(view));
    QTest::mouseMove(view, QPoint(0, 15)); // the left edge is inside
    EXPECT_TRUE(ViewExtensions::isMouseOverViewBounds(view));
}

TEST(ViewExtensionsTest, BorderOfWidthTwoLiesInsideTheBounds)
{
    ui::View view(ui::Rect(0, 0, 20, 20));
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    auto context = ui::GraphicsContext::forImage(image, false);
    {
        // drawBorder takes no context and draws into the current one, so the image's context is
        // made current first.
        ui::GraphicsContext::ScopedCurrent current(context.get());
        ViewExtensions::drawBorder(&view, 2, ui::Color::red());
    }
    EXPECT_EQ(image.pixelColor(0, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(1, 10), QColor(Qt::red));
    // Columns 0 and 1 are red and column 2 is untouched, so the line grows inwards from the edge
    // and is not centred on it.
    EXPECT_EQ(image.pixelColor(2, 10).alpha(), 0);
}

TEST(ViewExtensionsTest, RetinaFollowsTheScreenScale)
{
    ui::View view(ui::Rect(0, 0, 10, 10));
    // A view without a screen is taken as having scale 2, so the helper is expected to answer true
    // there.
    const double scale = view.windowWidget()->screen() ? view.windowWidget()->screen()->devicePixelRatio() : 2.0;
    EXPECT_EQ(ViewExtensions::isOnRetinaScreen(&view), scale > 1);
}

TEST(ViewExtensionsTest, ViewScrolledPartlyOutCountsOnlyWhereItShows)
{
    ui::View host(ui::Rect(0, 0, 200, 200));
    auto* scroll = new ui::ScrollView(ui::Rect(0, 100, 100, 100));
    host.addSubview(scroll);
    auto* document = new ui::View(ui::Rect(0, 0, 100, 400));
    scroll->setDocumentView(document);
    // The cell is 400 points tall in a scroll view that shows 100, so most of it is always
    // clipped.
    auto* cell = new ui::View(ui::Rect(0, 0, 100, 400));
    document->addSubview(cell);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.layoutSubtreeIfNeeded();

    // The scroll view covers the top half of the host (y up: origin 100).
    QTest::mouseMove(&host, QPoint(50, 50));
    EXPECT_TRUE(ViewExtensions::isMouseOverView(cell));
    // Below it the cell's bounds may still lie under the pointer, clipped: not over the view.
    int clippedHits = 0;
    // Widget coordinates count down from the top, so all three points lie below the scroll view's
    // lower edge at 100.
    for (int y : {110, 150, 195}) {
        QTest::mouseMove(&host, QPoint(50, y));
        clippedHits += ViewExtensions::isMouseOverViewBounds(cell);
        EXPECT_FALSE(ViewExtensions::isMouseOverView(cell)) << y;
    }
    // At least one point must hit the bare bounds; otherwise the checks in the loop would pass
    // without any clipping being tested.
    EXPECT_GT(clippedHits, 0);
}
