#pragma once

#include "memory/tasks/BashScript.h"

namespace memory {

// The script that does nothing.
class EmptyBashScript final : public BashScript {
public:
    EmptyBashScript(bool requireAdminPrivileges, bool allowBackgroundBuild)
        : m_requireAdminPrivileges(requireAdminPrivileges), m_allowBackgroundBuild(allowBackgroundBuild)
    {
    }

    bool requireAdminPrivileges() const override { return m_requireAdminPrivileges; }
    bool allowBackgroundBuild() const override { return m_allowBackgroundBuild; }
    void setRequireAdminPrivileges(bool v) { m_requireAdminPrivileges = v; }
    void setAllowBackgroundBuild(bool v) { m_allowBackgroundBuild = v; }
    QString buildScript() const override { return QStringLiteral("# empty script :)"); }

private:
    bool m_requireAdminPrivileges;
    bool m_allowBackgroundBuild;
};

} // namespace memory
