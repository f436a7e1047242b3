/*
 * Checks small views of the disk access screens one by one: the logo's bounce and dragging, the
 * link button's title styling, and a background picture drawn across its view.
 */
#include "tests/diskaccess/DiskAccessTestSupport.h"

#include "diskaccess/views/DiskAccessLooks.h"
#include "diskaccess/views/DraggableImageView.h"
#include "diskaccess/views/HoverImageLinkButton.h"
#include "diskaccess/views/ZTCustomLinkButton.h"
#include "diskaccess/views/ZTDiskAccessBackgroundView.h"
#include "diskaccess/views/ZTJumpingDraggableLogoView.h"
#include "platform/ui/layers/Layer.h"
#include "styles/TagweaveBridge.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

TEST(LogoViews, BounceHasFourFallingHopsAndARest)
{
    const QList<double> k = ZTJumpingDraggableLogoView::bounceKeyframes();
    // Heights fall with the square of a hop's length: 22.5 at index 30, halfway through a hop of
    // 60 frames, and 5.625, a quarter of that, at 60 + 15, halfway through one of 30. Indexes 112
    // to 171 are 60 frames of rest.
    ASSERT_EQ(k.size(), 172);
    EXPECT_DOUBLE_EQ(k[0], 0);
    EXPECT_DOUBLE_EQ(k[30], 22.5);
    EXPECT_NEAR(k[60 + 15], 5.625, 1e-9);
    EXPECT_DOUBLE_EQ(k.last(), 0);
    for (int i = 112; i < 172; ++i)
        EXPECT_EQ(k[i], 0.0);

    ZTJumpingDraggableLogoView logo;
    EXPECT_FALSE(logo.isAnimating());
    logo.startJumping();
    logo.startJumping(); // the second replaces the first under the same key
    EXPECT_TRUE(logo.isAnimating());
    ASSERT_NE(logo.layer(), nullptr);
    EXPECT_NE(logo.layer()->animationForKey(ZTJumpingDraggableLogoView::kBounceKey), nullptr);
}

TEST(LogoViews, BundleWithoutIconShowsTheAppIconAndStillDragsThatBundle)
{
    QTemporaryDir dir;
    const platform::Bundle bundle = platform::Bundle::withPath(dir.path());
    ZTDraggableLogoView logo;
    // The temporary directory is empty, so it has no icon of its own, yet the dragged URL must
    // still point to it and not to the application whose icon is shown.
    logo.configure(bundle);
    EXPECT_TRUE(logo.image().isValid());
    EXPECT_EQ(logo.dragUrl(), QUrl::fromLocalFile(dir.path()));
    EXPECT_EQ(logo.draggingSourceOperationMask(), unsigned(ui::DragOperationLink));
    EXPECT_TRUE(logo.acceptsFirstMouse(nullptr));
}

TEST(SmallViews, LinkButtonStylesItsTitleOnlyWhenTheTitleIsSet)
{
    ZTCustomLinkButton link;
    EXPECT_EQ(link.linkTitle(), QString()) << "never none";
    link.setLinkTitle(QStringLiteral("Read more"));
    EXPECT_EQ(link.linkTitle(), QStringLiteral("Read more"));
    const auto style = DiskAccessLooks::textStyle(12, true);
    link.setStyle(style);
    EXPECT_FALSE(link.attributedTitle().attributesAt(0).font.has_value()
        && link.attributedTitle().attributesAt(0).font->pointSize() == 12)
        << "a style set afterwards waits for the next title";
    // The text is the same as before, so a setter that ignored unchanged titles would leave the
    // new style unapplied.
    link.setLinkTitle(QStringLiteral("Read more"));
    ASSERT_TRUE(link.attributedTitle().attributesAt(0).font.has_value());
    EXPECT_EQ(link.attributedTitle().attributesAt(0).font->pointSize(), 12);
    EXPECT_FALSE(link.url().has_value());

    HoverImageLinkButton image;
    EXPECT_FALSE(image.url().has_value());
    DraggableImageView picture;
    EXPECT_TRUE(picture.mouseDownCanMoveWindow());
}

TEST(SmallViews, BackgroundPictureIsStretchedOverTheWholeView)
{
    ZTDiskAccessBackgroundView view(ui::Rect(0, 0, 40, 10));
    EXPECT_TRUE(view.renderToImage().pixelColor(20, 5).alpha() == 0) << "nothing without a picture";
    QImage red(4, 4, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    view.setBackgroundImage(ui::Image::fromQImage(red));
    const QImage drawn = view.renderToImage();
    // The points lie near two corners and at the centre. A 4 by 4 picture drawn at its own size in
    // a 40 by 10 view could not cover all three.
    for (const QPoint p : {QPoint(1, 1), QPoint(38, 8), QPoint(20, 5)})
        EXPECT_EQ(drawn.pixelColor(p).red(), 255) << p.x();
}
