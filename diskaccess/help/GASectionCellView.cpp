/*
 * Shows one place as an icon and a name, centred vertically in the cell. Setting the type or the
 * selection only stores it; updateContent() turns the stored state into text, colour and picture
 * and then lays the cell out again. In a table row, a background style change copies the row's
 * selection and triggers that update.
 */
#include "diskaccess/help/GASectionCellView.h"

#include "diskaccess/help/GAStyles.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TableRowView.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/text/AttributedString.h"
#include "platform/ui/text/Font.h"

#include <algorithm>
#include <cmath>

namespace diskaccess {

namespace {
constexpr double kIconLeft = 6;
constexpr double kIconSide = 13;
constexpr double kNameLeft = 24;
} // namespace

GASectionCellView::GASectionCellView(const ui::Rect& frame) : ui::TableCellView(frame)
{
    m_iconImageView = new ui::ImageView(ui::Rect(0, 0, kIconSide, kIconSide));
    m_iconImageView->setImageScaling(ui::ImageScaling::ProportionallyUpOrDown);
    addSubview(m_iconImageView);
    m_nameLabel = ui::TextField::labelWithString(QString());
    addSubview(m_nameLabel);
    resizeSubviewsWithOldSize(frame.size);
}

GASectionCellView::~GASectionCellView() = default;

void GASectionCellView::resizeSubviewsWithOldSize(ui::Size)
{
    const ui::Size size = bounds().size;
    if (m_iconImageView)
        m_iconImageView->setFrame(
            ui::Rect(kIconLeft, std::round((size.height - kIconSide) / 2), kIconSide, kIconSide));
    if (m_nameLabel) {
        // The label is as tall as its text needs but never taller than the cell. In a 130 x 21
        // cell, text 8 high lands at y = 7, from 6.5 rounded, and is 102 wide.
        const double height = std::min(size.height, std::ceil(m_nameLabel->intrinsicContentSize().height));
        m_nameLabel->setFrame(ui::Rect(kNameLeft, std::round((size.height - height) / 2),
            std::max(0.0, size.width - kNameLeft - 4), height));
    }
}

void GASectionCellView::setBackgroundStyle(ui::BackgroundStyle style)
{
    ui::TableCellView::setBackgroundStyle(style);
    // Outside a row there is no selection to copy, so the stored one stays and nothing is redrawn
    // from it.
    auto* row = qobject_cast<ui::TableRowView*>(superview());
    if (!row)
        return;
    // Has to come before updateContent(), which picks the text colour from it.
    m_isSelected = row->isSelected();
    updateContent();
}

void GASectionCellView::updateContent()
{
    if (!m_type) {
        if (m_iconImageView)
            m_iconImageView->setHidden(true);
        if (m_nameLabel)
            m_nameLabel->setHidden(true);
        return;
    }
    if (m_nameLabel) {
        m_nameLabel->setHidden(false);
        ui::TextAttributes attributes;
        attributes.font = ui::Font::systemFont(6, ui::FontWeight::Regular);
        attributes.foregroundColor = m_isSelected ? GAStyles::selectedTextColor() : GAStyles::textColor();
        m_nameLabel->setAttributedStringValue(
            ui::AttributedString(GASectionsTableTypes::localizedName(*m_type), attributes));
    }
    if (m_iconImageView) {
        m_iconImageView->setHidden(false);
        m_iconImageView->setImage(GASectionsTableTypes::icon(*m_type));
    }
    // The new text can change the label's natural height, so the frames are computed again even
    // though the cell kept its size.
    resizeSubviewsWithOldSize(bounds().size);
}

} // namespace diskaccess
