#include "app/panel/MemoryUsageDiagram.h"

#include "platform/ui/app/Window.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace app;

namespace {

constexpr qint64 kTotal = 16LL << 30;
// On a 100-point bar (98 to share between the two segments, one point per device pixel), one
// pixel of the used segment is this many bytes.
constexpr qint64 kPixel = kTotal / 98;

struct Bar {
    MemoryUsageDiagram diagram;
    Bar()
    {
        diagram.controller().view()->setFrame(ui::Rect(0, 0, 100, 8));
        set(kTotal / 2);
    }
    void set(qint64 used)
    {
        diagram.updateCategorySize(MemoryUsageCategory::Used, used);
        diagram.updateCategorySize(MemoryUsageCategory::Free, kTotal - used);
    }
    int passes() { return diagram.controller().view()->layoutPasses(); }
    double usedWidth() { return diagram.controller().segment(MemoryUsageCategory::Used)->frame().size.width; }
    qint64 usedSize() { return *diagram.controller().segment(MemoryUsageCategory::Used)->size(); }
};

} // namespace

// The panel hands the bar new figures every second; only those that move a segment by a device
// pixel lay it out (and animate it). The popover's size is always the newest.
TEST(MemoryUsageDiagramTest, TheBarMovesOnlyByWholeDevicePixels)
{
    struct Case {
        const char* what;
        qint64 change;
        bool laidOut;
    } cases[] = {
        {"a few megabytes", 4 << 20, false},
        {"half a pixel", kPixel / 2, false},
        {"a pixel", kPixel + kPixel / 10, true},
        {"a pixel less", -(kPixel + kPixel / 10), true},
        {"twenty pixels", 20 * kPixel, true},
    };
    for (const Case& c : cases) {
        Bar bar;
        const int passes = bar.passes();
        const double width = bar.usedWidth();
        bar.set(kTotal / 2 + c.change);
        EXPECT_EQ(bar.passes() > passes, c.laidOut) << c.what;
        EXPECT_EQ(bar.usedSize(), kTotal / 2 + c.change) << c.what;
        if (!c.laidOut)
            EXPECT_EQ(bar.usedWidth(), width) << c.what;
    }
}

TEST(MemoryUsageDiagramTest, SmallStepsAddUpToAMoveAndTheBarLandsOnTheNewest)
{
    Bar bar;
    const int passes = bar.passes();
    bar.set(kTotal / 2 + kPixel * 4 / 10);
    bar.set(kTotal / 2 + kPixel * 8 / 10);
    EXPECT_EQ(bar.passes(), passes);
    bar.set(kTotal / 2 + kPixel * 12 / 10); // 1.2 pixels from where it was drawn
    EXPECT_GT(bar.passes(), passes);
    EXPECT_NEAR(bar.usedWidth(), 98.0 * double(kTotal / 2 + kPixel * 12 / 10) / double(kTotal), 1e-6);

    // A size taken in quietly and then moved to by a later one is laid out all the same.
    const int before = bar.passes();
    bar.set(kTotal / 2 + kPixel * 16 / 10);
    bar.diagram.controller().view()->setFrame(ui::Rect(0, 0, 400, 8)); // four times the pixels
    const int resized = bar.passes();
    EXPECT_GT(resized, before);
    bar.set(kTotal / 2 + kPixel * 16 / 10);
    EXPECT_NEAR(bar.usedWidth(), 398.0 * double(kTotal / 2 + kPixel * 16 / 10) / double(kTotal), 1e-6);
}

// On screen a move is drawn in a step per device pixel (at most 30) over half a second, not in a
// frame per screen refresh, and it ends on the newest sizes.
TEST(MemoryUsageDiagramTest, AMoveOnScreenTakesAStepPerPixel)
{
    struct Case {
        const char* what;
        qint64 change;
        int steps;
    } cases[] = {
        {"three and a half pixels", kPixel * 35 / 10, 3},
        {"forty pixels", 40 * kPixel, MemoryUsageDiagram::kMostSteps},
    };
    for (const Case& c : cases) {
        Bar bar;
        ui::Window window(ui::Rect(100, 100, 120, 20), ui::WindowStyleMaskBorderless);
        window.setContentView(new ui::View(ui::Rect(0, 0, 120, 20)));
        window.contentView()->addSubview(bar.diagram.controller().view());
        window.orderFront();
        const double scale = bar.diagram.controller().view()->backingScaleFactor();
        if (scale != 1.0)
            GTEST_SKIP() << "the steps are counted for one device pixel per point";
        const int passes = bar.passes();
        bar.set(kTotal / 2 + c.change);
        EXPECT_TRUE(bar.diagram.isMoving()) << c.what;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !bar.diagram.isMoving(); }, 5000)) << c.what;
        EXPECT_EQ(bar.passes() - passes, c.steps) << c.what;
        EXPECT_EQ(bar.usedSize(), kTotal / 2 + c.change) << c.what;
        EXPECT_NEAR(bar.usedWidth(), 98.0 * double(kTotal / 2 + c.change) / double(kTotal), 1e-6) << c.what;
        window.orderOut();
        bar.diagram.controller().view()->removeFromSuperview();
    }
}
