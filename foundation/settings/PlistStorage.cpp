/*
 * Implements removal with an immediate flush on top of the virtual calls that concrete storages
 * supply.
 */
#include "foundation/settings/PlistStorage.h"

#include "foundation/logging/Logger.h"

namespace foundation {

PlistStorage::~PlistStorage() = default;

bool PlistStorage::removeValue(const QString& key)
{
    removeObject(key);
    return flushReporting(key);
}

bool PlistStorage::flushReporting(const QString& key)
{
    if (synchronize())
        return true;
    // Callers may drop the returned false, so the log names both key and store.
    Logger::shared().error(QStringLiteral("Settings"),
        QStringLiteral("the setting \"%1\" could not be written to %2").arg(key, storageIdentifier()));
    return false;
}

} // namespace foundation
