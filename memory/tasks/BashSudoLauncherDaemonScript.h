#pragma once

#include "memory/tasks/BashScript.h"

namespace memory {

// The root shell loop's own script. Its text is handed to the loop on the command line by the
// launcher; it is never written to a file.
class BashSudoLauncherDaemonScript final : public BashScript {
public:
    bool requireAdminPrivileges() const override { return true; }
    bool allowBackgroundBuild() const override { return true; }
    QString buildScript() const override;
};

} // namespace memory
