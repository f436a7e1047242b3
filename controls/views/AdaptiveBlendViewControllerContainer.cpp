/*
 * Places the controller's view inside this one and ties its size and position to it with
 * constraints.
 */
#include "controls/views/AdaptiveBlendViewControllerContainer.h"

#include "controls/colors/CocoaPackageBundle.h"
#include "controls/views/ConstraintBuilder.h"

namespace controls {

// The controller is created as a child of this view, so it is deleted with it and needs no null
// check.
AdaptiveBlendViewControllerContainer::AdaptiveBlendViewControllerContainer(const ui::Rect& frame)
    : ui::View(frame),
      m_contentController(
          new AdaptiveBlendViewController(AdaptiveBlendViewController::nibName(), CocoaPackageBundle::module(), this))
{
}

void AdaptiveBlendViewControllerContainer::awakeFromNib()
{
    ui::View* content = m_contentController->view();
    // Makes a repeated call harmless: no second set of constraints is added.
    if (!content || content->superview() == this)
        return;
    addSubview(content);
    ui::Constraint::activate(ConstraintBuilder::equalityConstraints(this, content,
        {ui::LayoutAttribute::Width, ui::LayoutAttribute::Height, ui::LayoutAttribute::Leading,
            ui::LayoutAttribute::Top}));
}

} // namespace controls
