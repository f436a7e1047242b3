/*
 * Draws three cards into a panel and saves the picture, using shadow, clipping, gradient and
 * styled text together. Each card paints itself in drawRect when the panel is rendered. The single
 * pixel check at the end only makes sure that something opaque was drawn in the top card.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/Gradient.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/text/AttributedString.h"
#include "platform/ui/views/View.h"

using namespace ui;

namespace {

class Card : public View {
public:
    Card(const Rect& frame, QString title, Color tint) : View(frame), m_title(std::move(title)), m_tint(tint) {}
    void drawRect(const Rect&) override
    {
        GraphicsContext& c = *GraphicsContext::current();
        const BezierPath shape = BezierPath::roundedRect(bounds().insetBy(4, 4), 8, 8);
        c.saveGraphicsState();
        // Set between save and restore, so that only the white shape casts a shadow and not the
        // gradient or the text.
        c.setShadow(Shadow{Color::black().withAlphaComponent(0.3), Size(0, -2), 4});
        c.setFillColor(Color::white());
        shape.fill(c);
        c.restoreGraphicsState();
        c.saveGraphicsState();
        // Keeps the gradient, which is drawn over the full bounds, inside the rounded corners. The
        // restore below lifts the clip before the text is drawn.
        shape.addClip(c);
        if (auto g = Gradient::make(m_tint, m_tint.withAlphaComponent(0.2)))
            g->drawInRect(c, bounds(), 90);
        c.restoreGraphicsState();
        TextAttributes a;
        a.font = Font::systemFont(15, FontWeight::Semibold);
        a.foregroundColor = Color::black();
        a.kern = 0.3;
        AttributedString(m_title, a).draw(c, bounds().insetBy(14, 10));
    }

private:
    QString m_title;
    Color m_tint;
};

// Renders a small tree to a picture for a person to look at.
TEST(DemoRender, WritesAPanelPicture)
{
    View panel(Rect(0, 0, 320, 240));
    panel.addSubview(new Card(Rect(0, 120, 320, 120), "Memory used: 7.4 GB", Color::fromHex(u"59BDFF")));
    panel.addSubview(new Card(Rect(0, 0, 160, 120), "Free up", Color::fromHex(u"F2D049")));
    panel.addSubview(new Card(Rect(160, 0, 160, 120), "Disk: 112 GB free", Color::fromHex(u"B57AED")));
    // At scale 2 the picture is 640 by 480 pixels, so pixel (320, 60) is the point 160 across and
    // 30 below the top, well inside the top card.
    const QImage img = panel.renderToImage(2.0);
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output");
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(img.save(dir + "/ui-views-demo.png"));
    // The top card (y-up 120…240) is at the top of the picture.
    EXPECT_GT(qAlpha(img.pixel(320, 60)), 200);
}

} // namespace
