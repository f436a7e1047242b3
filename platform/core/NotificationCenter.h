#pragma once

#include "platform/core/Notification.h"
#include "platform/core/ObserverToken.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QObject;

namespace platform::dispatch {
class Queue;
}

namespace platform {

// In-process notices by name. Observers run synchronously on the posting thread, in the order
// they were added, unless they were added with a queue. Thread-safe. Once removeObserver returns,
// the removed observer is never called again (a call in flight on another thread is waited for).
class NotificationCenter {
public:
    using Block = std::function<void(const Notification&)>;

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    static NotificationCenter& defaultCenter();

    // An empty name matches every name; a null object matches every object.
    // With a queue, the block is delivered asynchronously on that queue.
    ObserverToken addObserver(const QString& name, const void* object, Block block, dispatch::Queue* queue = nullptr);
    // Observer tied to a QObject: never called once `target` is destroyed, and removed with it.
    // removeObserver(target, …) removes it too.
    ObserverToken addObserver(
        QObject* target, const QString& name, const void* object, Block block, dispatch::Queue* queue = nullptr);

    void removeObserver(const ObserverToken& token);
    // Removes the registrations of `target` (a QObject given to addObserver) matching name and
    // object; an empty name and a null object match all.
    void removeObserver(const QObject* target, const QString& name = {}, const void* object = nullptr);

    void post(const Notification& notification);
    void post(const QString& name, const void* object = nullptr, const QVariantMap& userInfo = {});

    int observerCount() const;

private:
    struct Registration;
    void detach(const std::shared_ptr<Registration>& registration);

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Registration>> m_registrations;
};

} // namespace platform
