#pragma once

#include "controls/buttons/ZTCheckBoxButtonVerticallyCentered.h"

namespace alerts {

// A check box whose intrinsic width covers its title, its wider image and its cell's title
// padding (+ 5); its height is the inherited one.
class ZTCustomAlertZTCheckboxWithCalculatedIntrinsicContentWidth : public controls::ZTCheckBoxButtonVerticallyCentered {
    Q_OBJECT
public:
    explicit ZTCustomAlertZTCheckboxWithCalculatedIntrinsicContentWidth(const ui::Rect& frame = ui::Rect(0, 0, 80, 24))
        : controls::ZTCheckBoxButtonVerticallyCentered(frame)
    {
    }

    // The title padding of a check-box cell (ZTCustomAlertZTSelectedListSelectAllButtonCell), else 0.
    double titleLabelLeadingPadding() const override;
    ui::Size intrinsicContentSize() const override;
};

} // namespace alerts
