/*
 * Animates a view's alpha and frame by giving Animator the present value, the end value and a
 * callback that writes each step through the view's own setter. Origin and size changes go through
 * setFrame(), so they share its "frame" key. Once the view is destroyed, the setters do nothing.
 */
#include "platform/ui/layers/ViewAnimator.h"

#include "platform/ui/layers/Animator.h"
#include "platform/ui/views/View.h"

namespace ui {

ViewAnimator::ViewAnimator(View* view) : m_view(view) {}

namespace {
Animator::Target targetFor(View* v)
{
    // A QPointer turns null when the view is destroyed, which is how the target reports that it is
    // gone.
    QPointer<View> p(v);
    return Animator::Target{v, [p] { return !p.isNull(); }};
}
} // namespace

void ViewAnimator::setAlphaValue(double alpha)
{
    View* v = m_view.data();
    if (!v)
        return;
    QPointer<View> p(v);
    Animator::animate(targetFor(v), QStringLiteral("alphaValue"), v->alphaValue(), alpha, [p](const QVariant& value) {
        if (p)
            p->setAlphaValue(value.toDouble());
    });
}

void ViewAnimator::setFrame(const Rect& frame)
{
    View* v = m_view.data();
    if (!v)
        return;
    QPointer<View> p(v);
    Animator::animate(
        targetFor(v), QStringLiteral("frame"), QVariant::fromValue(v->frame()), QVariant::fromValue(frame),
        [p](const QVariant& value) {
            if (p)
                p->setFrame(value.value<Rect>());
        },
        Animator::sameRectOnScreen);
}

void ViewAnimator::setFrameOrigin(Point origin)
{
    if (View* v = m_view.data())
        setFrame(Rect(origin, v->frame().size));
}

void ViewAnimator::setFrameSize(Size size)
{
    // The origin is read when this is called.
    if (View* v = m_view.data())
        setFrame(Rect(v->frame().origin, size));
}

} // namespace ui

namespace ui {

ViewAnimator View::animator()
{
    return ViewAnimator(this);
}

} // namespace ui
