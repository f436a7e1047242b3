/*
 * Reads a local file's two timestamps and answers with the later usable one; no date comes back
 * for non-file URLs or unreadable attributes.
 */
#include "preferences/extensions/UrlLastAccessDate.h"

#include "platform/core/FileManager.h"

namespace preferences {

std::optional<QDateTime> UrlLastAccessDate::filesLastAccessDate(const QUrl& url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    const auto attributes = platform::FileManager::attributes(url.toLocalFile(), true);
    if (!attributes)
        return std::nullopt;
    const QDateTime accessed = attributes.value().accessDate;
    const QDateTime modified = attributes.value().modificationDate;
    // An invalid modification date lets a valid access date win unopposed.
    if (accessed.isValid() && (!modified.isValid() || accessed > modified))
        return accessed;
    if (modified.isValid())
        return modified;
    return std::nullopt;
}

} // namespace preferences
