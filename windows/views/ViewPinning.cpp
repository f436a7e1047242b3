/*
 * Adds a subview to a container and ties the chosen edges and dimensions to the container's own.
 * The shorter overload pins left, top, width and height, and both return the activated constraints
 * so the caller can adjust them later.
 */
#include "windows/views/ViewPinning.h"

#include "platform/ui/layout/Constraint.h"
#include "platform/ui/views/View.h"

#include <algorithm>

namespace windows {

std::vector<std::shared_ptr<ui::Constraint>> addPinnedSubview(
    ui::View* container, ui::View* subview, std::initializer_list<ui::LayoutAttribute> attributes)
{
    std::vector<std::shared_ptr<ui::Constraint>> constraints;
    // With either view null nothing is added and the list is empty.
    if (!container || !subview)
        return constraints;
    subview->setFrame(container->bounds());
    // Constraints derived from the frame would otherwise compete with the ones made below.
    subview->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The subview must be in the hierarchy before constraints relating it to the container are
    // activated.
    container->addSubview(subview);
    const auto has
        = [&](ui::LayoutAttribute a) { return std::find(attributes.begin(), attributes.end(), a) != attributes.end(); };
    // The result follows this order, not the caller's, and repeats collapse: Left, Left, Height
    // yields Height, then Left. Attributes other than these four are ignored.
    for (ui::LayoutAttribute a : {ui::LayoutAttribute::Height, ui::LayoutAttribute::Width, ui::LayoutAttribute::Left,
             ui::LayoutAttribute::Top}) {
        if (!has(a))
            continue;
        constraints.push_back(ui::Constraint::make(subview, a, ui::LayoutRelation::Equal, container, a, 1, 0));
    }
    ui::Constraint::activate(constraints);
    return constraints;
}

std::vector<std::shared_ptr<ui::Constraint>> addPinnedSubview(ui::View* container, ui::View* subview)
{
    return addPinnedSubview(container, subview,
        {ui::LayoutAttribute::Left, ui::LayoutAttribute::Top, ui::LayoutAttribute::Width, ui::LayoutAttribute::Height});
}

} // namespace windows
