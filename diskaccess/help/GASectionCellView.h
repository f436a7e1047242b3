#pragma once

#include <QPointer>

#include <optional>

#include "diskaccess/help/GASectionsTableType.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TableCellView.h"
#include "platform/ui/controls/TextField.h"

namespace diskaccess {

// One row of the places list: the place's icon and name, the name in the selected colour while
// its row is selected.
class GASectionCellView : public ui::TableCellView {
    Q_OBJECT
public:
    explicit GASectionCellView(const ui::Rect& frame = ui::Rect(0, 0, 130, 21));
    ~GASectionCellView() override;

    ui::TextField* nameLabel() const { return m_nameLabel; }
    ui::ImageView* iconImageView() const { return m_iconImageView; }
    std::optional<GASectionsTableType> type() const { return m_type; }
    void setType(std::optional<GASectionsTableType> type) { m_type = type; }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected) { m_isSelected = selected; }

    // Shows the type's icon and name, or hides both without a type.
    virtual void updateContent();
    // Inside a row, the row's selection becomes the cell's.
    void setBackgroundStyle(ui::BackgroundStyle style) override;
    void resizeSubviewsWithOldSize(ui::Size oldSize) override;

private:
    QPointer<ui::TextField> m_nameLabel;
    QPointer<ui::ImageView> m_iconImageView;
    std::optional<GASectionsTableType> m_type;
    bool m_isSelected = false;
};

} // namespace diskaccess
