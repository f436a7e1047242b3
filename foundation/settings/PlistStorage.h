#pragma once

#include "foundation/settings/PlistSavable.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace foundation {

// A key-value store of property-list values (in practice the user-defaults store).
class PlistStorage {
public:
    virtual ~PlistStorage();

    // The raw object, or an invalid QVariant when the key is missing.
    virtual QVariant object(const QString& key) const = 0;
    // An invalid QVariant removes the key.
    virtual void set(const QVariant& value, const QString& key) = 0;
    virtual void removeObject(const QString& key) = 0;
    // Flushes to the backing store; true when it reached it.
    virtual bool synchronize() = 0;
    // Names the backing store; two storages over one store share it.
    virtual QString storageIdentifier() const = 0;
    // Drops what is cached in memory so the next read sees another writer's values.
    virtual void reloadFromStore() = 0;

    // Writes and flushes at once. Returns the flush result; a failed flush is also logged, so a
    // setting that cannot reach the disk is never lost silently.
    template <PlistSavable T>
    bool setValue(const T& value, const QString& key)
    {
        set(PlistSavableTraits<T>::toObject(value), key);
        return flushReporting(key);
    }
    // The stored object if it is a T, else none.
    template <PlistSavable T>
    std::optional<T> value(const QString& key) const
    {
        return PlistSavableTraits<T>::fromObject(object(key));
    }
    template <PlistSavable T>
    T valueWithDefault(const QString& key, const T& defaultValue) const
    {
        return value<T>(key).value_or(defaultValue);
    }
    // Removes and flushes at once; returns the flush result (logged when it failed).
    bool removeValue(const QString& key);

private:
    bool flushReporting(const QString& key);
};

} // namespace foundation
