#pragma once

#include <QColor>
#include <QHash>

#include "diskusage/model/DiskUsageCategoryType.h"

// The categories' colours in the rows and the diagram: a screen matter, so not in the model.
namespace DiskUsageCategory {

// The process-wide colour table; empty until the section factory fills it (main thread only).
QHash<DiskUsageCategoryType, QColor>& categoryColors();
// The table's colour, or transparent when it has none.
QColor categoryColor(DiskUsageCategoryType type);

} // namespace DiskUsageCategory
