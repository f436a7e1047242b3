#pragma once

#include <memory>

#include "platform/ui/controls/Button.h"

namespace ui {
class TrackingArea;
}

namespace promo {

class RateDialogView;

// One star of the rate dialog: lights the stars up to it while the pointer is over it.
class RateStarButton : public ui::Button {
    Q_OBJECT
public:
    explicit RateStarButton(const ui::Rect& frame = ui::Rect(0, 0, 36, 36));

    RateDialogView* rateDialog() const { return m_pRateDialog; }
    void setRateDialog(RateDialogView* view) { m_pRateDialog = view; } // not owned
    const std::shared_ptr<ui::TrackingArea>& trackingArea() const { return m_pTrackingArea; }

    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;

private:
    RateDialogView* m_pRateDialog = nullptr;
    std::shared_ptr<ui::TrackingArea> m_pTrackingArea;
};

} // namespace promo
