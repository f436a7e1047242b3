#pragma once

#include <functional>
#include <memory>

#include "controls/views/ColoredView.h"
#include "platform/ui/layout/Constraint.h"

namespace diskusage {

// The thin bar under the free-up buttons; its fill grows from the left with the free-up's
// progress. Once it has reached exactly 1 only forced values move it, until it is reset.
class FreeUpProgresssBarContainer : public ui::View {
    Q_OBJECT
public:
    static constexpr double kAnimationDuration = 0.45;

    explicit FreeUpProgresssBarContainer(const ui::Rect& frame = ui::Rect(0, 0, 200, 4));

    void awakeFromNib();

    controls::ColoredView* progressBarView() const { return m_progressBarView; }
    const std::shared_ptr<ui::Constraint>& progressBarWidthConstraint() const { return m_progressBarWidthConstraint; }
    bool barFinishedProgress() const { return m_barFinishedProgress; }

    // Not clamped: above 1 the fill is wider than the bar, which clips it.
    void setProgress(double progress, bool forced, std::function<void()> completion = {});
    void resetProgress();

private:
    controls::ColoredView* m_progressBarView;
    std::shared_ptr<ui::Constraint> m_progressBarWidthConstraint;
    bool m_barFinishedProgress = false;
};

} // namespace diskusage
