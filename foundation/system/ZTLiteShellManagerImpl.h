#pragma once

#include "foundation/system/ZTLiteShellManager.h"

namespace foundation {

// `/bin/bash -c <command line>` with standard output and error on one pipe, read to its end.
// The text comes back unchanged (trailing line feed included) whatever the exit status; none
// when the shell cannot start or the output is not UTF-8. Blocks the calling thread.
// Callers pass fixed command lines: the text is run as shell code.
class ZTLiteShellManagerImpl final : public ZTLiteShellManager {
public:
    std::optional<QString> run(const QString& commandLine) override;
};

} // namespace foundation
