/*
 * Reports the pointer entering and leaving one star to the dialog view, which decides what the
 * whole row shows.
 */
#include "promo/rate/RateStarButton.h"

#include "platform/ui/views/TrackingArea.h"
#include "promo/rate/RateDialogView.h"

namespace promo {

RateStarButton::RateStarButton(const ui::Rect& frame) : ui::Button(frame)
{
    setBordered(false);
    setImagePosition(ui::ImagePosition::ImageOnly);
    setImageScaling(ui::ImageScaling::ProportionallyUpOrDown);
}

void RateStarButton::updateTrackingAreas()
{
    // The old area has to go first: left in place, it would go on reporting for bounds that no
    // longer hold.
    if (m_pTrackingArea)
        removeTrackingArea(m_pTrackingArea);
    // Entered and exited, active always.
    m_pTrackingArea = std::make_shared<ui::TrackingArea>(bounds(), 0x81u, this);
    addTrackingArea(m_pTrackingArea);
}

void RateStarButton::mouseEntered(const ui::Event&)
{
    // Null until setRateDialog() is called.
    if (m_pRateDialog)
        m_pRateDialog->onMouseEnteredButton(this);
}

void RateStarButton::mouseExited(const ui::Event&)
{
    if (m_pRateDialog)
        m_pRateDialog->onMouseExitButton(this);
}

} // namespace promo
