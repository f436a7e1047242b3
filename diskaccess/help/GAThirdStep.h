#pragma once

#include <QPointer>
#include <QString>

#include <optional>

#include "diskaccess/help/GAStepContent.h"
#include "diskaccess/views/FlippedView.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/drawing/Image.h"

namespace diskaccess {

struct GAThirdStepConfig {
    QString title;
    std::optional<ui::Image> iconImage;
};

// Callout 3's content: the application's own row, its icon and its name (cut at its tail).
class GAThirdStep final : public GAStepContent {
public:
    GAThirdStep();
    ~GAThirdStep() override;
    GAThirdStep(const GAThirdStep&) = delete;
    GAThirdStep& operator=(const GAThirdStep&) = delete;

    ui::View* view() const override { return m_view; }
    ui::TextField* titleLabel() const { return m_titleLabel; }
    ui::ImageView* iconImageView() const { return m_iconImageView; }

    const GAThirdStepConfig& config() const { return m_config; }
    void setConfig(GAThirdStepConfig config) { m_config = std::move(config); }
    // Shows the configured title and icon.
    void update();

private:
    QPointer<ui::View> m_view;
    QPointer<ui::TextField> m_titleLabel;
    QPointer<ui::ImageView> m_iconImageView;
    QPointer<ui::ImageView> m_bgImageView;
    GAThirdStepConfig m_config;
};

} // namespace diskaccess
