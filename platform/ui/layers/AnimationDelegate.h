#pragma once

#include <functional>
#include <memory>

namespace ui {

class Animation;

// Told when an animation that was added to a layer starts and stops. The layer's own copy of the
// animation is passed (the object animationForKey answers). Stopping before the end (removed,
// replaced under its key) reports finished = false.
class AnimationDelegate {
public:
    virtual ~AnimationDelegate() = default;
    virtual void animationDidStart(Animation& animation) {}
    virtual void animationDidStop(Animation& animation, bool finished) {}

    // A delegate made of closures; either may be empty.
    static std::shared_ptr<AnimationDelegate> make(
        std::function<void(Animation&)> didStart, std::function<void(Animation&, bool)> didStop);
};

} // namespace ui
