/*
 * Adapts a pair of closures to the delegate interface, so that callers need no subclass of their
 * own. Each notice is forwarded to its closure, and an empty closure makes that notice do nothing.
 */
#include "platform/ui/layers/AnimationDelegate.h"

namespace ui {

namespace {
class ClosureDelegate final : public AnimationDelegate {
public:
    ClosureDelegate(std::function<void(Animation&)> s, std::function<void(Animation&, bool)> e)
        : m_start(std::move(s)), m_stop(std::move(e))
    {
    }
    void animationDidStart(Animation& a) override
    {
        if (m_start)
            m_start(a);
    }
    void animationDidStop(Animation& a, bool finished) override
    {
        if (m_stop)
            m_stop(a, finished);
    }

private:
    std::function<void(Animation&)> m_start;
    std::function<void(Animation&, bool)> m_stop;
};
} // namespace

// The closures live as long as the delegate, and so does whatever they capture.
std::shared_ptr<AnimationDelegate> AnimationDelegate::make(
    std::function<void(Animation&)> didStart, std::function<void(Animation&, bool)> didStop)
{
    return std::make_shared<ClosureDelegate>(std::move(didStart), std::move(didStop));
}

} // namespace ui
