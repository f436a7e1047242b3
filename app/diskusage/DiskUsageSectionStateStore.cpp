#include "app/diskusage/DiskUsageSectionStateStore.h"

DiskUsageSectionStateStore& DiskUsageSectionStateStore::standard()
{
    static auto* store = new DiskUsageSectionStateStore();
    return *store;
}
