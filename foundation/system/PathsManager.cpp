/*
 * Forwards each folder request to the platform paths and keeps nothing, so callers depend on this
 * class alone and a changed environment shows at the next call.
 */
#include "foundation/system/PathsManager.h"

#include "platform/core/Paths.h"

namespace foundation {

QString PathsManager::applicationSafeLogsFolder()
{
    return platform::Paths::logs();
}

QString PathsManager::applicationFolderPathInApplicationSupport()
{
    return platform::Paths::applicationSupport();
}

QString PathsManager::systemDownloadsFolder()
{
    return platform::Paths::downloads();
}

QString PathsManager::systemDocumentsFolder()
{
    return platform::Paths::documents();
}

QString PathsManager::systemDesktopFolder()
{
    return platform::Paths::desktop();
}

} // namespace foundation
