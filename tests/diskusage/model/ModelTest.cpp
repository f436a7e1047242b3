/*
 * Pins down the value rules of the disk usage model: which sizes make up a category's total, how
 * raw numbers, names and colours map to categories, how texts take their arguments, and how a
 * volume's used share is rounded. The tests work on plain values, apart from the colour table,
 * which is shared state, and the last checks of the used share, which ask the real file system.
 */
#include "diskusage/model/DiskUsageCategoryInfo.h"
#include "diskusage/model/DiskUsageCategoryType.h"
#include "diskusage/model/DiskUsageFileInfo.h"
#include "diskusage/model/DiskUsageLocalizable.h"
#include "diskusage/model/DiskUsedShare.h"
#include "diskusage/rows/DiskUsageCategoryColors.h"

#include <gtest/gtest.h>

TEST(DiskUsageModel, TotalsFollowTheCategory)
{
    DiskUsageFileInfo fresh;
    EXPECT_EQ(fresh.fileCategory(), DiskUsageCategoryType::junkFiles);
    EXPECT_EQ(fresh.getTotalSize(), 0u);

    // Four sizes are set in every round, and the category picks among them: junk files add caches,
    // downloads and trash, 1 + 2 + 3 = 6, and ignore the 100, while the other two categories take
    // the 100 and ignore the parts.
    for (auto [category, total] :
        {std::pair{DiskUsageCategoryType::junkFiles, 6ull}, std::pair{DiskUsageCategoryType::duplicateFiles, 100ull},
            std::pair{DiskUsageCategoryType::largeAndOldFiles, 100ull}}) {
        DiskUsageFileInfo info;
        info.setCachesSize(1);
        info.setDownloadsSize(2);
        info.setTrashSize(3);
        info.setSize(100);
        // Set after the sizes, while the object still counted as junk files, so the total has to
        // be worked out from the category in force when it is asked for.
        info.setFileCategory(category);
        EXPECT_EQ(info.getTotalSize(), total) << DiskUsageCategory::rawValue(category);
    }
}

TEST(DiskUsageModel, RawValuesNamesAndColours)
{
    for (std::int64_t raw = 0; raw < 4; ++raw)
        EXPECT_EQ(DiskUsageCategory::rawValue(*DiskUsageCategory::fromRawValue(raw)), raw);
    // Numbers just outside 0 to 3 give no category; they are not clamped to the nearest one.
    EXPECT_FALSE(DiskUsageCategory::fromRawValue(4));
    EXPECT_FALSE(DiskUsageCategory::fromRawValue(-1));

    // categoryColors() hands out the shared table itself. A category without an entry reads as
    // transparent, and the table is emptied again below so that the red does not reach other
    // tests.
    DiskUsageCategory::categoryColors().clear();
    for (auto c : DiskUsageCategory::allCases)
        EXPECT_EQ(DiskUsageCategory::categoryColor(c), QColor(Qt::transparent));
    DiskUsageCategory::categoryColors().insert(DiskUsageCategoryType::applications, QColor(Qt::red));
    EXPECT_EQ(DiskUsageCategory::categoryColor(DiskUsageCategoryType::applications), QColor(Qt::red));
    EXPECT_EQ(DiskUsageCategory::categoryColor(DiskUsageCategoryType::junkFiles), QColor(Qt::transparent));
    DiskUsageCategory::categoryColors().clear();

    EXPECT_EQ(
        DiskUsageCategory::categoryName(DiskUsageCategoryType::largeAndOldFiles), QStringLiteral("Large & Old Files"));
    // Three cases: junk files have no subcategory name, applications repeat the category name, and
    // duplicates have a text of their own.
    EXPECT_TRUE(DiskUsageCategory::subcategoryName(DiskUsageCategoryType::junkFiles).isEmpty());
    EXPECT_EQ(DiskUsageCategory::subcategoryName(DiskUsageCategoryType::applications),
        DiskUsageCategory::categoryName(DiskUsageCategoryType::applications));
    EXPECT_EQ(DiskUsageCategory::subcategoryName(DiskUsageCategoryType::duplicateFiles),
        QStringLiteral("Potential Duplicates"));

    DiskUsageCategoryInfo row(DiskUsageCategoryType::duplicateFiles);
    EXPECT_EQ(row.type(), DiskUsageCategoryType::duplicateFiles);
    // A new row has no size at all, which is different from a size of zero.
    EXPECT_FALSE(row.size());
}

TEST(DiskUsageModel, FormattedTextsInsertTheirArgumentLiterally)
{
    EXPECT_EQ(DiskUsageLocalizable::applicationsCountWithCount(12), QStringLiteral("12 Apps"));
    EXPECT_EQ(DiskUsageLocalizable::getAppLabelWithAppName(QStringLiteral("Files")), QStringLiteral("Get Files"));
    EXPECT_EQ(DiskUsageLocalizable::potentialDuplicatesFileCountWithCount(0), QStringLiteral("0 Files"));
    // The count is larger than a signed 32-bit int can hold, so it must stay 64 bits wide up to
    // the text.
    EXPECT_EQ(DiskUsageLocalizable::biggestFilesCountWithCount(3'000'000'000LL), QStringLiteral("3000000000 Files"));
    // The name contains placeholder-like text. It must be inserted once and not be scanned again
    // for arguments.
    EXPECT_EQ(
        DiskUsageLocalizable::openAppLabelWithAppName(QStringLiteral("100%d %@ x")), QStringLiteral("Open 100%d %@ x"));
    EXPECT_EQ(DiskUsageLocalizable::uncleanedTrashSubcategory(), QStringLiteral("Uncleaned Trash"));
    EXPECT_EQ(DiskUsageLocalizable::atLeastSizeWithSize(QStringLiteral("1.2 GB")), QStringLiteral("at least 1.2 GB"));
    EXPECT_EQ(
        DiskUsageLocalizable::unreadableFoldersToolTipWithFolders({QStringLiteral("/a"), QStringLiteral("/b %@")}),
        QStringLiteral("Could not read:\n/a\n/b %@"));
}

TEST(DiskUsageModel, UsedShareIsComputedAsDfDoes)
{
    struct Case {
        unsigned long long total, free, available;
        std::optional<int> percent;
    };
    // Used is total minus free. With 450 of 500 free blocks available, 500 / (500 + 450) is 52.6
    // %, shown as 53; a single used block in 1000 already shows 1. A zero divisor, or more free
    // than total, gives no value.
    const Case cases[] = {
        {1000, 500, 500, 50}, {1000, 500, 450, 53}, // reserved blocks: used / (used + available), rounded up
        {1000, 0, 0, 100}, {1000, 999, 999, 1}, {1000, 1000, 1000, 0}, {0, 0, 0, std::nullopt},
        {100, 200, 200, std::nullopt}, // inconsistent figures
    };
    for (const Case& c : cases)
        EXPECT_EQ(DiskUsedShare::percent(c.total, c.free, c.available), c.percent) << c.total << " " << c.free;
    EXPECT_EQ(DiskUsedShare::text(std::nullopt), QStringLiteral("—"));
    EXPECT_EQ(DiskUsedShare::text(42), QStringLiteral("42%"));
    EXPECT_FALSE(DiskUsedShare::percentForPath(QStringLiteral("/nonexistent/virelle")));
    EXPECT_TRUE(DiskUsedShare::percentForPath(QStringLiteral("/")));
}
