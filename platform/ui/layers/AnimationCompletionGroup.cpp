/*
 * Pairs each enter with a leave and runs the completion at most once, either directly from the
 * last leave after closing or from a queued call when closing finds nothing pending.
 */
#include "platform/ui/layers/AnimationCompletionGroup.h"

#include <QCoreApplication>
#include <QTimer>

namespace ui {

void AnimationCompletionGroup::leave()
{
    if (m_pending > 0)
        --m_pending;
    if (m_closed && m_pending == 0)
        fire();
}

void AnimationCompletionGroup::close()
{
    if (m_closed)
        return;
    m_closed = true;
    // The queued call holds a shared pointer, because the caller may drop its own right after
    // closing.
    if (m_pending == 0 && m_completion) {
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
    if (m_fired || !m_completion)
        return;
    m_fired = true;
    auto completion = std::move(m_completion);
    m_completion = nullptr;
    completion();
}

} // namespace ui
