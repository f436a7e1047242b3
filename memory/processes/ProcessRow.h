#pragma once

#include "memory/figures/CpuRecord.h"
#include "platform/desktop/RunningApplication.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <sys/types.h>

namespace memory {

// One row of the process list: an application with the memory and processor time of its
// helper processes added in. A value: every list hands out its own copies.
struct ProcessRow {
    pid_t pid = 0; // "pid"
    QString name; // "name"
    std::shared_ptr<const platform::RunningApplication> app; // "app": the group's main process
    QString url; // "url": the desktop entry's file
    std::optional<uint64_t> size; // "size": bytes, own + merged (lists by memory)
    std::optional<uint64_t> main_size; // "main_size": own bytes when the row was made
    std::optional<CpuRecord> CPUIInfoDict; // "CPUIInfoDict" (lists by CPU)
};

} // namespace memory
