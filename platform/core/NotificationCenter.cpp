/*
 * Keeps a list of registrations and hands each posted notification to those that match. `post`
 * copies the matches under `m_mutex` and calls them after releasing it, so a block may itself
 * post, add or remove observers. Because such a copy, or a queued delivery, can outlive removal,
 * each registration has its own `callMutex` and `alive` flag, checked right before the block runs.
 * Removal first takes the entry off the list, then takes `callMutex` to wait for a running call
 * and clear the flag. The two mutexes are taken one after the other, not nested, on the centre's
 * own paths.
 */
#include "platform/core/NotificationCenter.h"

#include "platform/core/dispatch/Queue.h"

#include <QObject>

#include <algorithm>

namespace platform {

// Shared by the list, the observer's token and deliveries under way, so it can live on after
// removal; `alive` then keeps its block from running.
struct NotificationCenter::Registration {
    QString name;
    const void* object = nullptr;
    Block block;
    dispatch::Queue* queue = nullptr;
    // Tells an observer whose target is gone from one that never had a target; a null `target`
    // alone would look the same for both.
    bool hasTarget = false;
    // Bare address, for comparison in `removeObserver` only; unlike `target` it does not turn null
    // when the object dies.
    const QObject* targetIdentity = nullptr;
    QPointer<QObject> target;
    QMetaObject::Connection destroyedConnection;
    // Held while the block runs; removal takes it too, so a removed observer is never running
    // after removeObserver returns (recursive: an observer may remove itself).
    std::recursive_mutex callMutex;
    bool alive = true;

    static std::shared_ptr<Registration> create(
        const QString& name, const void* object, Block block, dispatch::Queue* queue)
    {
        auto r = std::make_shared<Registration>();
        r->name = name;
        r->object = object;
        r->block = std::move(block);
        r->queue = queue;
        return r;
    }

    bool matches(const Notification& n) const
    {
        return (name.isEmpty() || name == n.name) && (!object || object == n.object);
    }

    void call(const Notification& n)
    {
        // Held across the block, so calls to one observer from several threads run one at a time.
        std::lock_guard lock(callMutex);
        if (!alive)
            return;
        if (hasTarget && !target)
            return;
        block(n);
    }
};

NotificationCenter::NotificationCenter() = default;

NotificationCenter::~NotificationCenter()
{
    std::vector<std::shared_ptr<Registration>> all;
    {
        // The list is emptied under the lock but the registrations are retired outside it, since
        // waiting for a running block that needs `m_mutex` would deadlock.
        std::lock_guard lock(m_mutex);
        all.swap(m_registrations);
    }
    for (auto& r : all) {
        std::lock_guard callLock(r->callMutex);
        r->alive = false;
        QObject::disconnect(r->destroyedConnection);
    }
}

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter* center = new NotificationCenter; // never freed: posts may come late at exit
    return *center;
}

ObserverToken NotificationCenter::addObserver(
    const QString& name, const void* object, Block block, dispatch::Queue* queue)
{
    auto r = Registration::create(name, object, std::move(block), queue);
    std::lock_guard lock(m_mutex);
    m_registrations.push_back(r);
    return ObserverToken(r);
}

ObserverToken NotificationCenter::addObserver(
    QObject* target, const QString& name, const void* object, Block block, dispatch::Queue* queue)
{
    auto r = Registration::create(name, object, std::move(block), queue);
    // Set even when `target` is null; `call` then skips the block every time.
    r->hasTarget = true;
    r->targetIdentity = target;
    r->target = target;
    if (target) {
        // A strong pointer in the lambda would keep the registration and its block alive until the
        // target is destroyed, even after removal.
        std::weak_ptr<Registration> weak = r;
        // Without a context object the lambda runs directly in the thread that destroys the
        // target. It captures `this`, which is why the destructor disconnects it.
        r->destroyedConnection = QObject::connect(target, &QObject::destroyed, [this, weak] {
            if (auto reg = weak.lock())
                detach(reg);
        });
    }
    std::lock_guard lock(m_mutex);
    m_registrations.push_back(r);
    return ObserverToken(r);
}

// `m_mutex` is released before `callMutex` is taken: a running block holds `callMutex` and may be
// waiting for `m_mutex`. An entry already off the list is simply marked dead again.
void NotificationCenter::detach(const std::shared_ptr<Registration>& registration)
{
    {
        std::lock_guard lock(m_mutex);
        auto it = std::find(m_registrations.begin(), m_registrations.end(), registration);
        if (it != m_registrations.end())
            m_registrations.erase(it);
    }
    std::lock_guard callLock(registration->callMutex);
    registration->alive = false;
}

void NotificationCenter::removeObserver(const ObserverToken& token)
{
    if (!token.isValid())
        return;
    std::shared_ptr<Registration> target;
    {
        std::lock_guard lock(m_mutex);
        for (auto& r : m_registrations) {
            // The token holds a `shared_ptr<void>`, so identity is the address. A token whose
            // observer was removed before finds nothing, and the call has no effect.
            if (r.get() == token.registration().get()) {
                target = r;
                break;
            }
        }
    }
    if (target) {
        QObject::disconnect(target->destroyedConnection);
        detach(target);
    }
}

void NotificationCenter::removeObserver(const QObject* target, const QString& name, const void* object)
{
    std::vector<std::shared_ptr<Registration>> removed;
    {
        std::lock_guard lock(m_mutex);
        auto it = std::remove_if(m_registrations.begin(), m_registrations.end(), [&](const auto& r) {
            // The name is compared with the registered one, not by `matches`: removing "x" leaves
            // an observer that was added with an empty name in place.
            const bool hit = r->hasTarget && r->targetIdentity == target && (name.isEmpty() || r->name == name)
                && (!object || r->object == object);
            if (hit)
                removed.push_back(r);
            return hit;
        });
        m_registrations.erase(it, m_registrations.end());
    }
    // Works on the copies taken above, so that waiting for running blocks happens without
    // `m_mutex`.
    for (auto& r : removed) {
        QObject::disconnect(r->destroyedConnection);
        std::lock_guard callLock(r->callMutex);
        r->alive = false;
    }
}

void NotificationCenter::post(const Notification& notification)
{
    std::vector<std::shared_ptr<Registration>> targets;
    {
        // Fixes the receivers of this post: an observer added by one of the blocks gets only later
        // posts, while one removed meanwhile is skipped in `call`.
        std::lock_guard lock(m_mutex);
        for (auto& r : m_registrations)
            if (r->matches(notification))
                targets.push_back(r);
    }
    for (auto& r : targets) {
        // The closure owns the registration and a copy of the notification, as both must last
        // until the queue runs it. `object` is still a bare address and may be stale by then.
        if (r->queue)
            r->queue->async([r, notification] { r->call(notification); });
        else
            r->call(notification);
    }
}

void NotificationCenter::post(const QString& name, const void* object, const QVariantMap& userInfo)
{
    post(Notification{name, object, userInfo});
}

int NotificationCenter::observerCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_registrations.size());
}

} // namespace platform
