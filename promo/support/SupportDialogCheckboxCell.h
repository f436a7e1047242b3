/*
 * Defines one padded check box cell whose paddings are fixed at compile time, and the two variants
 * in use.
 */
#pragma once

#include "promo/support/ButtonCellWithPadding.h"
#include "promo/support/ButtonPaddingSource.h"

// The padded check box cells of the support and media-removal dialogs.
template <int PaddingLeftTimesTen, int PaddingTopTimesTen>
class PaddedCheckboxCell : public ButtonCellWithPadding, public ButtonPaddingSource {
public:
    // The paddings come in tenths because the template takes whole numbers: <80, 5> means 8.0 and
    // 0.5.
    static constexpr double customTextPaddingLeft = PaddingLeftTimesTen / 10.0;
    static constexpr double customTextPaddingTop = PaddingTopTimesTen / 10.0;

    double leftPadding() const override { return customTextPaddingLeft; }
    // Hands the paddings to the drawing base; leftPadding() reads the constant and doesn't depend
    // on this call.
    void awakeFromNib()
    {
        setTextPaddingLeft(customTextPaddingLeft);
        setTextPaddingTop(customTextPaddingTop);
    }
};

using SupportDialogCheckboxCell = PaddedCheckboxCell<80, 5>;
using ZTMediaResourcesCheckboxCell = PaddedCheckboxCell<40, 0>;
