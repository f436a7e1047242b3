#pragma once

#include "foundation/settings/PlistStorageObservable.h"
#include "foundation/threads/LockBasedOnDispatchSemaphore.h"

#include <functional>
#include <memory>
#include <vector>

namespace foundation {

// Wraps a storage: each write or removal tells the listeners at once and queues a "did
// synchronize" notice that runs after the next successful flush (in write order). A failed flush
// keeps the notices queued. Everything runs on the caller's thread, outside the lock.
// Create with create() (queued notices hold the storage weakly).
class PlistStorageObservableImplementation : public PlistStorageObservable,
                                             public std::enable_shared_from_this<PlistStorageObservableImplementation> {
public:
    static std::shared_ptr<PlistStorageObservableImplementation> create(std::shared_ptr<PlistStorage> base);
    // Over the standard user-defaults store.
    static std::shared_ptr<PlistStorageObservableImplementation> createStandard();

    QVariant object(const QString& key) const override;
    void set(const QVariant& value, const QString& key) override;
    void removeObject(const QString& key) override;
    bool synchronize() override;
    QString storageIdentifier() const override;
    void reloadFromStore() override;
    WeakDelegates<PlistStorageDelegate>& listeners() override { return m_listeners; }

    const std::shared_ptr<PlistStorage>& base() const { return m_base; }

protected:
    explicit PlistStorageObservableImplementation(std::shared_ptr<PlistStorage> base);
    virtual void notifySynchronized(const std::optional<QString>& key);
    virtual void notifyChanged(const std::optional<QString>& key);

private:
    WeakDelegates<PlistStorageDelegate> m_listeners;
    std::shared_ptr<PlistStorage> m_base;
    LockBasedOnDispatchSemaphore m_lock;
    std::vector<std::function<void()>> m_blocksToBePerformedAfterSynchronization;
};

} // namespace foundation
