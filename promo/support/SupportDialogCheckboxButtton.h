#pragma once

#include "controls/buttons/ZTCheckBoxButtonVerticallyCentered.h"
#include "promo/support/SupportDialogCheckboxCell.h"

// The support dialog's check box: its title starts the cell's padding further right, and it
// is twice that padding wider than its base.
class SupportDialogCheckboxButtton : public ZTCheckBoxButtonVerticallyCentered {
    Q_OBJECT
public:
    explicit SupportDialogCheckboxButtton(const ui::Rect& frame = ui::Rect(0, 0, 80, 24));

    const ButtonPaddingSource& cellClass() const { return m_cellClass; }
    double titleLabelLeadingPadding() const override { return m_cellClass.leftPadding(); }
    ui::Size intrinsicContentSize() const override;

private:
    SupportDialogCheckboxCell m_cellClass;
};

// The media-removal dialog's check box: twice its cell's padding wider than a plain button.
class ZTMediaResourcesCheckboxButtton : public ui::Button {
    Q_OBJECT
public:
    explicit ZTMediaResourcesCheckboxButtton(const ui::Rect& frame = ui::Rect(0, 0, 80, 24));

    const ButtonPaddingSource& cellClass() const { return m_cellClass; }
    ui::Size intrinsicContentSize() const override;

private:
    ZTMediaResourcesCheckboxCell m_cellClass;
};
