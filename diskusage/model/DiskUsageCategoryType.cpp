/*
 * Gives a category its title and the title of its first detail line, both taken from the section's
 * localized texts.
 */
#include "diskusage/model/DiskUsageCategoryType.h"

#include "diskusage/model/DiskUsageLocalizable.h"

namespace DiskUsageCategory {

QString categoryName(DiskUsageCategoryType type)
{
    // There is no default case, so a compiler with switch warnings on points here when a category
    // is added.
    switch (type) {
    case DiskUsageCategoryType::junkFiles:
        return DiskUsageLocalizable::junkFilesCategoryName();
    case DiskUsageCategoryType::duplicateFiles:
        return DiskUsageLocalizable::duplicateFilesCategoryName();
    case DiskUsageCategoryType::applications:
        return DiskUsageLocalizable::applicationsCategoryName();
    case DiskUsageCategoryType::largeAndOldFiles:
        return DiskUsageLocalizable::largeAndOldFilesCategoryName();
    }
    // Reached only by a value cast from outside the four cases; the name is then empty.
    return {};
}

QString subcategoryName(DiskUsageCategoryType type)
{
    switch (type) {
    case DiskUsageCategoryType::junkFiles:
        return QString();
    case DiskUsageCategoryType::duplicateFiles:
        return DiskUsageLocalizable::potentialDuplicatesSubcategory();
    // Applications repeat the category's own title here.
    case DiskUsageCategoryType::applications:
        return DiskUsageLocalizable::applicationsCategoryName();
    case DiskUsageCategoryType::largeAndOldFiles:
        return DiskUsageLocalizable::biggestFilesSubcategory();
    }
    return {};
}

} // namespace DiskUsageCategory
