/*
 * Lets a receiver learn the new used-memory size in bytes.
 */
#pragma once

#include <cstdint>

namespace memory {

class RamManager;

class RamManagerDelegate {
public:
    virtual ~RamManagerDelegate() = default;
    virtual void ramManagerUsedRamChanged(RamManager& manager, uint64_t usedBytes) = 0;
};

} // namespace memory
