/*
 * Declares callout content whose view tree is built once by the constructor, a background picture
 * under a title, and whose root the destructor deletes, so the step has to outlive the use of its
 * view.
 */
#pragma once

#include <QPointer>

#include "diskaccess/help/GAStepContent.h"
#include "diskaccess/views/FlippedView.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"

namespace diskaccess {

// Callout 2's content: the owner and access line of the illustration, magnified.
class GASecondStep final : public GAStepContent {
public:
    GASecondStep();
    ~GASecondStep() override;
    GASecondStep(const GASecondStep&) = delete;
    GASecondStep& operator=(const GASecondStep&) = delete;

    ui::View* view() const override { return m_view; }
    ui::TextField* titleLabel() const { return m_titleLabel; }

private:
    // Turns null if the view is deleted before the step.
    QPointer<ui::View> m_view;
    QPointer<ui::TextField> m_titleLabel;
    QPointer<ui::ImageView> m_bgImageView;
};

} // namespace diskaccess
