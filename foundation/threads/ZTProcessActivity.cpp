/*
 * Counts living activities in one process-wide atomic, so objects may come and go on several
 * threads without a lock.
 */
#include "foundation/threads/ZTProcessActivity.h"

#include <atomic>

namespace foundation {

namespace {
std::atomic<int> activities{0};
}

ZTProcessActivity::ZTProcessActivity(QString reason) : m_reason(std::move(reason))
{
    ++activities;
}

ZTProcessActivity::~ZTProcessActivity()
{
    --activities;
}

int ZTProcessActivity::activeCount()
{
    return activities.load();
}

} // namespace foundation
