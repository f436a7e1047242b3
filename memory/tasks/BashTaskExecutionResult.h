#pragma once

#include "memory/tasks/BashTaskError.h"

#include <QString>

#include <optional>
#include <vector>

namespace memory {

// What a task's caller learns: whether the script ran and succeeded, whether it ran out of
// time, and the errors its output reported.
struct BashTaskExecutionResult {
    bool taskPerformed = false;
    bool timedOut = false;
    std::optional<std::vector<BashTaskError>> errors;

    // The "ZTERROR;1;<code>" ... "ZTERROREND" blocks of an output file; none when the file is
    // unreadable or holds no block.
    static std::optional<std::vector<BashTaskError>> errorsFromOutputFile(const QString& path);
    static std::optional<std::vector<BashTaskError>> errorsFromOutput(const QString& text);
};

} // namespace memory
