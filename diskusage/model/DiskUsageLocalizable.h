#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace diskusage {

// The disk section's texts, from the strings table "DiskUsageLocalizable" of its resource bundle,
// with the English defaults when the table has no entry.
class DiskUsageLocalizable {
public:
    DiskUsageLocalizable() = delete;

    static QString tableName() { return QStringLiteral("DiskUsageLocalizable"); }

    static QString dummyHintText();
    static QString junkFilesCategoryName();
    static QString duplicateFilesCategoryName();
    static QString applicationsCategoryName();
    static QString largeAndOldFilesCategoryName();
    static QString diskUsageSectionTitle();
    static QString cachesSubcategory();
    static QString downloadsSubcategory();
    static QString uncleanedTrashSubcategory();
    static QString potentialDuplicatesSubcategory();
    static QString usedSpaceSubcategory();
    static QString biggestFilesSubcategory();
    static QString scanningLabel();
    // The name of the button that scans again, for screen readers.
    static QString rescanButtonAccessibilityLabel();

    static QString openAppLabelWithAppName(const QString& appName);
    static QString getAppLabelWithAppName(const QString& appName);
    // Shown on the launch button after a launch that opened nothing.
    static QString launchFailedLabelWithAppName(const QString& appName);
    // A size that leaves out what could not be read, and the tool tip that names those folders.
    static QString atLeastSizeWithSize(const QString& size);
    // At most kToolTipFolders folders, each long path elided in its middle, then how many more
    // of `total` (the count of unreadable folders, when more than the list) were left out.
    static constexpr int kToolTipFolders = 5;
    static constexpr int kToolTipPathLength = 60;
    // The same in a row's head too narrow for the words beside the whole name.
    static QString atLeastShortSizeWithSize(const QString& size);
    static QString unreadableFoldersToolTipWithFolders(const QStringList& folders, std::int64_t total = -1);
    static QString potentialDuplicatesFileCountWithCount(std::int64_t count);
    static QString applicationsCountWithCount(std::int64_t count);
    static QString biggestFilesCountWithCount(std::int64_t count);

    // The lookup every text goes through (the comment is for translators only).
    static QString localized(const QString& key, const QString& defaultValue, const char* comment);
};

} // namespace diskusage
