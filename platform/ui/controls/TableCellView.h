#pragma once

#include "platform/ui/controls/ButtonCell.h"
#include "platform/ui/views/View.h"

namespace ui {

// A table cell view that its row tells the look of the background it sits on: emphasized while
// the row is selected, normal otherwise.
class TableCellView : public View {
    Q_OBJECT
public:
    explicit TableCellView(const Rect& frame = Rect());
    ~TableCellView() override;

    BackgroundStyle backgroundStyle() const { return m_backgroundStyle; }
    virtual void setBackgroundStyle(BackgroundStyle style);

private:
    BackgroundStyle m_backgroundStyle = BackgroundStyle::Normal;
};

} // namespace ui
