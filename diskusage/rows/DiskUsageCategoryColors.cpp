/*
 * Holds one colour table, made on first use and filled by callers through the returned reference;
 * looking up a type that is missing adds no entry.
 */
#include "diskusage/rows/DiskUsageCategoryColors.h"

namespace DiskUsageCategory {

QHash<DiskUsageCategoryType, QColor>& categoryColors()
{
    static QHash<DiskUsageCategoryType, QColor> table;
    return table;
}

QColor categoryColor(DiskUsageCategoryType type)
{
    return categoryColors().value(type, QColor(Qt::transparent));
}

} // namespace DiskUsageCategory
