/*
 * Widens a check box beyond its inherited intrinsic width when title, image and cell padding need
 * more room.
 */
#include "alerts/cells/ZTCustomAlertZTCheckboxWithCalculatedIntrinsicContentWidth.h"

#include <algorithm>

#include "alerts/cells/ZTCustomAlertZTSelectedListSelectAllButtonCell.h"

using namespace controls;

namespace alerts {

double ZTCustomAlertZTCheckboxWithCalculatedIntrinsicContentWidth::titleLabelLeadingPadding() const
{
    // Another kind of cell, or no cell, fails the cast and counts as no padding.
    if (auto* cell = dynamic_cast<const ZTCustomAlertZTSelectedListSelectAllButtonCell*>(this->cell()))
        return cell->textPaddingLeft();
    return 0;
}

ui::Size ZTCustomAlertZTCheckboxWithCalculatedIntrinsicContentWidth::intrinsicContentSize() const
{
    const ui::Size inherited = ZTCheckBoxButtonVerticallyCentered::intrinsicContentSize();
    const double iw = image().isValid() ? image().size().width : 0;
    const double aw = alternateImage().isValid() ? alternateImage().size().width : 0;
    const double tw = attributedTitle().size().width;
    // The wider image counts, so toggling keeps the width: title 60, images 14 and 16, padding 10
    // give 60 + 16 + 10 + 5 = 91.
    const double w = tw + std::max(iw, aw) + titleLabelLeadingPadding() + 5;
    return ui::Size(std::max(inherited.width, w), inherited.height);
}

} // namespace alerts
