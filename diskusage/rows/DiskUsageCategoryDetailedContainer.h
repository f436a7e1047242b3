#pragma once

#include "platform/ui/controls/TextField.h"
#include "platform/ui/views/View.h"

namespace diskusage {

// One detail line of an open category row: a caption at the left and a value at the right. The
// value keeps at least 10 points from the caption; a long value squeezes the caption.
class DiskUsageCategoryDetailedContainer : public ui::View {
    Q_OBJECT
public:
    static constexpr double kMinimumGap = 10;

    explicit DiskUsageCategoryDetailedContainer(const ui::Rect& frame = ui::Rect()) : ui::View(frame) {}

    ui::TextField* leftLabel() const { return m_leftLabel; }
    ui::TextField* rightLabel() const { return m_rightLabel; }

    void setup(ui::TextField* leftLabel, ui::TextField* rightLabel, double centerYOffset, double leadingInset,
        double trailingInset, double height);

    ui::Size intrinsicContentSize() const override { return ui::Size(NoIntrinsicMetric, m_height); }
    void layout() override;

private:
    ui::TextField* m_leftLabel = nullptr;
    ui::TextField* m_rightLabel = nullptr;
    double m_centerYOffset = 0;
    double m_leadingInset = 0;
    double m_trailingInset = 0;
    double m_height = 0;
};

} // namespace diskusage
