/*
 * Builds a gradient background with a moving, turning card and a ring on it, and renders five
 * instants side by side into a PNG in the build folder. The checks cover only that the card ends
 * further right than it began and that the file can be written and read back; the picture itself
 * is not compared.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include "platform/ui/layers/BasicAnimation.h"
#include "platform/ui/layers/GradientLayer.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/layers/LayerRenderer.h"
#include "platform/ui/layers/ShapeLayer.h"
#include "tests/platform/ui/LayerTestSupport.h"

using ui::Color;
using ui::Layer;
using ui::Rect;

// Renders a small scene at five moments of its animation into one strip, for a person to look at.
TEST(LayerDemo, AnimatedTreeRenderedToPng)
{
    layertest::ManualClock clock(0);
    auto root = ui::GradientLayer::create();
    root->setFrame(Rect(0, 0, 160, 100));
    root->setColors({Color::fromRGBA(0.15, 0.2, 0.35), Color::fromRGBA(0.45, 0.6, 0.85)});
    root->setStartPoint(ui::Point(0.5, 0));
    root->setEndPoint(ui::Point(0.5, 1));

    auto card = Layer::create();
    card->setFrame(Rect(20, 30, 50, 40));
    card->setBackgroundColor(Color::white());
    card->setCornerRadius(10);
    card->setBorderWidth(2);
    card->setBorderColor(Color::fromRGBA(0.9, 0.5, 0.1));
    card->setShadowOpacity(0.6);
    card->setShadowRadius(4);
    card->setShadowOffset(ui::Size(0, -4));
    root->addSublayer(card);

    auto ring = ui::ShapeLayer::create();
    ring->setFrame(Rect(10, 5, 30, 30));
    QPainterPath p;
    p.addEllipse(QRectF(0, 0, 30, 30));
    // The inner circle sits centred in the outer one, 8 + 14 + 8 = 30. The even-odd rule leaves it
    // open, which makes the ring.
    p.addEllipse(QRectF(8, 8, 14, 14));
    ring->setPath(p);
    ring->setFillRule(ui::ShapeLayer::FillRule::EvenOdd);
    ring->setFillColor(Color::fromRGBA(0.2, 0.6, 0.3));
    card->addSublayer(ring);

    ui::BasicAnimation move("position.x");
    // 45 is the middle of the card's frame, 20 + 50 / 2, so the move starts from where the frame
    // puts the card.
    move.setFromValue(45);
    move.setToValue(115);
    move.setDuration(1);
    move.setTimingFunction(ui::TimingFunction::easeInEaseOut());
    card->addAnimation(move, "move");
    ui::BasicAnimation turn("transform.rotation.z");
    turn.setFromValue(0);
    turn.setToValue(-M_PI / 2);
    turn.setDuration(1);
    card->addAnimation(turn, "turn");

    const int frames = 5;
    QImage strip(160 * frames, 100, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    std::vector<double> xs;
    for (int i = 0; i < frames; ++i) {
        // The factor keeps the last frame at 0.999 s, just before the 1 s animations end; once
        // they are over, the card would show at its model position again.
        const double t = i / double(frames - 1) * 0.999;
        // Set before both the value is read and the tree rendered, so that they belong to the same
        // instant.
        clock.set(t);
        xs.push_back(card->presentationValue("position.x").toDouble());
        painter.drawImage(160 * i, 0, ui::LayerRenderer::renderToImage(*root, QSize(160, 100)));
    }
    // Ends painting on the strip before it is saved.
    painter.end();
    EXPECT_LT(xs.front(), xs.back());

    const QString path = QDir(QStringLiteral(VIRELLE_BUILD_DIR)).filePath("ui_layers_demo.png");
    ASSERT_TRUE(strip.save(path)) << path.toStdString();
    EXPECT_FALSE(QImage(path).isNull());
}
