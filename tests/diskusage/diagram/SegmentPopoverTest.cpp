/*
 * Checks the popover that names a segment of the usage bar: its styling, its single background
 * painter and its place on screen. A two-category diagram is put in a window beneath a title and a
 * percentage, laid out so that a badly placed popover would cover one of them. The placement tests
 * run once with and once without a compositor, as the popover's window must be cut to shape when
 * there is none. They also save pictures of the result in the light and dark appearance.
 */
#include "diskusage/diagram/DiagramSegmentInfoPopoverVC.h"
#include "diskusage/diagram/UniversalDiagramViewController.h"
#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/app/Compositing.h"
#include "platform/ui/app/Panel.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/layers/AnimationClock.h"
#include "platform/ui/layers/Layer.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

using namespace foundation;
using namespace diskusage;

namespace {

enum class Pair { Used, Free };

} // namespace

// A specialization has to be declared in a namespace that encloses the template's own, so the
// unnamed namespace is closed before it and opened again after it. It must also come before the
// first use of the diagram with Pair.
template <>
struct diskusage::DiagramCategory<Pair> {
    static const std::vector<Pair>& allCases()
    {
        // Static, because the function returns a reference that must outlive the call.
        static const std::vector<Pair> all{Pair::Used, Pair::Free};
        return all;
    }
    static std::optional<ui::Color> color(Pair p)
    {
        return p == Pair::Used ? ui::Color::fromHex(u"E0508CFF") : ui::Color::fromHex(u"D8D8E0FF");
    }
    static QString name(Pair p) { return p == Pair::Used ? QStringLiteral("Used") : QStringLiteral("Free"); }
};

