/*
 * Checks how images are found by name in a folder, which pixel density is used for a target, and
 * how an image that could not be loaded behaves. The fixture writes PNG files into a temporary
 * folder for each of its tests and gives each density its own colour, so a drawn pixel tells which
 * file was used. The tests without the fixture cover a tinted template picture and an image drawn
 * by a callback.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/drawing/Image.h"

using namespace ui;

namespace {

// A bundle folder with a picture at 1× (red) and 2× (blue), and one only at 2×.
class ImageFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        save("ring", 8, 6, Qt::red);
        save("ring@2x", 16, 12, Qt::blue);
        save("dot@2x", 10, 10, Qt::green);
    }
    void save(const QString& name, int w, int h, QColor c)
    {
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(c);
        // A failed ASSERT here leaves only save(), so SetUp() goes on to the next picture; the
        // fatal failure still keeps the test body from running.
        ASSERT_TRUE(img.save(dir.filePath(name + ".png")));
    }
    // The target is 10 by 10 points at either density. At scale 2 it has 20 by 20 pixels, so point
    // (5, 5) is found at pixel (10, 10).
    QImage drawAt(const Image& image, double scale)
    {
        QImage out(int(10 * scale), int(10 * scale), QImage::Format_ARGB32_Premultiplied);
        out.setDevicePixelRatio(scale);
        out.fill(Qt::transparent);
        auto c = GraphicsContext::forImage(out, false);
        image.draw(*c, Rect(0, 0, 10, 10));
        // The context draws on the local image, so it is ended before that image is returned.
        c.reset();
        return out;
    }
    // Deletes the folder and its pictures when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(ImageFolder, NamedImagePicksTheRepresentationForTheScale)
{
    const Image ring = Image::named("ring", dir.path());
    ASSERT_TRUE(ring.isValid());
    EXPECT_EQ(ring.size(), Size(8, 6)) << "points from the 1× picture";
    EXPECT_FALSE(ring.isTemplate());
    // A QColor made from a QRgb ignores the alpha, so this compares the colour alone.
    EXPECT_EQ(QColor(drawAt(ring, 1).pixel(5, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(drawAt(ring, 2).pixel(10, 10)), QColor(Qt::blue));
    const Image dot = Image::named("dot", dir.path());
    EXPECT_EQ(dot.size(), Size(5, 5)) << "a 2× picture alone counts half";
}

TEST_F(ImageFolder, ANamedPictureDrawsTheSameAfterItsRenderingWasDropped)
{
    const Image ring = Image::named("ring", dir.path());
    // QImage shares its data between copies, so equal constBits() means the same buffer. Holding
    // on to this image also keeps its buffer from being reused, without which the later check for
    // a different address would prove nothing.
    const QImage first = ring.toQImage(2);
    EXPECT_EQ(ring.toQImage(2).constBits(), first.constBits()) << "the rendering is kept";
    Image::discardNamedRenderings();
    const QImage again = ring.toQImage(2);
    EXPECT_NE(again.constBits(), first.constBits()) << "drawn anew";
    EXPECT_EQ(again, first);
    EXPECT_EQ(QColor(drawAt(ring, 2).pixel(10, 10)), QColor(Qt::blue));
}

TEST_F(ImageFolder, MissingImagesAreEmptyAndDrawNothing)
{
    const Image missing = Image::named("nothing", dir.path());
    EXPECT_FALSE(missing.isValid());
    EXPECT_EQ(missing.size(), Size());
    EXPECT_TRUE(missing.toQImage().isNull());
    EXPECT_EQ(qAlpha(drawAt(missing, 1).pixel(5, 5)), 0);
    // An empty name, an empty folder and a null QImage each give an invalid image.
    EXPECT_FALSE(Image::named("", dir.path()).isValid());
    EXPECT_FALSE(Image::named("ring", QString()).isValid());
    EXPECT_FALSE(Image::fromQImage(QImage()).isValid());
    // A broken file is no image either.
    QFile bad(dir.filePath("bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a png");
    // Closing writes the buffered text to disk before the lookup reads the file.
    bad.close();
    EXPECT_FALSE(Image::named("bad", dir.path()).isValid());
    // Drawing into an empty or negative rect does nothing.
    Image::named("ring", dir.path())
        .draw(*GraphicsContext::forImage(*new QImage(1, 1, QImage::Format_ARGB32), false), Rect(0, 0, -5, 0));
}

TEST(Image, TemplateSvgFromTheImagesFolderTintsInOneColour)
{
    const Image star = Image::named("starTemplate", VIRELLE_FIXTURES_DIR "/ui_views");
    ASSERT_TRUE(star.isValid());
    EXPECT_TRUE(star.isTemplate());
    EXPECT_EQ(star.size(), Size(16, 12));
    // At scale 2 the 16 by 12 points become 32 by 24 pixels, so row 4 is in the top half and row
    // 20 in the bottom half.
    const QImage tinted = star.tinted(Color::red()).toQImage(2);
    ASSERT_EQ(tinted.size(), QSize(32, 24));
    EXPECT_EQ(QColor(tinted.pixel(16, 4)), QColor(Qt::red)) << "ink (the top half) takes the tint";
    EXPECT_EQ(qAlpha(tinted.pixel(16, 20)), 0) << "no ink stays clear";
    EXPECT_FALSE(star.tinted(Color::red()).isTemplate());
}

TEST(Image, DrawingHandlerImagesDrawOnDemandAtOpacity)
{
    int calls = 0;
    const Image drawn = Image::withDrawingHandler(Size(4, 4), false, [&](GraphicsContext& c, const Rect& r) {
        ++calls;
        c.fillRect(r, Color::black());
        return true;
    });
    QImage out(4, 4, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        auto c = GraphicsContext::forImage(out, false);
        drawn.draw(*c, Rect(0, 0, 4, 4), 0.5);
    }
    // One draw runs the handler once. Its opaque black at opacity 0.5 leaves an alpha of about
    // 128.
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(qAlpha(out.pixel(2, 2)), 128, 2);
}

} // namespace
