/*
 * Keeps one integer per key in a user-defaults store and decides from it whether a given version
 * is newer.
 */
#include "foundation/settings/FreshChecker.h"

#include "foundation/logging/Logger.h"
#include "platform/core/UserDefaults.h"

namespace foundation {

FreshChecker::FreshChecker(platform::UserDefaults* storage, QString key)
    : m_storage(storage ? storage : &platform::UserDefaults::standard()), m_key(std::move(key))
{
}

bool FreshChecker::isVersionFresh(qint64 version) const
{
    const std::optional<qint64> stored = m_storage->integerValue(m_key);
    // The comparison is strict: with 5 stored, 6 is fresh while 5 and 4 are not.
    return !stored || *stored < version;
}

bool FreshChecker::markVersionAsNotFresh(qint64 version)
{
    m_storage->setInteger(version, m_key);
    if (m_storage->synchronize())
        return true;
    Logger::shared().error(
        QStringLiteral("Settings"), QStringLiteral("the setting \"%1\" could not be written").arg(m_key));
    return false;
}

} // namespace foundation
