/*
 * Swaps the view held in a slot: the old one leaves its superview before the new one goes in at
 * the back.
 */
#include "diskaccess/views/ViewPlacement.h"

namespace diskaccess {

bool placeView(QPointer<ui::View>& slot, ui::View* view, ui::View* container)
{
    if (slot.data() == view)
        return false;
    if (slot)
        slot->removeFromSuperview();
    // The slot takes the new view even when there is no container to show it in.
    slot = view;
    if (!view || !container)
        return true;
    // An empty container has no front() to order against, hence the two ways to add.
    const std::vector<ui::View*> others = container->subviews();
    if (others.empty())
        container->addSubview(view);
    else
        container->addSubview(view, ui::View::Ordering::Below, others.front());
    view->setFrame(container->bounds());
    view->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    view->setHidden(false);
    return true;
}

} // namespace diskaccess
