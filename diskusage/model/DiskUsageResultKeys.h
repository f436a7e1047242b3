#pragma once

#include <QString>

namespace diskusage {

// Keys of the result dictionaries the searchers hand to their manager.
namespace DiskUsageResultKeys {
inline const QString kCachesSize = QStringLiteral("CachesSize");
inline const QString kDownloadsSize = QStringLiteral("DownloadsSize");
inline const QString kTrashSize = QStringLiteral("TrashSize");
inline const QString kSize = QStringLiteral("Size");
inline const QString kCount = QStringLiteral("Count");
inline const QString kPath = QStringLiteral("Path");
// Set to false when part of the measured tree could not be read (the figures are a lower bound).
inline const QString kComplete = QStringLiteral("Complete");
// Junk only: each folder's own completeness, so only a partial folder reads "at least".
inline const QString kCachesComplete = QStringLiteral("CachesComplete");
inline const QString kDownloadsComplete = QStringLiteral("DownloadsComplete");
inline const QString kTrashComplete = QStringLiteral("TrashComplete");
// The first folders that could not be read (a list of paths), when not complete.
inline const QString kUnreadableFolders = QStringLiteral("UnreadableFolders");
// How many folders could not be read in all (the list above names the first ones).
inline const QString kUnreadableFolderCount = QStringLiteral("UnreadableFolderCount");
} // namespace DiskUsageResultKeys

} // namespace diskusage
