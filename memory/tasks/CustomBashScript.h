#pragma once

#include "memory/tasks/BashScript.h"

#include <functional>
#include <memory>

namespace memory {

// A fixed script text with an administrator flag, and the stock scripts built from it.
class CustomBashScript final : public BashScript {
public:
    CustomBashScript(QString script, bool requireAdminPrivileges)
        : m_script(std::move(script)), m_requireAdminPrivileges(requireAdminPrivileges)
    {
    }

    bool requireAdminPrivileges() const override { return m_requireAdminPrivileges; }
    void setRequireAdminPrivileges(bool v) { m_requireAdminPrivileges = v; }
    bool allowBackgroundBuild() const override { return true; }
    QString buildScript() const override { return m_script; }
    const QString& script() const { return m_script; }

    static std::shared_ptr<CustomBashScript> waitSeconds(const QString& seconds);
    // Opens a file or folder with the desktop's default application.
    static std::shared_ptr<CustomBashScript> open(const QString& path);
    // The Dock has no Linux counterpart: reports "not performed" (false) without running anything.
    static void runBashTaskToSynchronizeDockDefaultsUsingPlistAtPath(
        const QString& path, std::function<void(bool)> completion);
    // No preferences cache daemon to restart on Linux: does nothing.
    static void runKillAllPreferences();
    static void changeLoginItemsByCode(const QString& code, std::function<void(bool)> completion);
    // Runs as the user; with `usingPrivileges` it reports "not performed" without running anything.
    static void changeLaunchAgentByCode(
        const QString& code, bool usingPrivileges, std::function<void(bool)> completion);
    // Runs a script with default task settings; the block gets taskPerformed on the main queue.
    static void run(std::shared_ptr<BashScript> script, std::function<void(bool)> completion);

private:
    QString m_script;
    bool m_requireAdminPrivileges;
};

} // namespace memory
