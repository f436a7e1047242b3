#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPaintEvent>

#include "platform/ui/controls/TextField.h"
#include "platform/ui/views/LayoutLoopGuard.h"
#include "platform/ui/views/View.h"

using ui::Rect;
using ui::View;

namespace {

// Counts its layout passes; asks for layout again from inside the pass `asksAgain` times.
class LayoutCounter : public View {
public:
    using View::View;
    int layouts = 0;
    int asksAgain = 0;
    int layoutsAtFirstPaint = -1;
    void layout() override
    {
        ++layouts;
        View::layout();
        if (asksAgain > 0) {
            --asksAgain;
            setNeedsLayout(true);
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (layoutsAtFirstPaint < 0)
            layoutsAtFirstPaint = layouts;
        View::paintEvent(event);
    }
};

void pumpEvents(int milliseconds = 50)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Replaces the failing handler of the test main while a test counts the reports itself.
struct LoopReports {
    std::vector<const View*> views;
    ui::LayoutLoopHandler previous = ui::setLayoutLoopHandler([this](const View& view) { views.push_back(&view); });
    ~LoopReports() { ui::setLayoutLoopHandler(std::move(previous)); }
};

TEST(ViewLayout, APassThatAsksForItselfWhileItSettlesIsRunAgainWithinThePass)
{
    LoopReports reports;
    LayoutCounter view(Rect(0, 0, 100, 100));
    view.show();
    pumpEvents();
    const int settled = view.layouts;
    view.asksAgain = 3;
    view.setNeedsLayout(true);
    view.layoutSubtreeIfNeeded();
    EXPECT_EQ(view.layouts, settled + 4);
    EXPECT_FALSE(view.needsLayout());
    pumpEvents();
    EXPECT_EQ(view.layouts, settled + 4) << "nothing left for a later pass";
    EXPECT_TRUE(reports.views.empty());
}

// The fault that kept the main thread busy: a pass that asks for itself every time.
TEST(ViewLayout, APassThatAsksForItselfEveryTimeIsReportedAndNotRunAgain)
{
    LoopReports reports;
    LayoutCounter view(Rect(0, 0, 100, 100));
    view.show();
    pumpEvents();
    view.asksAgain = 1000000;
    view.setNeedsLayout(true);
    pumpEvents(200);
    EXPECT_EQ(reports.views.size(), 1u);
    if (!reports.views.empty())
        EXPECT_EQ(reports.views.front(), &view);
    const int after = view.layouts;
    EXPECT_LE(after, 10) << "8 runs in its pass";
    pumpEvents(100);
    EXPECT_EQ(view.layouts, after) << "the loop is broken, not rescheduled";
}

// Nobody sees a view in a hidden window: it lays out when shown, before its first frame.
TEST(ViewLayout, AHiddenViewLaysOutOnlyWhenShownAndBeforeItsFirstFrame)
{
    LoopReports reports;
    LayoutCounter top(Rect(0, 0, 120, 80));
    auto* child = new LayoutCounter(Rect(0, 0, 40, 40));
    top.addSubview(child);
    top.setNeedsLayout(true);
    child->setNeedsLayout(true);
    pumpEvents();
    EXPECT_EQ(top.layouts, 0);
    EXPECT_EQ(child->layouts, 0);

    top.show();
    EXPECT_EQ(top.layouts, 1) << "laid out by the show itself";
    EXPECT_EQ(child->layouts, 1);
    pumpEvents();
    if (top.layoutsAtFirstPaint >= 0)
        EXPECT_EQ(top.layoutsAtFirstPaint, 1) << "the first frame shows the laid-out view";
    EXPECT_EQ(top.layouts, 1);

    top.hide();
    child->setFrame(Rect(0, 0, 60, 60)); // asks for its layout
    pumpEvents();
    EXPECT_EQ(child->layouts, 1);
    top.show();
    EXPECT_EQ(child->layouts, 2);
    EXPECT_TRUE(reports.views.empty());
}

// The access tab of Settings measured its wrapping labels inside its layout: setting the same
// width again asked for the next pass, for ever.
TEST(ViewLayout, ALabelMeasuredAtItsWidthInsideTheLayoutSettles)
{
    struct Column : View {
        using View::View;
        ui::TextField* label = nullptr;
        int layouts = 0;
        void layout() override
        {
            ++layouts;
            View::layout();
            label->setPreferredMaxLayoutWidth(bounds().width() - 10);
            const double h = label->intrinsicContentSize().height;
            label->setFrame(Rect(0, 0, bounds().width(), h));
        }
    };
    LoopReports reports;
    Column column(Rect(0, 0, 200, 300));
    column.label = ui::TextField::wrappingLabelWithString(
        QStringLiteral("A label that wraps over a few lines at the width of its column."));
    column.addSubview(column.label);
    column.show();
    pumpEvents();
    const int settled = column.layouts;
    EXPECT_LE(settled, 3);
    pumpEvents(100);
    EXPECT_EQ(column.layouts, settled);
    EXPECT_TRUE(reports.views.empty());
}

} // namespace
