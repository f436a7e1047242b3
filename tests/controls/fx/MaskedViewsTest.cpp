/*
 * Renders a masked image view and reads single pixels to check where its two colours meet. The
 * fixture places a 10-wide image view and a 5-wide mask view under one parent, both at the origin,
 * so the mask's frame and the resulting mask rectangle have the same numbers. Tests then change
 * the mask and look at the rectangle and the pixels.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "controls/fx/ZTMaskedImageView.h"
#include "platform/ui/drawing/Image.h"

namespace {

ui::Image square()
{
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return ui::Image::fromQImage(image);
}

class MaskedViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.setFrame(ui::Rect(0, 0, 100, 100));
        view = new ZTMaskedImageView(ui::Rect(0, 0, 10, 10));
        mask = new ui::View(ui::Rect(0, 0, 5, 10));
        parent.addSubview(view);
        parent.addSubview(mask);
        view->setImage(square());
        view->setImageScaling(ui::ImageScaling::AxesIndependently);
        view->setDefaultColor(ui::Color::red());
        view->setMaskedColor(ui::Color::blue());
        view->awakeFromNib();
    }
    QColor pixel(int x, int y) { return view->renderToImage(1.0).pixelColor(x, y); }

    ui::View parent;
    ZTMaskedImageView* view = nullptr;
    ui::View* mask = nullptr;
};

} // namespace

TEST_F(MaskedViewsTest, ContentSplitsAtTheMask)
{
    view->setMaskView(mask);
    EXPECT_EQ(view->maskRect(), ui::Rect(0, 0, 5, 10));
    // The mask covers x from 0 to 5, so x = 2 takes the masked colour and x = 8 the default one.
    EXPECT_EQ(pixel(2, 5), QColor(Qt::blue));
    EXPECT_EQ(pixel(8, 5), QColor(Qt::red));

    // Outside the bounds: all in the default colour.
    view->setMaskRect(ui::Rect(50, 50, 5, 5));
    EXPECT_EQ(pixel(2, 5), QColor(Qt::red));
}

TEST_F(MaskedViewsTest, ReplacedMaskStopsReporting)
{
    view->setMaskView(mask);
    view->setMaskView(nullptr);
    // The detached mask grows to 10 wide, but the view keeps the last rectangle it was given,
    // still 5 wide.
    mask->setFrame(ui::Rect(0, 0, 10, 10));
    EXPECT_EQ(view->maskRect(), ui::Rect(0, 0, 5, 10));
}

TEST(MaskedViewsDefaultsTest, UnconfiguredViewDrawsNothingVisible)
{
    ZTMaskedImageView view(ui::Rect(0, 0, 10, 10));
    // The image is opaque black, yet without either colour set the pixel stays fully transparent.
    view.setImage(square());
    EXPECT_EQ(view.renderToImage(1.0).pixelColor(5, 5).alpha(), 0);
}
