#pragma once

#include "foundation/listeners/WeakDelegates.h"
#include "foundation/settings/PlistStorageObservableImplementation.h"
#include "foundation/settings/PreferenceItemBase.h"
#include "foundation/settings/PreferenceItemDelegate.h"
#include "foundation/settings/PreferenceItemListener.h"
#include "foundation/threads/LockBasedOnDispatchSemaphore.h"
#include "foundation/threads/Locking.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <mutex>
#include <optional>

namespace foundation {

// One typed setting (bool, qint64, double, QString, QDateTime) over an observable plist storage,
// with a cached value, weakly held listeners and an optional weak delegate that may veto a change.
//
// An assignment that changes the value asks the delegate, writes and flushes the store at once
// and tells every listener — twice when the flush succeeds (once from the storage's notice,
// once for the assignment itself), once when it fails. reset() removes the key and always counts
// as a change. Listeners run on the assigning thread, outside every lock.
//
// Create with create(); the item listens to its storage for the rest of its life.
template <PlistSavable T>
class PreferenceItem final : public PreferenceItemBase,
                             public PlistStorageDelegate,
                             public std::enable_shared_from_this<PreferenceItem<T>> {
public:
    static std::shared_ptr<PreferenceItem> create(
        T defaultValue, QString key, std::shared_ptr<PlistStorageObservable> storage)
    {
        std::shared_ptr<PreferenceItem> item(
            new PreferenceItem(std::move(defaultValue), std::move(key), std::move(storage)));
        item->m_storage->listeners().add(std::static_pointer_cast<PlistStorageDelegate>(item));
        return item;
    }
    // Over a new observable storage on the standard user-defaults store.
    static std::shared_ptr<PreferenceItem> create(T defaultValue, QString key)
    {
        return create(std::move(defaultValue), std::move(key), PlistStorageObservableImplementation::createStandard());
    }

    ~PreferenceItem() override { m_storage->listeners().remove(static_cast<PlistStorageDelegate*>(this)); }

    QString key() const override { return m_key; }
    const T& defaultValue() const { return m_defaultValue; }
    WeakDelegates<PreferenceItemListener>& listeners() { return m_listeners; }
    const std::shared_ptr<PlistStorageObservable>& storage() const { return m_storage; }

    T value() const
    {
        std::optional<T> cached = withLock(m_cacheLock, [&] { return m_cache; });
        if (cached)
            return *cached;
        T fresh = m_storage->valueWithDefault(m_key, m_defaultValue);
        withLock(m_cacheLock, [&] { m_cache = fresh; });
        return fresh;
    }

    // Returns false when the store could not be written (logged; the new value is kept in
    // memory for this run). Assigning the current value does nothing and returns true.
    bool setValue(const T& newValue)
    {
        if (value() == newValue)
            return true;
        bool written = true;
        if (applyChange(newValue, written))
            notifyChanged();
        return written;
    }
    PreferenceItem& operator=(const T& newValue)
    {
        setValue(newValue);
        return *this;
    }

    // Removes the key; the value falls back to the default.
    bool reset()
    {
        bool written = true;
        if (applyChange(std::nullopt, written))
            notifyChanged();
        return written;
    }

    void setDelegate(const std::shared_ptr<PreferenceItemDelegate>& delegate)
    {
        std::lock_guard lock(m_delegateMutex);
        m_delegateShared = delegate;
        m_delegateGuard.clear();
        m_delegateRaw = nullptr;
    }
    // A QObject delegate, held through a QPointer.
    void setDelegate(QObject* owner, PreferenceItemDelegate* delegate)
    {
        std::lock_guard lock(m_delegateMutex);
        m_delegateShared.reset();
        m_delegateGuard = owner;
        m_delegateRaw = owner ? delegate : nullptr;
    }

    // PlistStorageDelegate
    void plistStorageDidChangeValueForKey(PlistStorage&, const std::optional<QString>&) override {}
    void plistStorageDidSynchronizeValueForKey(PlistStorage&, const std::optional<QString>& key) override
    {
        if (key && *key != m_key)
            return;
        const T fresh = m_storage->valueWithDefault(m_key, m_defaultValue);
        if (fresh == value())
            return;
        withLock(m_cacheLock, [&] { m_cache = fresh; });
        notifyChanged();
    }

private:
    PreferenceItem(T defaultValue, QString key, std::shared_ptr<PlistStorageObservable> storage)
        : m_key(std::move(key)), m_defaultValue(std::move(defaultValue)), m_storage(std::move(storage))
    {
        m_cache = m_storage->valueWithDefault(m_key, m_defaultValue);
    }

    // Whether the delegate let it through and the value changed; `written` = the flush result.
    bool applyChange(const std::optional<T>& newValue, bool& written)
    {
        if (!askDelegate()) {
            m_listeners.forEach([&](PreferenceItemListener& l) { l.preferenceItemValueChangeRejected(*this); });
            return false;
        }
        const T old = value();
        written = newValue ? m_storage->setValue(*newValue, m_key) : m_storage->removeValue(m_key);
        const T effective = newValue ? *newValue : m_defaultValue;
        withLock(m_cacheLock, [&] { m_cache = effective; });
        return !newValue || old != *newValue;
    }

    bool askDelegate()
    {
        std::shared_ptr<PreferenceItemDelegate> shared;
        QPointer<QObject> guard;
        PreferenceItemDelegate* raw = nullptr;
        {
            std::lock_guard lock(m_delegateMutex);
            shared = m_delegateShared.lock();
            guard = m_delegateGuard;
            raw = m_delegateRaw;
        }
        if (shared)
            return shared->preferenceItemShouldChangeValue(*this);
        if (guard && raw)
            return raw->preferenceItemShouldChangeValue(*this);
        return true;
    }

    void notifyChanged()
    {
        m_listeners.forEach([&](PreferenceItemListener& l) { l.preferenceItemValueChanged(*this); });
    }

    const QString m_key;
    const T m_defaultValue;
    mutable LockBasedOnDispatchSemaphore m_cacheLock;
    mutable std::optional<T> m_cache;
    WeakDelegates<PreferenceItemListener> m_listeners;
    std::mutex m_delegateMutex;
    std::weak_ptr<PreferenceItemDelegate> m_delegateShared;
    QPointer<QObject> m_delegateGuard;
    PreferenceItemDelegate* m_delegateRaw = nullptr;
    const std::shared_ptr<PlistStorageObservable> m_storage;
};

} // namespace foundation
