/*
 * Hosts the controller's view and pins it to its own size and leading and top edges. The
 * constructor only creates the controller; the view is loaded in awakeFromNib().
 */
#include "controls/AdaptiveBlendViewControllerContainer.h"

#include "controls/CocoaPackageBundle.h"
#include "controls/ConstraintBuilder.h"

AdaptiveBlendViewControllerContainer::AdaptiveBlendViewControllerContainer(const ui::Rect& frame)
    : ui::View(frame),
      contentController_(new AdaptiveBlendViewController(AdaptiveBlendViewController::nibName(),
                                                         CocoaPackageBundle::module(), this))
{
}

void AdaptiveBlendViewControllerContainer::awakeFromNib()
{
    ui::View* content = contentController_->view();
    // A repeated call stops here, which avoids activating a second set of constraints.
    if (!content || content->superview() == this)
        return;
    addSubview(content);
    ui::Constraint::activate(ConstraintBuilder::equalityConstraints(
        this, content,
        {ui::LayoutAttribute::Width, ui::LayoutAttribute::Height, ui::LayoutAttribute::Leading,
         ui::LayoutAttribute::Top}));
}
