/*
 * Shows a rounded sheet over a coloured parent window on an X display, grabs that piece of the
 * screen and counts near-black pixels in it. Parent and sheet must both be exposed before the
 * grab, or the picture would lack one of them. The sheet is ended last, and its code has to come
 * back through the callback given at the start.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "controls/windows/SheetPresenter.h"
#include "controls/windows/TransparentWindow.h"
#include "platform/ui/app/Compositing.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/layers/Layer.h"

namespace {

// All three channels must be under 40, so neither the parent's light blue (about 128, 191, 255)
// nor the white card counts.
bool isBlack(QColor c)
{
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

} // namespace

// An alert-style sheet goes over a clear host window the size of its parent. On a desktop
// without a compositor the parent stays visible around the rounded sheet.
TEST(SheetOverParentTest, ClearHostWindowNeverBlacksOutTheParent)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display";
    ASSERT_FALSE(ui::Compositing::isActive()) << "the test display runs no compositor";
    ui::Window parent(ui::Rect(100, 200, 420, 320), ui::WindowStyleMaskBorderless);
    parent.setBackgroundColor(ui::Color::fromRGBA(0.5, 0.75, 1.0));
    parent.orderFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    auto* sheet = new TransparentWindow(ui::Rect(0, 0, 220, 120));
    sheet->contentView()->setWantsLayer(true);
    ui::Layer* card = sheet->contentView()->layer();
    ASSERT_NE(card, nullptr);
    card->setBackgroundColor(ui::Color::white());
    card->setCornerRadius(14);
    card->setMasksToBounds(true);
    int response = 0;
    SheetPresenter::beginSheet(&parent, sheet, [&](int r) { response = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    QTest::qWait(300);

    const QRect area = parent.frameGeometry();
    // Window 0 means the whole screen, so the picture holds the sheet as stacked over the parent,
    // not the parent's own content alone.
    const QImage shot
        = parent.QWidget::screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output");
    QDir().mkpath(dir);
    shot.save(dir + "/sheet-over-parent.png");

    int black = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            black += isBlack(shot.pixelColor(x, y));
    // The limit is half a percent of the picture: 672 pixels for 420 x 320.
    EXPECT_LT(black, shot.width() * shot.height() / 200) << "black pixels over the parent";
    const QRect s = sheet->frameGeometry().translated(-area.topLeft());
    const QColor middle = shot.pixelColor(s.center());
    EXPECT_GT(middle.red(), 230);
    EXPECT_GT(middle.green(), 230);
    EXPECT_GT(middle.blue(), 230);

    SheetPresenter::endSheet(sheet, 7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return response == 7; }, 5000));
}