namespace {

using Popover = DiagramSegmentInfoPopoverVC;

// Plain text in one font and colour.
class PlainStyle final : public AttributedStringGenerator {
public:
    // The label's text comes from this style, so a configurator without one leaves the label as it
    // was. The first popover test relies on that.
    explicit PlainStyle(ui::Color color) : m_color(std::move(color)) {}
    ui::AttributedString convertString(const QString& text) const override
    {
        ui::TextAttributes attributes;
        attributes.foregroundColor = m_color;
        return ui::AttributedString(text, attributes);
    }
    QString prepareString(const QString& text) const override { return text; }

private:
    ui::Color m_color;
};

// The fields are the corner radius, the label style and the background. The text colours pair up
// with those of bubble(): white on the dark bubble, near-black on the pale one.
Popover::DiagramSegmentPopoverUIConfigurator look(ui::Color background)
{
    return {10, std::make_shared<PlainStyle>(ui::Color::dynamic(ui::Color::white(), ui::Color::fromHex(u"1C1C22FF"))),
        std::move(background)};
}

ui::Color bubble()
{
    return ui::Color::dynamic(ui::Color::fromHex(u"3C3C46FF"), ui::Color::fromHex(u"E8E8F0FF"));
}

// mkpath() also succeeds when the folder exists, so repeated runs write over their earlier
// pictures.
QString outputDir()
{
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output/diagram");
    QDir().mkpath(dir);
    return dir;
}

TEST(SegmentInfoPopover, ConfigurationStylesTheLabelAndTheOnePainter)
{
    Popover vc;
    vc.sizeLabel()->setStringValue(QStringLiteral("before"));
    vc.configure(QStringLiteral("Used: 4 GB"));
    EXPECT_EQ(vc.sizeLabel()->stringValue(), QStringLiteral("before")); // no configurator yet

    // No label style: radius and colour still apply, the label still keeps its text.
    vc.setStyleConfigurator(Popover::DiagramSegmentPopoverUIConfigurator{6, nullptr, ui::Color::red()});
    vc.configure(QStringLiteral("Used: 4 GB"));
    EXPECT_EQ(vc.sizeLabel()->stringValue(), QStringLiteral("before"));
    EXPECT_DOUBLE_EQ(vc.view()->layer()->cornerRadius(), 6);
    EXPECT_EQ(vc.view()->backgroundColor()->toQColor(), QColor(Qt::red));

    vc.setStyleConfigurator(look(ui::Color::red()));
    vc.configure(QStringLiteral("Used: 4 GB"));
    EXPECT_EQ(vc.sizeLabel()->stringValue(), QStringLiteral("Used: 4 GB"));

    // Shown twice in a window: one painter, under everything, recoloured in place.
    ui::Window window(ui::Rect(0, 0, 200, 60), ui::WindowStyleMaskBorderless);
    auto* frame = new ui::View(ui::Rect(0, 0, 200, 60));
    window.setContentView(frame);
    frame->addSubview(vc.view());
    // Shown, hidden and shown again, since a painter added at each showing would only be noticed
    // the second time.
    window.orderFront();
    window.orderOut();
    window.orderFront();
    QCoreApplication::processEvents();
    int painters = 0;
    // The painter is looked for among the siblings of the popover's view, because it is placed in
    // the parent and not in the view itself.
    for (ui::View* v : frame->subviews())
        painters += qobject_cast<PopoverBackgroundView*>(v) ? 1 : 0;
    EXPECT_EQ(painters, 1);
    ASSERT_NE(vc.view()->backgroundView(), nullptr);
    // The first subview is drawn first, so at the front of this list the painter lies beneath the
    // content.
    EXPECT_EQ(frame->subviews().front(), vc.view()->backgroundView());
    // Neither configure() nor a new showing follows, so the new colour has to reach the painter
    // that is already there.
    vc.setStyleConfigurator(look(ui::Color::blue()));
    EXPECT_EQ(vc.view()->backgroundView()->backgroundColor->toQColor(), QColor(Qt::blue));
    window.orderOut();
}

// A segment bar in a window, its used share above at the right, as the disk section lays it.
class PopoverPlacementTest : public ::testing::TestWithParam<bool> {
protected:
    // The clock and the compositor setting are overridden before any window exists, so that window
    // and popover are built under them. The test parameter is true for a compositor. Both settings
    // are shared by the whole process, which is why TearDown puts them back.
    void SetUp() override
    {
        ui::AnimationClock::shared().setManual(true);
        ui::Compositing::setOverride(GetParam());
        window = std::make_unique<ui::Window>(ui::Rect(300, 300, 300, 70), ui::WindowStyleMaskBorderless);
        root = new ui::View(ui::Rect(0, 0, 300, 70));
        window->setContentView(root);
        figure = ui::TextField::labelWithString(QStringLiteral("42%"));
        // The figure spans y 38 to 62 and the bar y 22 to 32. That leaves 6 points between them,
        // too little for a popover standing above the bar.
        figure->setFrame(ui::Rect(240, 38, 48, 24)); // y up: the header line
        root->addSubview(figure);
        title = ui::TextField::labelWithString(QStringLiteral("Disk Usage"));
        title->setFrame(ui::Rect(30, 38, 120, 24));
        root->addSubview(title);
        Diagram::DiagramUIConfigurator style;
        style.segmentPopoverUIConfigurator = look(bubble());
        diagram.setStyleConfigurator(style);
        // The popover has to keep clear of these two views, and the tests below check it against
        // them.
        diagram.setPopoverAvoidedViews({figure, title});
        root->addSubview(diagram.view());
        diagram.view()->setFrame(ui::Rect(12, 22, 276, 10));
        // Sizes of 3 and 1 split the 276-point bar into about 207 and 69 points. The middle of
        // Used then falls near x 115, under the title, and that of Free near x 253, under the
        // figure, so each segment has a text above it to avoid.
        diagram.updateCategorySize(Pair::Used, 3);
        diagram.updateCategorySize(Pair::Free, 1);
        // Past the segments' half-second move.
        for (int i = 0; i < 12; ++i)
            ui::AnimationClock::shared().advance(0.05);
        // The twelve steps of 0.05 add up to 0.6 seconds. Measured earlier, the segments would
        // still be moving and the arrow would be compared with a passing position.
        QCoreApplication::processEvents();
        window->orderFront();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        ui::Compositing::setOverride(std::nullopt);
        ui::Appearance::setOverrideForTesting(std::nullopt);
        ui::AnimationClock::shared().setManual(false);
    }
    using Diagram = UniversalDiagramViewController<Pair>;

