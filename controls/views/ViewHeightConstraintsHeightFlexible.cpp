/*
 * Swaps a container's vertical constraints for looser copies and back again. The constructor
 * records the constraints to manage once, and the two sets take turns: makeFlexible deactivates
 * the originals and activates copies plus spacing constraints, makeFixed does the reverse.
 * Constraints added to the view after construction are therefore not loosened.
 */
#include "controls/views/ViewHeightConstraintsHeightFlexible.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/ui/layout/Constraint.h"

namespace controls {

namespace {

bool isVertical(ui::LayoutAttribute a)
{
    return a == ui::LayoutAttribute::Top || a == ui::LayoutAttribute::Bottom;
}

bool isSubview(const ui::View* parent, const ui::View* v)
{
    return v && v->superview() == parent;
}

} // namespace

ViewHeightConstraintsHeightFlexible::ViewHeightConstraintsHeightFlexible(ui::View* view)
    : m_view(view), m_originalConstraints(verticalConstraints(view))
{
}

ViewHeightConstraintsHeightFlexible::Constraints ViewHeightConstraintsHeightFlexible::verticalConstraints(ui::View* v)
{
    Constraints kept;
    if (!v)
        return kept;
    for (const auto& c : v->constraints()) {
        // One vertical edge, Top or Bottom, on either side is enough to keep a constraint; one
        // that sets only a height is passed over.
        if (!isVertical(c->firstAttribute()) && !isVertical(c->secondAttribute()))
            continue;
        ui::View* first = c->firstItem();
        if (!(first == v || isSubview(v, first)))
            continue;
        ui::View* second = c->secondItem();
        // A missing second item is accepted, but a second item outside the view and its direct
        // subviews rules the constraint out.
        if (second && second != v && !isSubview(v, second))
            continue;
        kept.push_back(c);
    }
    return kept;
}

ViewHeightConstraintsHeightFlexible::Constraints ViewHeightConstraintsHeightFlexible::antiOverlapConstraints(
    ui::View* v, const Constraints& linkedBy)
{
    Constraints made;
    if (!v)
        return made;
    std::vector<ui::View*> subviews = v->subviews();
    if (subviews.size() < 2)
        return made;
    std::set<std::pair<const ui::View*, const ui::View*>> linked;
    for (const auto& c : linkedBy) {
        ui::View* a = c->firstItem();
        ui::View* b = c->secondItem();
        // Only links between two subviews count here; one to the container says nothing about the
        // distance between neighbours.
        if (!a || !b || a == v || b == v)
            continue;
        if (!isVertical(c->firstAttribute()) && !isVertical(c->secondAttribute()))
            continue;
        // The pair is stored in pointer order, so a link from a to b is also found when looked up
        // as b to a.
        linked.insert(std::minmax<const ui::View*>(a, b));
    }
    // Sorts from top to bottom on screen: in a flipped view y grows downwards, so the smaller midY
    // comes first, otherwise the larger one.
    const bool flipped = v->isFlipped();
    std::stable_sort(subviews.begin(), subviews.end(), [flipped](ui::View* a, ui::View* b) {
        return flipped ? a->frame().midY() < b->frame().midY() : a->frame().midY() > b->frame().midY();
    });
    for (std::size_t i = 0; i + 1 < subviews.size(); ++i) {
        ui::View* upper = subviews[i];
        ui::View* lower = subviews[i + 1];
        if (linked.count(std::minmax<const ui::View*>(upper, lower)))
            continue;
        // With the lower view's top at 100, the upper view's bottom may reach 95 at most.
        auto c = ui::Constraint::make(upper, ui::LayoutAttribute::Bottom, ui::LayoutRelation::LessThanOrEqual, lower,
            ui::LayoutAttribute::Top, 1, -5);
        c->setPriority(600);
        made.push_back(c);
    }
    return made;
}

void ViewHeightConstraintsHeightFlexible::makeFlexible()
{
    // Without recorded constraints the object stays fixed, and a second call cannot build another
    // set of copies.
    if (m_isFlexible || m_originalConstraints.empty())
        return;
    m_isFlexible = true;
    ui::Constraint::deactivate(m_originalConstraints);
    m_flexibleConstraints.clear();
    for (const auto& c : m_originalConstraints) {
        if (!c->firstItem())
            continue;
        auto same = ui::Constraint::make(c->firstItem(), c->firstAttribute(), c->relation(), c->secondItem(),
            c->secondAttribute(), c->multiplier(), c->constant());
        // The exact copy gives way before the lower bound does: a constant of 20 is wanted at
        // priority 400, while at least 10 is held at 600.
        same->setPriority(400);
        auto atLeastHalf
            = ui::Constraint::make(c->firstItem(), c->firstAttribute(), ui::LayoutRelation::GreaterThanOrEqual,
                c->secondItem(), c->secondAttribute(), c->multiplier(), c->constant() / 2);
        atLeastHalf->setPriority(600);
        m_flexibleConstraints.push_back(same);
        m_flexibleConstraints.push_back(atLeastHalf);
    }
    ui::Constraint::activate(m_flexibleConstraints);
    if (m_view) {
        m_antiOverlapConstraints = antiOverlapConstraints(m_view, m_originalConstraints);
        ui::Constraint::activate(m_antiOverlapConstraints);
    }
}

void ViewHeightConstraintsHeightFlexible::makeFixed()
{
    if (!m_isFlexible)
        return;
    m_isFlexible = false;
    // The loosened set goes before the originals return, so the two are not active together.
    ui::Constraint::deactivate(m_flexibleConstraints);
    m_flexibleConstraints.clear();
    ui::Constraint::deactivate(m_antiOverlapConstraints);
    m_antiOverlapConstraints.clear();
    ui::Constraint::activate(m_originalConstraints);
}

} // namespace controls
