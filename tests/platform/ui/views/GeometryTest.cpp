/*
 * Checks the value arithmetic of points, sizes, rects and insets, including empty, negative and
 * non-finite input. The expected numbers depend on two conventions: rects are half-open, and y
 * points up unless a function is the flipped variant.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/views/Geometry.h"

using ui::EdgeInsets;
using ui::Point;
using ui::Rect;
using ui::Size;

namespace {

struct ContainsCase {
    Point p;
    bool inside;
};

TEST(Geometry, ContainsPointIsHalfOpen)
{
    // Covers x from 10 up to but not including 40, and y from 20 up to but not including 60.
    const Rect r(10, 20, 30, 40);
    const ContainsCase cases[] = {
        {{10, 20}, true}, // min corner inside
        {{39.999, 59.999}, true},
        {{40, 30}, false}, // max x edge outside
        {{20, 60}, false}, // max y edge outside
        {{9.999, 30}, false},
        {{20, 19.999}, false},
        {{25, 40}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_FALSE(Rect(5, 5, 0, 10).containsPoint({5, 6})) << "an empty rect holds nothing";
}

TEST(Geometry, InsetsMoveTheOriginByTheBottomInYUpSpace)
{
    const Rect r(0, 0, 100, 50);
    const EdgeInsets e(1, 2, 3, 4);
    // The insets are top 1, left 2, bottom 3, right 4. Width is 100-2-4=94 and height 50-1-3=46; y
    // moves by the bottom inset here, and by the top inset in the flipped variant.
    EXPECT_EQ(r.insetBy(e), Rect(2, 3, 94, 46));
    EXPECT_EQ(r.insetByFlipped(e), Rect(2, 1, 94, 46));
    EXPECT_EQ(r.insetBy(10, 5), Rect(10, 5, 80, 40));
    // Insetting past the middle gives an empty rect at the centre, never a negative size.
    const Rect over = r.insetBy(60, 0);
    EXPECT_EQ(over.size.width, 0);
    EXPECT_EQ(over.origin.x, 50);
    // Top and bottom together take 80 from a height of 50.
    EXPECT_TRUE(r.insetBy(EdgeInsets(40, 0, 40, 0)).isEmpty());
}

TEST(Geometry, UnionAndIntersection)
{
    const Rect a(0, 0, 10, 10), b(5, 5, 10, 10);
    EXPECT_EQ(a.intersection(b), Rect(5, 5, 5, 5));
    EXPECT_EQ(a.united(b), Rect(0, 0, 15, 15));
    EXPECT_TRUE(a.intersection(Rect(10, 0, 5, 5)).isNull()) << "touching edges do not overlap";
    EXPECT_EQ(a.united(Rect()), a) << "an empty operand is ignored";
    EXPECT_FALSE(a.intersects(Rect(20, 20, 1, 1)));
}

TEST(Geometry, NegativeAndNonFiniteValuesAreSanitised)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A negative size moves the origin to the opposite corner: 10-4=6 and 10-6=4.
    EXPECT_EQ(Rect(10, 10, -4, -6).standardized(), Rect(6, 4, 4, 6));
    EXPECT_EQ(Rect(nan, 1, inf, 2).standardized(), Rect(0, 1, 0, 2));
    EXPECT_EQ(Size(-3, nan).sanitized(), Size(0, 0));
    EXPECT_EQ(Rect(10, 10, -4, -6).minX(), 6);
    EXPECT_EQ(Rect(10, 10, -4, -6).maxY(), 10);
    const QRectF q = Rect(nan, nan, -5, 5).toQt();
    EXPECT_TRUE(std::isfinite(q.x()) && std::isfinite(q.y()));
    EXPECT_GE(q.width(), 0);
}

TEST(Geometry, FlippingBetweenYUpAndYDown)
{
    // The far edge becomes the near one: 100-10-30=60.
    EXPECT_EQ(ui::flippedRect(Rect(0, 10, 20, 30), 100), Rect(0, 60, 20, 30));
    EXPECT_EQ(ui::flippedRect(ui::flippedRect(Rect(3, 4, 5, 6), 50), 50), Rect(3, 4, 5, 6));
    // Rounds outwards: x runs from 1.2 to 5.3, so 1 to 6, and y from 3.7 to 5.9, so 3 to 6.
    EXPECT_EQ(Rect(1.2, 3.7, 4.1, 2.2).integral(), Rect(1, 3, 5, 3));
}

} // namespace
