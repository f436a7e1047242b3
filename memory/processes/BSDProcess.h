#pragma once

#include "platform/kernel/ProcessRecord.h"

#include <QString>

#include <filesystem>
#include <vector>

namespace memory {

// The raw process table, every process the kernel lists (kernel threads and zombies too).
// Keeps no state; any thread.
class BSDProcess {
public:
    struct Raw {
        QString name; // command name
        QString pid;
        QString ppid;
    };
    static std::vector<platform::kernel::ProcessRecord> allProcesses(const std::filesystem::path& root = "/");
    static std::vector<Raw> processList(const std::filesystem::path& root = "/");
};

} // namespace memory
