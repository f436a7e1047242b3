#pragma once

#include <QPointer>

#include <memory>
#include <vector>

#include "platform/ui/View.h"

// Loosens the vertical layout of one container while its window is taller than the screen
// allows: its vertical constraints may shrink to half, and neighbouring subviews keep 5 points
// apart.
class ViewHeightConstraintsHeightFlexible {
public:
    using Constraints = std::vector<std::shared_ptr<ui::Constraint>>;

    explicit ViewHeightConstraintsHeightFlexible(ui::View* view);

    void makeFlexible();
    void makeFixed();
    bool isFlexible() const { return isFlexible_; }
    const Constraints& originalConstraints() const { return originalConstraints_; }
    const Constraints& flexibleConstraints() const { return flexibleConstraints_; }
    const Constraints& antiOverlapConstraints() const { return antiOverlapConstraints_; }
    ui::View* view() const { return view_.data(); }

    // The view's own constraints on the vertical edges of itself and its direct subviews.
    static Constraints verticalConstraints(ui::View* view);
    // Upper.bottom ≤ lower.top − 5 for neighbours that no given constraint links.
    static Constraints antiOverlapConstraints(ui::View* view, const Constraints& linkedBy);

private:
    QPointer<ui::View> view_;
    Constraints originalConstraints_;
    Constraints flexibleConstraints_;
    Constraints antiOverlapConstraints_;
    bool isFlexible_ = false;
};
