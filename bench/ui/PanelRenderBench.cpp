// Time per frame of a panel-sized view tree: ~320×480, 40 subviews with text, pictures,
// gradients and rounded paths, rendered the way the panel's window repaints it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/Gradient.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/text/AttributedString.h"
#include "platform/ui/views/View.h"

namespace {

using namespace ui;

Image icon()
{
    // Built on the first call and shared by every row afterwards, so only the first frame to draw
    // a row pays for it. The 32 pixels at scale 2.0 match the 16-point square that Row draws into.
    static const Image image = [] {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::darkCyan);
        p.drawEllipse(2, 2, 28, 28);
        // Ended by hand because p is still alive at the return, and img must not be handed over
        // while a painter is active on it.
        p.end();
        return Image::fromQImage(img, 2.0);
    }();
    return image;
}

class Row : public View {
public:
    Row(const Rect& frame, int index) : View(frame)
    {
        // Both strings are built once per row and kept, so frames after the first can reuse
        // whatever layout a string holds.
        TextAttributes a;
        a.font = Font::systemFont(13);
        a.foregroundColor = Color::labelColor();
        auto style = std::make_shared<ParagraphStyle>();
        style->lineBreakMode = LineBreakMode::ByTruncatingTail;
        a.paragraphStyle = style;
        m_title = AttributedString(QStringLiteral("Process with a long name number %1").arg(index), a);
        // The copy shares the paragraph style through its pointer, so a later change to style
        // would reach both strings.
        TextAttributes b = a;
        b.font = Font::monospacedDigitSystemFont(12, FontWeight::Medium);
        b.foregroundColor = Color::secondaryLabelColor();
        // Index 37 gives 37 % 7 = 2 and 37 % 10 = 7, hence "2.7 GB".
        m_size = AttributedString(QStringLiteral("%1.%2 GB").arg(index % 7).arg(index % 10), b);
    }
    void drawRect(const Rect&) override
    {
        GraphicsContext& c = *GraphicsContext::current();
        c.fillRect(bounds(), Color::controlBackgroundColor());
        icon().draw(c, Rect(6, 3, 16, 16));
        // In a row 320 wide the title runs from 28 to 248 and the size from 256 to 316, which
        // leaves a gap of 8 between them.
        m_title.draw(c, Rect(28, 2, bounds().width() - 100, 18));
        m_size.draw(c, Rect(bounds().width() - 64, 2, 60, 18));
    }

private:
    AttributedString m_title;
    AttributedString m_size;
};

class Header : public View {
public:
    using View::View;
    void drawRect(const Rect&) override
    {
        GraphicsContext& c = *GraphicsContext::current();
        if (auto g = Gradient::make(Color::fromHex(u"59BDFF"), Color::fromHex(u"B57AED")))
            g->drawInRect(c, bounds(), 90);
        BezierPath ring = BezierPath::oval(Rect(16, 16, 88, 88));
        ring.setLineWidth(8);
        c.setStrokeColor(Color::white());
        ring.stroke(c);
        TextAttributes a;
        a.font = Font::systemFont(28, FontWeight::Bold);
        a.foregroundColor = Color::white();
        a.kern = -0.4;
        // Unlike the strings in Row, this one is made anew on each draw, so its construction
        // counts in every frame.
        AttributedString(QStringLiteral("7.4 GB"), a).draw(c, Rect(120, 40, 180, 40));
    }
};

std::unique_ptr<View> makePanel()
{
    auto panel = std::make_unique<View>(Rect(0, 0, 320, 480));
    panel->addSubview(new Header(Rect(0, 360, 320, 120)));
    // Rows are 22 high but only 9 apart, from y = 343 for index 0 down to y = 10 for index 37, so
    // neighbours overlap and much of the area is painted repeatedly. With the header and the
    // button they make the 40 subviews named in the benchmark's label; change both together.
    for (int i = 0; i < 38; ++i)
        panel->addSubview(new Row(Rect(0, 352 - (i + 1) * 9.0, 320, 22), i));
    auto* button = new Header(Rect(200, 8, 110, 28));
    panel->addSubview(button);
    return panel;
}

void BM_PanelFrame(benchmark::State& state)
{
    auto panel = makePanel();
    // Twice 320×480 in pixels; the ratio of 2.0 lets the views keep drawing in points.
    QImage frame(640, 960, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2.0);
    for (auto _ : state) {
        // Clearing is inside the timed loop and so part of the result. It is needed because
        // DrawChildren alone paints no window background, and the previous frame would remain
        // underneath. The empty region passed to render means the whole panel.
        frame.fill(Qt::transparent);
        panel->render(&frame, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.SetLabel("320x480 @2x, 40 subviews");
}
BENCHMARK(BM_PanelFrame)->Unit(benchmark::kMillisecond);

void BM_AttributedStringMeasure(benchmark::State& state)
{
    TextAttributes a;
    a.font = Font::systemFont(13);
    a.kern = 0.2;
    const QString text = QStringLiteral("Memory used by applications and caches");
    for (auto _ : state) {
        // A new string each time: the layout kept by a string would hide the cost.
        const AttributedString s(text, a);
        benchmark::DoNotOptimize(s.boundingRect(Size(200, 1000)));
    }
}
BENCHMARK(BM_AttributedStringMeasure)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin while being constructed. A
    // value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has already removed the arguments it recognises, so the benchmark library
    // parses what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
