/*
 * Builds the disk section's texts along one path: localized() looks a key up with its English
 * default, and texts with an argument then go through formatted() to have it filled in. The texts
 * without an argument are generated by the DU_TEXT macro. The tool tip for unreadable folders is
 * put together from several parts, with long paths shortened and the folders left out counted on a
 * last line.
 */
#include "diskusage/model/DiskUsageLocalizable.h"

#include "diskusage/model/DiskUsageSectionBundle.h"
#include "foundation/text/LocalizationManager.h"
#include "foundation/text/StringFormatter.h"

using namespace foundation;

namespace diskusage {

// The translator comment is unnamed because the lookup does not use it. The first call also makes
// DiskUsageSectionBundle::module() search for the bundle.
QString DiskUsageLocalizable::localized(const QString& key, const QString& defaultValue, const char*)
{
    return LocalizationManager::shared().localizedString(
        key, tableName(), DiskUsageSectionBundle::module(), defaultValue);
}

namespace {
// The format is looked up first and filled afterwards, so a translation can put the placeholder
// where its grammar needs it. Its kind has to fit the argument: %@ for text, %d for counts.
QString formatted(const QString& key, const QString& defaultFormat, const char* comment, const QVariant& argument)
{
    // The argument is never read as a format, so a "%" inside a name stays as it is.
    return StringFormatter::format(DiskUsageLocalizable::localized(key, defaultFormat, comment), {argument});
}
} // namespace

// Defines one getter without arguments. It is a macro because QStringLiteral needs a string
// literal, which a function parameter is not. Each use needs a matching declaration in the class.
#define DU_TEXT(fn, key, value, comment)                                                                               \
    QString DiskUsageLocalizable::fn()                                                                                 \
    {                                                                                                                  \
        return localized(QStringLiteral(key), QStringLiteral(value), comment);                                         \
    }

DU_TEXT(rescanButtonAccessibilityLabel, "RescanButtonAccessibilityLabel", "Scan again",
    "Disk usage section -> name of the scan-again button for screen readers")
DU_TEXT(dummyHintText, "DummyHintText", "Click to start scan", "Hint for dummy diagram segment")
DU_TEXT(junkFilesCategoryName, "JunkFilesCategoryName", "Junk Files", "Junk Files Category Name")
DU_TEXT(duplicateFilesCategoryName, "DuplicateFilesCategoryName", "Duplicate Files", "Duplicate Files Category Name")
DU_TEXT(applicationsCategoryName, "ApplicationsCategoryName", "Applications", "Applications Category Name")
DU_TEXT(largeAndOldFilesCategoryName, "LargeAndOldFilesCategoryName", "Large & Old Files",
    "Large & Old Files Category Name")
DU_TEXT(diskUsageSectionTitle, "DiskUsageSectionTitle", "Disk Usage", "Disk usage section title")
DU_TEXT(cachesSubcategory, "CachesSubcategory", "Caches", "Caches subcategory")
DU_TEXT(downloadsSubcategory, "DownloadsSubcategory", "Downloads", "Downloads subcategory")
DU_TEXT(uncleanedTrashSubcategory, "UncleanedTrashSubcategory", "Uncleaned Trash",
    "Uncleaned Trash subcategory. It's size on disk that can be emptied by cleaning Trash.")
DU_TEXT(potentialDuplicatesSubcategory, "PotentialDuplicatesSubcategory", "Potential Duplicates",
    "Potential Duplicates subcategory")
DU_TEXT(usedSpaceSubcategory, "UsedSpaceSubcategory", "Used Space", "Used Space subcategory")
DU_TEXT(biggestFilesSubcategory, "BiggestFilesSubcategory", "Biggest Files", "Biggest Files subcategory")
DU_TEXT(scanningLabel, "ScanningLabel", "Scanning...", "Disk usage section -> btn scanning title")

#undef DU_TEXT

QString DiskUsageLocalizable::openAppLabelWithAppName(const QString& appName)
{
    return formatted(QStringLiteral("OpenAppLabel"), QStringLiteral("Open %@"),
        "Disk usage section -> btn open app title (%@ - argument for app name)", appName);
}

QString DiskUsageLocalizable::getAppLabelWithAppName(const QString& appName)
{
    return formatted(QStringLiteral("GetAppLabel"), QStringLiteral("Get %@"),
        "Disk usage section -> btn get app title (%@ - argument for app name)", appName);
}

QString DiskUsageLocalizable::launchFailedLabelWithAppName(const QString& appName)
{
    return formatted(QStringLiteral("LaunchFailedLabel"), QStringLiteral("Could not open %@"),
        "Disk usage section -> btn title after a failed launch (%@ - argument for app name)", appName);
}

QString DiskUsageLocalizable::atLeastShortSizeWithSize(const QString& size)
{
    return formatted(QStringLiteral("AtLeastShortSizeLabel"), QStringLiteral("≥ %@"),
        "Disk usage section -> a lower-bound size where \"at least\" does not fit beside the name (%@ - the size)",
        size);
}

QString DiskUsageLocalizable::atLeastSizeWithSize(const QString& size)
{
    return formatted(QStringLiteral("AtLeastSizeLabel"), QStringLiteral("at least %@"),
        "Disk usage section -> a size that leaves out folders it could not read (%@ - argument for the size)", size);
}

QString DiskUsageLocalizable::unreadableFoldersToolTipWithFolders(const QStringList& folders, std::int64_t total)
{
    QStringList lines;
    // mid() accepts a shorter list, so fewer than five folders simply give fewer lines.
    for (const QString& folder : folders.mid(0, kToolTipFolders)) {
        // The limit is inclusive: a path of exactly 60 characters stays whole.
        if (folder.size() <= kToolTipPathLength) {
            lines << folder;
            continue;
        }
        // The start says where, the end which folder.
        const int head = kToolTipPathLength / 3;
        // The one subtracted is the ellipsis, so a shortened path fills the limit exactly: 60 / 3
        // = 20 characters from the start, 60 - 20 - 1 = 39 from the end.
        const int tail = kToolTipPathLength - head - 1;
        lines << folder.left(head) + QChar(0x2026) + folder.right(tail);
    }
    // The default total of -1 loses to the list's length, so the list then counts as complete.
    // Seven folders without a total leave 7 - 5 = 2 unlisted; with a total of 12 they leave 7.
    // This must be computed before the closing line is added to lines, or that line would count as
    // a folder.
    const std::int64_t rest = std::max<std::int64_t>(total, folders.size()) - lines.size();
    if (rest > 0) {
        lines << formatted(QStringLiteral("UnreadableFoldersMore"), QStringLiteral("and %d more"),
            "Disk usage section -> last line of the tool tip of a partial size (%d - folders not listed)",
            qlonglong(rest));
    }
    // With no folders and no total, the result is still the heading, not an empty string.
    return formatted(QStringLiteral("UnreadableFoldersToolTip"), QStringLiteral("Could not read:\n%@"),
        "Disk usage section -> tool tip of a partial size (%@ - argument for the folders, one a line)",
        lines.join(u'\n'));
}

QString DiskUsageLocalizable::potentialDuplicatesFileCountWithCount(std::int64_t count)
{
    // The cast picks one QVariant constructor. On 64-bit Linux std::int64_t is long, which matches
    // none of them exactly and would be ambiguous.
    return formatted(QStringLiteral("DiskUsage_PotentialDuplicatesFileCount"), QStringLiteral("%d Files"),
        "Disk usage section -> category container with detailed info", qlonglong(count));
}

QString DiskUsageLocalizable::applicationsCountWithCount(std::int64_t count)
{
    return formatted(QStringLiteral("DiskUsage_ApplicationsCount"), QStringLiteral("%d Apps"),
        "Disk usage section -> category container with detailed info", qlonglong(count));
}

QString DiskUsageLocalizable::biggestFilesCountWithCount(std::int64_t count)
{
    // The English default equals that of the duplicates count, but the key is separate, so a
    // translation can word the two differently.
    return formatted(QStringLiteral("DiskUsage_BiggestFilesCount"), QStringLiteral("%d Files"),
        "Disk usage section -> category container with detailed info", qlonglong(count));
}

} // namespace diskusage
