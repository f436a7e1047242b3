/*
 * Forwards storage calls to the wrapped base and adds notices around writes and flushes. A write
 * reaches the base, tells the listeners and then queues a block; synchronize() runs the queued
 * blocks once the base has flushed. The lock covers only appending to the queue and swapping it
 * out.
 */
#include "foundation/settings/PlistStorageObservableImplementation.h"

#include "foundation/settings/UserDefaultsPlistStorage.h"
#include "foundation/threads/Locking.h"

namespace foundation {

std::shared_ptr<PlistStorageObservableImplementation> PlistStorageObservableImplementation::create(
    std::shared_ptr<PlistStorage> base)
{
    return std::shared_ptr<PlistStorageObservableImplementation>(
        new PlistStorageObservableImplementation(std::move(base)));
}

std::shared_ptr<PlistStorageObservableImplementation> PlistStorageObservableImplementation::createStandard()
{
    return create(UserDefaultsPlistStorage::standard());
}

PlistStorageObservableImplementation::PlistStorageObservableImplementation(std::shared_ptr<PlistStorage> base)
    : m_base(std::move(base))
{
}

QVariant PlistStorageObservableImplementation::object(const QString& key) const
{
    return m_base->object(key);
}

void PlistStorageObservableImplementation::set(const QVariant& value, const QString& key)
{
    // The base is written first, so a listener that reads the key during the notice finds the new
    // value.
    m_base->set(value, key);
    notifyChanged(key);
}

void PlistStorageObservableImplementation::removeObject(const QString& key)
{
    m_base->removeObject(key);
    notifyChanged(key);
}

bool PlistStorageObservableImplementation::synchronize()
{
    if (!m_base->synchronize())
        return false;
    std::vector<std::function<void()>> blocks;
    // Swapping empties the queue, so each block runs once. A listener may write again from a
    // block; that write's notice waits for the next flush.
    withLock(m_lock, [&] { blocks.swap(m_blocksToBePerformedAfterSynchronization); });
    for (auto& block : blocks)
        block();
    return true;
}

QString PlistStorageObservableImplementation::storageIdentifier() const
{
    return m_base->storageIdentifier();
}

void PlistStorageObservableImplementation::reloadFromStore()
{
    m_base->reloadFromStore();
}

void PlistStorageObservableImplementation::notifySynchronized(const std::optional<QString>& key)
{
    m_listeners.forEach([&](PlistStorageDelegate& l) { l.plistStorageDidSynchronizeValueForKey(*this, key); });
}

void PlistStorageObservableImplementation::notifyChanged(const std::optional<QString>& key)
{
    m_listeners.forEach([&](PlistStorageDelegate& l) { l.plistStorageDidChangeValueForKey(*this, key); });
    // The queue belongs to the storage, so a strong pointer in a block would make the storage own
    // itself until a flush succeeds.
    std::weak_ptr<PlistStorageObservableImplementation> weakSelf = weak_from_this();
    auto block = [weakSelf, key] {
        if (auto self = weakSelf.lock())
            self->notifySynchronized(key);
    };
    // Notices are not merged: writing a, b, a and then flushing once gives three, in that order.
    withLock(m_lock, [&] { m_blocksToBePerformedAfterSynchronization.push_back(block); });
}

} // namespace foundation
