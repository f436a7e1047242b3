/*
 * Keeps the process-wide check: shared() returns the test override if one is set, else one
 * TimedAccessProbe built on first use, with a mutex guarding the override.
 */
#include "diskaccess/poll/DiskAccessCheck.h"

#include "diskaccess/poll/TimedAccessProbe.h"

#include <mutex>

namespace diskaccess {

namespace {
std::mutex sharedMutex;
std::shared_ptr<DiskAccessCheck> overrideCheck;
} // namespace

std::shared_ptr<DiskAccessCheck> DiskAccessCheck::shared()
{
    static const std::shared_ptr<DiskAccessCheck> real = std::make_shared<TimedAccessProbe>();
    std::lock_guard lock(sharedMutex);
    // Callers get their own shared_ptr, so a check in use outlives a change of override.
    return overrideCheck ? overrideCheck : real;
}

void DiskAccessCheck::setSharedForTesting(std::shared_ptr<DiskAccessCheck> check)
{
    std::lock_guard lock(sharedMutex);
    overrideCheck = std::move(check);
}

} // namespace diskaccess
