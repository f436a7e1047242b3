#pragma once

#include "memory/tasks/BashScript.h"

namespace memory {

// Copies a bundle into a folder. On Linux the user's Applications folder is in the home
// folder, so the copy runs as the user: no root-owned files in the home folder.
class MoveFileUsingShellBashScript final : public BashScript {
public:
    MoveFileUsingShellBashScript(QString fromPath, QString toPath)
        : m_fromPath(std::move(fromPath)), m_toPath(std::move(toPath))
    {
    }

    bool requireAdminPrivileges() const override { return false; }
    bool allowBackgroundBuild() const override { return m_allowBackgroundBuild; }
    void setAllowBackgroundBuild(bool v) { m_allowBackgroundBuild = v; }
    QString buildScript() const override;

private:
    QString m_fromPath;
    QString m_toPath;
    bool m_allowBackgroundBuild = true;
};

} // namespace memory
