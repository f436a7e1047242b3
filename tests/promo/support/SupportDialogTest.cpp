/*
 * Checks the support dialog as the application's factory builds it, and the presenter that shows
 * it. The presenter gets a callback that makes a dialog, calls it once, and brings the same window
 * back to the centre at each showing. The render test writes two images, one empty and one with
 * typed text.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/app/Screen.h"
#include "platform/ui/app/Window.h"
#include "promo/support/SupportDialogWindowPresenter.h"
#include "promo/support/ZTSupportDialogFactory.h"
#include "promo/support/ZTSupportDialogWC.h"
#include "tests/promo/PromoRenderSupport.h"

using namespace promo;

TEST(SupportDialogRender, WritesTheApplicationsDialog)
{
    auto dialog = ZTSupportDialogFactory::generateSupportDialog();
    ui::View* content = dialog->window()->contentView();
    // No event loop runs between these steps, so the layout is forced before each image is taken.
    content->layoutSubtreeIfNeeded();
    promo_test::writeTestOutput(content->renderToImage(2.0), QStringLiteral("promo-support-dialog.png"));
    dialog->messageTextView()->setPlainText(QStringLiteral("The panel does not open after the update.\nSecond line"));
    content->layoutSubtreeIfNeeded();
    promo_test::writeTestOutput(content->renderToImage(2.0), QStringLiteral("promo-support-dialog-typed.png"));
}

TEST(SupportDialogPresenter, ShowsOneDialogAtTheLevelAskedFor)
{
    int made = 0;
    SupportDialogWindowPresenter presenter([&made] {
        ++made;
        return ZTSupportDialogFactory::generateSupportDialog();
    });
    presenter.showWindow();
    presenter.showWindow();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(presenter.vc()->window()->isVisible());
    presenter.setLevel(static_cast<int>(ui::WindowLevel::StatusBar));
    EXPECT_EQ(presenter.level(), static_cast<int>(ui::WindowLevel::StatusBar));
    EXPECT_EQ(presenter.vc()->configurator()->defaultAppName, QStringLiteral("Virelle"));

    // A callback that returns null leaves the presenter without a dialog. The level then reads as
    // Floating, and the two calls after it only have to return.
    SupportDialogWindowPresenter empty([] { return std::unique_ptr<ZTSupportDialogWC>(); });
    EXPECT_EQ(empty.level(), static_cast<int>(ui::WindowLevel::Floating));
    empty.setLevel(0);
    empty.showWindow();
}

TEST(SupportDialogPresenter, CentresTheDialogAtEveryShowing)
{
    SupportDialogWindowPresenter presenter([] { return ZTSupportDialogFactory::generateSupportDialog(); });
    // Asking for the controller already makes the dialog, before any showing.
    ui::Window* window = presenter.vc()->window();
    // Worked out anew at each call from the current frame. On a screen 1440 wide a window 381 wide
    // would start at 529.5, and the tolerance of 1 absorbs such halves.
    const auto centred = [window] {
        const ui::Rect v = ui::Screen::mainScreen()->visibleFrame();
        const ui::Rect f = window->frame();
        return ui::Point(v.x() + (v.width() - f.width()) / 2, v.y() + (v.height() - f.height()) / 2);
    };
    presenter.showWindow();
    EXPECT_NEAR(window->frame().origin.x, centred().x, 1);
    EXPECT_NEAR(window->frame().origin.y, centred().y, 1) << "the first showing sits at the centre";

    // Moved by the user and asked for again: back to the centre, the same window.
    window->setFrameOrigin(window->frame().origin.offsetBy(-120, 90));
    presenter.showWindow();
    EXPECT_EQ(presenter.vc()->window(), window);
    EXPECT_NEAR(window->frame().origin.x, centred().x, 1);
    EXPECT_NEAR(window->frame().origin.y, centred().y, 1);
}