    // The window and the popover over it, as the screen shows them.
    QImage screenshot(UniversalDiagramSegmentView* segment) const
    {
        const ui::Rect w = window->frame();
        const ui::Rect p = segment->segmentInfoPopover()->window()->frame();
        // The picture covers both windows, whichever side of the bar the popover stands on.
        const ui::Rect all = w.united(p);
        QImage shot(int(all.size.width) * 2, int(all.size.height) * 2, QImage::Format_ARGB32_Premultiplied);
        // The image has two pixels per point, and with this ratio set the painter works in points.
        shot.setDevicePixelRatio(2);
        // A backdrop colour makes the transparent parts of both windows visible in the picture.
        shot.fill(QColor(90, 110, 90));
        QPainter painter(&shot);
        auto put = [&](ui::Window* win, const ui::Rect& f) {
            QImage image = win->contentView()->renderToImage(2.0);
            // The mask is in points and the image at twice that scale, so pixel 7 is looked up as
            // point 3.
            if (!win->mask().isEmpty()) {
                // Without a compositor only the window's shape reaches the screen.
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (!win->mask().contains(QPoint(x / 2, y / 2)))
                            image.setPixelColor(x, y, Qt::transparent);
            }
            // Screen coordinates grow upwards and image coordinates downwards, so the offset is
            // measured from the top. If the popover reaches y 400 and the window ends at 370, the
            // window is drawn 30 points down.
            painter.drawImage(QPointF(f.minX() - all.minX(), all.maxY() - f.maxY()), image);
        };
        put(window.get(), w);
        // Drawn last so that the popover lies over the window.
        put(segment->segmentInfoPopover()->window(), p);
        return shot;
    }

