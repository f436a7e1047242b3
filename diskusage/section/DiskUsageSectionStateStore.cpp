#include "diskusage/section/DiskUsageSectionStateStore.h"

namespace diskusage {

DiskUsageSectionStateStore& DiskUsageSectionStateStore::standard()
{
    static auto* store = new DiskUsageSectionStateStore();
    return *store;
}

} // namespace diskusage
