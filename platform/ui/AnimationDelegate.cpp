/*
 * Adapts a pair of closures to the AnimationDelegate interface, so that callers need no subclass
 * of their own.
 */
#include "platform/ui/AnimationDelegate.h"

namespace ui {

namespace {
class ClosureDelegate final : public AnimationDelegate {
public:
    ClosureDelegate(std::function<void(Animation&)> s, std::function<void(Animation&, bool)> e)
        : start_(std::move(s)), stop_(std::move(e))
    {
    }
    void animationDidStart(Animation& a) override
    {
        // Either closure may be left out; calling an empty std::function would throw.
        if (start_)
            start_(a);
    }
    void animationDidStop(Animation& a, bool finished) override
    {
        if (stop_)
            stop_(a, finished);
    }

private:
    std::function<void(Animation&)> start_;
    std::function<void(Animation&, bool)> stop_;
};
} // namespace

// An animation holds its delegate strongly, so a closure that captures a shared pointer to that
// same animation forms a cycle and keeps both alive.
std::shared_ptr<AnimationDelegate> AnimationDelegate::make(std::function<void(Animation&)> didStart,
                                                           std::function<void(Animation&, bool)> didStop)
{
    return std::make_shared<ClosureDelegate>(std::move(didStart), std::move(didStop));
}

} // namespace ui
