/*
 * Draws a small panel at three moments of an animation and saves the frames side by side as one
 * PNG. The panel's layer holds a gradient bar and a round badge, while the title is painted by a
 * subview. A manual clock sets the time of each frame, so the picture does not depend on how fast
 * the test runs. The test itself only checks that the badge moved to the right and that the file
 * could be written.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/layers/BasicAnimation.h"
#include "platform/ui/layers/GradientLayer.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/text/AttributedString.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/views/View.h"
#include "tests/platform/ui/LayerTestSupport.h"

using ui::Color;
using ui::Rect;

namespace {

// Paints its text over the whole bounds, and paints nothing when there is no current graphics
// context.
class LabelView : public ui::View {
public:
    LabelView(const Rect& frame, ui::AttributedString text) : View(frame), m_text(std::move(text)) {}
    void drawRect(const Rect&) override
    {
        if (ui::GraphicsContext* ctx = ui::GraphicsContext::current())
            m_text.draw(*ctx, bounds());
    }

private:
    ui::AttributedString m_text;
};

} // namespace

// A panel-like view tree (layer-backed views, text, a moving badge) rendered at three moments
// of its animation into one strip, for a person to look at.
TEST(ViewTreeDemo, PanelWithTextAndAnimationRenderedToPng)
{
    layertest::ManualClock clock(0);
    ui::View panel(Rect(0, 0, 240, 120));
    panel.setWantsLayer(true);
    panel.layer()->setBackgroundColor(Color::fromRGBA(0.97, 0.97, 0.99));
    panel.layer()->setCornerRadius(12);

    ui::TextAttributes title;
    title.font = ui::Font::systemFont(17, ui::FontWeight::Semibold);
    title.foregroundColor = Color::fromRGBA(0.1, 0.12, 0.2);
    title.kern = 0.2;
    auto* label
        = new LabelView(Rect(16, 80, 210, 26), ui::AttributedString(QStringLiteral("Memory used: 7.4 GB"), title));
    panel.addSubview(label);

    auto bar = ui::GradientLayer::create();
    bar->setFrame(Rect(16, 50, 208, 12));
    bar->setCornerRadius(6);
    bar->setColors({Color::fromRGBA(0.23, 0.48, 0.96), Color::fromRGBA(0.55, 0.36, 0.96)});
    bar->setStartPoint(ui::Point(0, 0.5));
    bar->setEndPoint(ui::Point(1, 0.5));
    panel.layer()->addSublayer(bar);

    auto badge = ui::Layer::create();
    badge->setFrame(Rect(16, 14, 24, 24));
    badge->setCornerRadius(12);
    badge->setBackgroundColor(Color::fromRGBA(0.95, 0.55, 0.15));
    panel.layer()->addSublayer(badge);
    ui::BasicAnimation slide("position.x");
    // The slide starts at the badge's own centre, 16 + 12 = 28. It ends at 212, where the badge's
    // right edge, 212 + 12 = 224, meets the end of the bar at 16 + 208.
    slide.setFromValue(28);
    slide.setToValue(212);
    slide.setDuration(1);
    badge->addAnimation(slide, "slide");

    const int frames = 3;
    QImage strip(240 * frames, 120, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::darkGray);
    QPainter painter(&strip);
    std::vector<double> xs;
    for (int i = 0; i < frames; ++i) {
        // The frames are taken at 0, 0.45 and 0.9 seconds, all before the slide ends at 1.
        clock.set(i * 0.45);
        // The animated position has to be read as a presentation value, since nothing here changes
        // the model position.
        xs.push_back(badge->presentationValue("position.x").toDouble());
        panel.update();
        painter.drawImage(240 * i, 0, panel.renderToImage(1.0));
    }
    // The painter must let go of the strip before the image is saved.
    painter.end();
    EXPECT_LT(xs.front(), xs.back());

    const QString path = QDir(QStringLiteral(VIRELLE_BUILD_DIR)).filePath("test-output/ui-view-tree-demo.png");
    // Saving an image does not create folders, so a fresh build directory needs this first.
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(strip.save(path)) << path.toStdString();
}
