#pragma once

#include <functional>
#include <memory>

namespace ui {

// Counts the animations started inside one transaction or animation group and runs the group's
// completion once the group is closed and every one of them has stopped.
class AnimationCompletionGroup : public std::enable_shared_from_this<AnimationCompletionGroup> {
public:
    void setCompletion(std::function<void()> completion) { m_completion = std::move(completion); }
    bool hasCompletion() const { return bool(m_completion); }

    void enter() { ++m_pending; }
    void leave();
    // No more animations join. With none pending the completion runs from the event loop.
    void close();

private:
    void fire();

    int m_pending = 0;
    bool m_closed = false;
    bool m_fired = false;
    std::function<void()> m_completion;
};

} // namespace ui
