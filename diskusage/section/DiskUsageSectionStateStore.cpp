/*
 * Provides one shared store, created on first use and kept until the process ends.
 */
#include "diskusage/section/DiskUsageSectionStateStore.h"

DiskUsageSectionStateStore& DiskUsageSectionStateStore::standard()
{
    static auto* store = new DiskUsageSectionStateStore();
    return *store;
}
