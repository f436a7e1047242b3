/*
 * Asks sysconf on every call and falls back to 4096, 100 or 1 when the answer is an error or not
 * positive.
 */
#include "platform/kernel/SystemConstants.h"

#include <unistd.h>

namespace platform::kernel {

uint64_t pageSize()
{
    long v = ::sysconf(_SC_PAGESIZE);
    return v > 0 ? static_cast<uint64_t>(v) : 4096;
}

uint64_t clockTicksPerSecond()
{
    long v = ::sysconf(_SC_CLK_TCK);
    return v > 0 ? static_cast<uint64_t>(v) : 100;
}

int onlineProcessorCount()
{
    long v = ::sysconf(_SC_NPROCESSORS_ONLN);
    return v > 0 ? static_cast<int>(v) : 1;
}

} // namespace platform::kernel
