/*
 * Routes each change either to the view's animator or straight to the view, as the caller's flag
 * says.
 */
#include "preferences/extensions/ViewAnimatorSetters.h"

#include "platform/ui/layers/ViewAnimator.h"
#include "platform/ui/views/View.h"

namespace preferences {

void ViewAnimatorSetters::setFrameOrigin(ui::View& view, ui::Point origin, bool usingAnimator)
{
    if (usingAnimator)
        view.animator().setFrameOrigin(origin);
    else
        view.setFrameOrigin(origin);
}

void ViewAnimatorSetters::setAlphaValue(ui::View& view, double alpha, bool usingAnimator)
{
    if (usingAnimator)
        view.animator().setAlphaValue(alpha);
    else
        view.setAlphaValue(alpha);
}

// The flag goes unnamed because both of its values lead to the same direct call.
void ViewAnimatorSetters::setHidden(ui::View& view, bool hidden, bool)
{
    view.setHidden(hidden);
}

} // namespace preferences
