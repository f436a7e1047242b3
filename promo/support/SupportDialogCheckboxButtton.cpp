/*
 * Widens two check boxes by their cell's left padding, counted once for each side.
 */
#include "promo/support/SupportDialogCheckboxButtton.h"

SupportDialogCheckboxButtton::SupportDialogCheckboxButtton(const ui::Rect& frame)
    : ZTCheckBoxButtonVerticallyCentered(frame)
{
}

ui::Size SupportDialogCheckboxButtton::intrinsicContentSize() const
{
    ui::Size size = ZTCheckBoxButtonVerticallyCentered::intrinsicContentSize();
    // The cell's padding is 80 / 10 = 8, so the box is 16 wider than its base.
    size.width += 2 * m_cellClass.leftPadding();
    return size;
}

ZTMediaResourcesCheckboxButtton::ZTMediaResourcesCheckboxButtton(const ui::Rect& frame) : ui::Button(frame) {}

ui::Size ZTMediaResourcesCheckboxButtton::intrinsicContentSize() const
{
    ui::Size size = ui::Button::intrinsicContentSize();
    // Here the padding is 40 / 10 = 4, which adds 8.
    size.width += 2 * m_cellClass.leftPadding();
    return size;
}
