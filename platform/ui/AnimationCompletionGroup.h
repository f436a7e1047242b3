#pragma once

#include <functional>
#include <memory>

namespace ui {

// Counts the animations started inside one transaction or animation group and runs the group's
// completion once the group is closed and every one of them has stopped.
class AnimationCompletionGroup : public std::enable_shared_from_this<AnimationCompletionGroup> {
public:
    void setCompletion(std::function<void()> completion) { completion_ = std::move(completion); }
    bool hasCompletion() const { return bool(completion_); }

    void enter() { ++pending_; }
    void leave();
    // No more animations join. With none pending the completion runs from the event loop.
    void close();

private:
    void fire();

    int pending_ = 0;
    bool closed_ = false;
    bool fired_ = false;
    std::function<void()> completion_;
};

} // namespace ui
