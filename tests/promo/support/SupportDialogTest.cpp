#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/app/Window.h"
#include "promo/support/SupportDialogWindowPresenter.h"
#include "promo/support/ZTSupportDialogFactory.h"
#include "promo/support/ZTSupportDialogWC.h"
#include "tests/promo/PromoRenderSupport.h"

TEST(SupportDialogRender, WritesTheApplicationsDialog)
{
    auto dialog = ZTSupportDialogFactory::generateSupportDialog();
    ui::View* content = dialog->window()->contentView();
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

    SupportDialogWindowPresenter empty([] { return std::unique_ptr<ZTSupportDialogWC>(); });
    EXPECT_EQ(empty.level(), static_cast<int>(ui::WindowLevel::Floating));
    empty.setLevel(0);
    empty.showWindow();
}
