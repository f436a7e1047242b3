/*
 * Checks three separate drawing and view features: soft-light compositing into an image, frame
 * change notices, and link attributes laid over a text view's content. The tests share no state.
 */
#include <gtest/gtest.h>

#include "platform/core/NotificationCenter.h"
#include "platform/ui/controls/TextView.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/views/View.h"

#include <QImage>
#include <QPainter>

TEST(SoftLightCompositing, DarkensDarkAndLightensLightBackdrops)
{
    EXPECT_EQ(ui::toQtComposition(ui::CompositingOperation::SoftLight), QPainter::CompositionMode_SoftLight);
    QImage image(2, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixelColor(0, 0, QColor(60, 60, 60));
    image.setPixelColor(1, 0, QColor(200, 200, 200));
    {
        // The inner scope destroys the context before the pixels are read back.
        auto context = ui::GraphicsContext::forImage(image, true);
        context->setCompositingOperation(ui::CompositingOperation::SoftLight);
        context->setFillColor(ui::Color::fromRGBA(0, 0, 0, 1));
        // With an opaque black source, soft light squares the backdrop: 60 becomes about
        // 60*60/255=14 and 200 about 157. The loose bounds below allow for rounding.
        context->fillRect(ui::Rect(0, 0, 2, 1));
    }
    // A black source darkens each backdrop without turning it black.
    EXPECT_LT(image.pixelColor(0, 0).red(), 60);
    EXPECT_GT(image.pixelColor(0, 0).red(), 0);
    EXPECT_LT(image.pixelColor(1, 0).red(), 200);
    EXPECT_GT(image.pixelColor(1, 0).red(), 100);
}

TEST(ViewFrameNotices, PostedOnlyWhenAskedAndOnlyOnChange)
{
    ui::View view(ui::Rect(0, 0, 10, 10));
    int notices = 0;
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        ui::ViewFrameDidChangeNotification, &view, [&](const platform::Notification&) { ++notices; });
    // The size really changes here, but posting is still off, so nothing may arrive.
    view.setFrame(ui::Rect(0, 0, 20, 10));
    EXPECT_EQ(notices, 0);
    view.setPostsFrameChangedNotifications(true);
    // Same frame as before, so no notice even though posting is now on.
    view.setFrame(ui::Rect(0, 0, 20, 10));
    EXPECT_EQ(notices, 0);
    // A move alone and a resize alone each count as one change.
    view.setFrame(ui::Rect(5, 0, 20, 10));
    view.setFrame(ui::Rect(5, 0, 30, 10));
    EXPECT_EQ(notices, 2);
    // The observer captures a local by reference, so it is removed before the test returns.
    platform::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST(TextViewLinkAttributes, LaidOverLinkRunsOnly)
{
    ui::TextView view(ui::Rect(0, 0, 200, 40));
    ui::MutableAttributedString text(QStringLiteral("plain "));
    ui::TextAttributes link;
    link.link = QUrl(QStringLiteral("https://example.invalid"));
    text.append(QStringLiteral("link"), link);
    view.setAttributedString(text);
    EXPECT_TRUE(view.displayedString() == text);

    ui::TextAttributes look;
    look.foregroundColor = ui::Color::red();
    view.setLinkTextAttributes(look);
    const ui::AttributedString shown = view.displayedString();
    EXPECT_FALSE(shown.attributesAt(0).foregroundColor.has_value());
    // "plain " is six characters long, so index 0 lies in the plain run and index 7 inside the
    // link run.
    ASSERT_TRUE(shown.attributesAt(7).foregroundColor.has_value());
    EXPECT_TRUE(*shown.attributesAt(7).foregroundColor == ui::Color::red());
    // The link look appears only in the displayed string; the stored text keeps its own
    // attributes.
    EXPECT_TRUE(view.attributedString() == text);
}
