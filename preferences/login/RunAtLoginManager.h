#pragma once

#include "platform/desktop/LoginItems.h"
#include "preferences/login/HelperAppLoginSwitch.h"

#include <QString>

#include <functional>

namespace preferences {

// Launch at login through the launcher program inside the bundle: its XDG autostart entry is
// named after the launcher's identifier (the main identifier + ".launcher"). A start through the
// launcher is told by the launcher's bus name being owned; the launcher is then asked to quit
// with the distributed notice "TERMINATEHELPER". The older way, an autostart entry of the
// application itself, is only read and removed.
class RunAtLoginManager : public HelperAppLoginSwitch {
public:
    static constexpr const char* kTerminateHelperNotification = "TERMINATEHELPER";

    struct Environment {
        QString mainBundleIdentifier; // empty: the main bundle's
        QString mainBundlePath; // empty: the main bundle's
        QString autostartFolder; // empty: the user's
        // Whether a program owns the bus name; default: the session bus.
        std::function<bool(const QString& busName)> isRunning;
        // Posts a distributed notice; default: the default centre.
        std::function<bool(const QString& name, const QString& object)> post;
    };

    explicit RunAtLoginManager(Environment environment = {});
    ~RunAtLoginManager() override;

    QString mainBundleIdentifier() const { return m_env.mainBundleIdentifier; }
    virtual QString launcherAppBundleIdentifier() const;
    // <bundle>/Contents/Library/LoginItems/VirelleLauncher.app/Contents/MacOS/VirelleLauncher
    QString launcherProgramPath() const;
    QString mainProgramPath() const;
    const platform::LoginItems& loginItems() const { return m_items; }

    // Writes or removes the entry of `identifier` (the launcher's or the application's own);
    // `failed` runs before returning when that did not work. Returns whether it worked.
    bool setIsEnabled(bool enabled, const QString& identifier, const FailedBlock& failed);
    void setIsEnabledForHelperApp(bool enabled, const FailedBlock& failed) override;

    bool isAppWithBundleIdentifierEnabledForAutolaunch(const QString& identifier) const;
    bool isEnabledToAutoLaunchWithHelperApp() const;
    // Writes the launcher entry, and the application's own entry, again with the bundle's current
    // path where they are on, so a moved bundle keeps launching. Returns false only when a needed
    // rewrite failed.
    bool refreshHelperAppEntry();

    // Whether the launcher runs now; remembered, and with autoTerminate it is told to quit.
    bool checkWasAutolaunchedWithHelperApp(bool autoTerminate);
    bool wasAutolaunchedWithHelperApp() const { return m_wasAutolaunchedWithHelperApp; }
    void setWasAutolaunchedWithHelperApp(bool value) { m_wasAutolaunchedWithHelperApp = value; }

    // The older entry of the application itself.
    bool isLaunchAtStartup() const;
    void toggleLaunchAtLoginValueWithoutHelperApp();
    bool addAppToStartup();

private:
    QString programFor(const QString& identifier) const;
    platform::LoginItem loginItemFor(const QString& identifier, const QString& program) const;

    Environment m_env;
    platform::LoginItems m_items;
    bool m_wasAutolaunchedWithHelperApp = false;
};

} // namespace preferences
