/*
 * Renders the support dialog from the factory to two images, one as built and one with two lines
 * typed in, for viewing; nothing about them is asserted.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/app/Window.h"
#include "promo/support/SupportDialogWindowPresenter.h"
#include "promo/support/ZTSupportDialogFactory.h"
#include "tests/promo/PromoRenderSupport.h"
#include "windows/support/ZTSupportDialogWC.h"

TEST(SupportDialogRender, WritesTheApplicationsDialog)
{
    auto dialog = ZTSupportDialogFactory::generateSupportDialog();
    ui::View* content = dialog->window()->contentView();
    content->layoutSubtreeIfNeeded();
    promo_test::writeTestOutput(content->renderToImage(2.0), QStringLiteral("promo-support-dialog.png"));
    dialog->messageTextView()->setPlainText(QStringLiteral("The panel does not open after the update.\nSecond line"));
    // Laid out again so the second image shows the dialog arranged for the new text.
    content->layoutSubtreeIfNeeded();
    promo_test::writeTestOutput(content->renderToImage(2.0), QStringLiteral("promo-support-dialog-typed.png"));
}