    std::unique_ptr<ui::Window> window;
    ui::View* root = nullptr;
    ui::TextField* figure = nullptr;
    ui::TextField* title = nullptr;
    Diagram diagram;
};

TEST_P(PopoverPlacementTest, StandsBesideTheBarWithItsArrowOnTheSegmentAndNeverOverTheFigure)
{
    // The popover is a window of its own, so everything is converted to screen coordinates before
    // it is compared.
    const ui::Rect bar = diagram.view()->convertRectToScreen(diagram.view()->bounds());
    const ui::Rect figureRect = figure->convertRectToScreen(figure->bounds());
    for (auto [category, name] : {std::pair{Pair::Used, "used"}, std::pair{Pair::Free, "free"}}) {
        UniversalDiagramSegmentView* segment = diagram.segment(category);
        segment->showInfoPopover();
        QCoreApplication::processEvents();
        ASSERT_TRUE(segment->isPopoverShown()) << name;
        ui::Window* popup = segment->segmentInfoPopover()->window();
        const ui::Rect shown = popup->frame();
        // Holds although the arrow touches the bar: rectangles that merely share an edge do not
        // intersect.
        EXPECT_FALSE(shown.intersects(bar)) << name;
        EXPECT_FALSE(shown.intersects(figureRect)) << name;
        EXPECT_FALSE(popup->isOpaque()) << name;
        // Its stacking is not the window manager's to decide (it could put it under the panel).
        EXPECT_TRUE(popup->windowFlags() & Qt::X11BypassWindowManagerHint) << name;
        // The arrow's tip touches the bar at the segment's middle.
        const ui::Rect seg = segment->convertRectToScreen(segment->bounds());
        PopoverBackgroundView* painter = segment->popoverVC()->view()->backgroundView();
        ASSERT_NE(painter, nullptr) << name;
        // arrowPosition is counted from the popover's left edge, so the two add up to a screen
        // position.
        EXPECT_NEAR(shown.minX() + painter->arrowPosition, seg.midX(), 1.0) << name;
        // Above the bar the popover's lower edge meets the bar's top; below it, its upper edge
        // meets the bar's bottom. One of the two must match exactly, leaving no gap.
        const bool above = segment->popoverEdge() == ui::RectEdge::MaxY;
        EXPECT_DOUBLE_EQ(above ? shown.minY() : shown.maxY(), above ? bar.maxY() : bar.minY()) << name;
        // One colour from the body to the tip of the arrow.
        const QImage drawn = popup->contentView()->renderToImage(1.0);
        const QColor body = drawn.pixelColor(3, drawn.height() / 2); // in the padding, beside the text
        // Image rows count downwards, so an arrow pointing down ends at the last rows: row 38 of
        // 40 is checked, or row 1 when it points up. Both lie one row inside the edge.
        const int tipY = above ? drawn.height() - 2 : 1;
        EXPECT_EQ(drawn.pixelColor(int(painter->arrowPosition), tipY), body) << name;
        if (!GetParam()) {
            // Without a compositor the window is cut to the bubble: the corners are not on screen.
            EXPECT_FALSE(popup->mask().isEmpty()) << name;
            // The corner on the arrow's side is taken, where only the arrow itself reaches the
            // edge. The middle of the arrow's column must in turn be part of the shape.
            EXPECT_FALSE(popup->mask().contains(QPoint(0, above ? int(shown.size.height) - 1 : 0))) << name;
            EXPECT_TRUE(popup->mask().contains(QPoint(int(painter->arrowPosition), int(shown.size.height) / 2)))
                << name;
        }
        for (bool dark : {false, true}) {
            ui::Appearance::setOverrideForTesting(dark ? ui::Appearance::darkAqua() : ui::Appearance::aqua());
            // The painter is told to redraw after the appearance changes, so that the picture
            // shows its colours for that appearance.
            segment->popoverVC()->view()->backgroundView()->setNeedsDisplay();
            // Category, compositor and appearance are all in the name, so the two runs leave eight
            // separate pictures. They are there to be looked at and are not compared.
            screenshot(segment).save(outputDir()
                + QStringLiteral("/popover-%1-%2-%3.png")
                      .arg(QString::fromLatin1(name),
                          GetParam() ? QStringLiteral("compositor") : QStringLiteral("plain"),
                          dark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
        ui::Appearance::setOverrideForTesting(std::nullopt);
        segment->hideInfoPopover();
        EXPECT_FALSE(segment->isPopoverShown()) << name;
    }
}

TEST_P(PopoverPlacementTest, ThePlaceholdersHintCoversNoText)
{
    // Turns the diagram into its placeholder, which has a segment of its own with a hint in place
    // of a category.
    diagram.setIsDummy(true);
    UniversalDiagramSegmentView* dummy = diagram.dummySegment();
    dummy->setDummyHintText(QStringLiteral("Click to start scan"));
    QCoreApplication::processEvents();
    dummy->showInfoPopover();
    QCoreApplication::processEvents();
    // An ASSERT, because the lines below use the popover's window.
    ASSERT_TRUE(dummy->isPopoverShown());
    const ui::Rect shown = dummy->segmentInfoPopover()->window()->frame();
    EXPECT_FALSE(shown.intersects(title->convertRectToScreen(title->bounds())));
    EXPECT_FALSE(shown.intersects(figure->convertRectToScreen(figure->bounds())));
    dummy->hideInfoPopover();
}

// Bool() yields false and true, and the names make the runs readable in the test list.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutCompositor, PopoverPlacementTest, ::testing::Bool(),
    [](const auto& info) { return info.param ? std::string("Compositor") : std::string("NoCompositor"); });

} // namespace
