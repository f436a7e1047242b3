#pragma once

#include <QPointer>

#include <memory>
#include <vector>

#include "platform/ui/views/View.h"

namespace controls {

// Loosens the vertical layout of one container while its window is taller than the screen
// allows: its vertical constraints may shrink to half, and neighbouring subviews keep 5 points
// apart.
class ViewHeightConstraintsHeightFlexible {
public:
    using Constraints = std::vector<std::shared_ptr<ui::Constraint>>;

    explicit ViewHeightConstraintsHeightFlexible(ui::View* view);

    void makeFlexible();
    void makeFixed();
    bool isFlexible() const { return m_isFlexible; }
    const Constraints& originalConstraints() const { return m_originalConstraints; }
    const Constraints& flexibleConstraints() const { return m_flexibleConstraints; }
    const Constraints& antiOverlapConstraints() const { return m_antiOverlapConstraints; }
    ui::View* view() const { return m_view.data(); }

    // The view's own constraints on the vertical edges of itself and its direct subviews.
    static Constraints verticalConstraints(ui::View* view);
    // Upper.bottom ≤ lower.top − 5 for neighbours that no given constraint links.
    static Constraints antiOverlapConstraints(ui::View* view, const Constraints& linkedBy);

private:
    QPointer<ui::View> m_view;
    Constraints m_originalConstraints;
    Constraints m_flexibleConstraints;
    Constraints m_antiOverlapConstraints;
    bool m_isFlexible = false;
};

} // namespace controls
