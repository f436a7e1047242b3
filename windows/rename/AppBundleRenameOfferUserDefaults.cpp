/*
 * Stores a suppression as a true flag under the name's key; nothing here clears it again.
 */
#include "windows/rename/AppBundleRenameOfferUserDefaults.h"

#include "platform/core/UserDefaults.h"

namespace windows {

bool AppBundleRenameOfferUserDefaults::isSuppressed(const QString& name) const
{
    return m_userDefaults->boolForKey(keyFor(name));
}

void AppBundleRenameOfferUserDefaults::setSuppressed(const QString& name)
{
    m_userDefaults->setBool(true, keyFor(name));
}

} // namespace windows
