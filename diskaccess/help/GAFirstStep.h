#pragma once

#include <QPointer>

#include "diskaccess/help/GAStepContent.h"
#include "diskaccess/views/FlippedView.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"

namespace diskaccess {

// Callout 1's content: the highlighted tab name over its background, the lower half tinted.
class GAFirstStep final : public GAStepContent {
public:
    GAFirstStep();
    ~GAFirstStep() override;
    GAFirstStep(const GAFirstStep&) = delete;
    GAFirstStep& operator=(const GAFirstStep&) = delete;

    ui::View* view() const override { return m_view; }
    ui::TextField* titleLabel() const { return m_titleLabel; }
    ui::ImageView* bgImageView() const { return m_bgImageView; }

private:
    QPointer<ui::View> m_view;
    QPointer<ui::TextField> m_titleLabel;
    QPointer<ui::ImageView> m_bgImageView;
};

} // namespace diskaccess
