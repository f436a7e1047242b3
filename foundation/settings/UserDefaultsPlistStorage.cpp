/*
 * Puts a user-defaults store behind the plist storage interface by passing each read, write,
 * removal and flush straight to the shared store object. Nothing is cached here; the flag fixed at
 * construction only decides the identifier.
 */
#include "foundation/settings/UserDefaultsPlistStorage.h"

#include "platform/core/Bundle.h"
#include "platform/core/UserDefaults.h"

namespace foundation {

std::shared_ptr<UserDefaultsPlistStorage> UserDefaultsPlistStorage::standard()
{
    // The standard store lives for the whole process; the storage does not own it.
    std::shared_ptr<platform::UserDefaults> store(&platform::UserDefaults::standard(), [](platform::UserDefaults*) {});
    // Plain new, because make_shared cannot reach the private constructor that sets the standard
    // flag. The empty deleter above keeps the process-wide store alive when the last pointer goes.
    return std::shared_ptr<UserDefaultsPlistStorage>(new UserDefaultsPlistStorage(std::move(store), true));
}

// The store must not be null, as it is used without a check. Even the standard store gets the
// non-standard identifier when passed in here.
UserDefaultsPlistStorage::UserDefaultsPlistStorage(std::shared_ptr<platform::UserDefaults> defaults)
    : UserDefaultsPlistStorage(std::move(defaults), false)
{
}

UserDefaultsPlistStorage::UserDefaultsPlistStorage(std::shared_ptr<platform::UserDefaults> defaults, bool isStandard)
    : m_defaults(std::move(defaults)), m_isStandard(isStandard)
{
}

QVariant UserDefaultsPlistStorage::object(const QString& key) const
{
    return m_defaults->object(key);
}

void UserDefaultsPlistStorage::set(const QVariant& value, const QString& key)
{
    // An invalid variant means "no value", so it removes the key.
    if (!value.isValid())
        m_defaults->removeObject(key);
    else
        m_defaults->setObject(value, key);
}

void UserDefaultsPlistStorage::removeObject(const QString& key)
{
    m_defaults->removeObject(key);
}

bool UserDefaultsPlistStorage::synchronize()
{
    return m_defaults->synchronize();
}

QString UserDefaultsPlistStorage::storageIdentifier() const
{
    if (!m_isStandard)
        return QStringLiteral("UserDefaults.nonStandard");
    QString id = platform::Bundle::main().bundleIdentifier();
    if (id.isEmpty())
        id = QStringLiteral("Unknown Bundle");
    return id + QStringLiteral("-UserDefaults.standard");
}

// Empty because object() asks the store each time, so there is no copy to refresh.
void UserDefaultsPlistStorage::reloadFromStore() {}

} // namespace foundation
