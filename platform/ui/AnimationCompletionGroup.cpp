#include "platform/ui/AnimationCompletionGroup.h"

#include <QCoreApplication>
#include <QTimer>


namespace ui {

void AnimationCompletionGroup::leave()
{
    if (pending_ > 0)
        --pending_;
    if (closed_ && pending_ == 0)
        fire();
}

void AnimationCompletionGroup::close()
{
    if (closed_)
        return;
    closed_ = true;
    if (pending_ == 0 && completion_) {
        // Nothing to wait for: run after the current event, as the commit's caller expects.
        auto self = shared_from_this();
        if (QCoreApplication* app = QCoreApplication::instance())
            QTimer::singleShot(0, app, [self] { self->fire(); });
        else
            fire();
    }
}

void AnimationCompletionGroup::fire()
{
    if (fired_ || !completion_)
        return;
    fired_ = true;
    auto completion = std::move(completion_);
    completion_ = nullptr;
    completion();
}

} // namespace ui
