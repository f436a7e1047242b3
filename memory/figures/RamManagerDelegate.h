#pragma once

#include <cstdint>

class RamManager;

class RamManagerDelegate {
public:
    virtual ~RamManagerDelegate() = default;
    virtual void ramManagerUsedRamChanged(RamManager& manager, uint64_t usedBytes) = 0;
};
