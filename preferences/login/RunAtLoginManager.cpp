/*
 * Switches autostart entries on and off and tells whether the launcher is running. The constructor
 * fills the gaps in its environment, from which the identifiers and program paths are then
 * derived. Changes to an entry go through one method, which checks the program before enabling and
 * reports failure; the state queries read the entries afresh. The launcher check uses the session
 * bus and can post the notice that ends the launcher.
 */
#include "preferences/login/RunAtLoginManager.h"

#include "platform/core/Bundle.h"
#include "platform/core/DistributedNotificationCenter.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFileInfo>
#include <QLoggingCategory>

namespace preferences {

Q_LOGGING_CATEGORY(lcRunAtLogin, "virelle.runatlogin")

namespace {

// Without a session bus the name counts as not owned, so a start there is never taken for one
// through the launcher.
bool busNameOwned(const QString& name)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(name).value();
}

} // namespace

// The environment is moved into its member first, and the entries then read the folder from that
// member. This relies on the members being declared in that order.
RunAtLoginManager::RunAtLoginManager(Environment environment)
    : m_env(std::move(environment)), m_items(m_env.autostartFolder)
{
    if (m_env.mainBundleIdentifier.isEmpty())
        m_env.mainBundleIdentifier = platform::Bundle::main().bundleIdentifier();
    if (m_env.mainBundlePath.isEmpty())
        m_env.mainBundlePath = platform::Bundle::main().bundlePath();
    if (!m_env.isRunning)
        m_env.isRunning = busNameOwned;
    if (!m_env.post)
        m_env.post = [](const QString& name, const QString& object) {
            return platform::DistributedNotificationCenter::defaultCenter().post(name, object);
        };
}

RunAtLoginManager::~RunAtLoginManager() = default;

QString RunAtLoginManager::launcherAppBundleIdentifier() const
{
    return m_env.mainBundleIdentifier + QStringLiteral(".launcher");
}

QString RunAtLoginManager::launcherProgramPath() const
{
    return m_env.mainBundlePath
        + QStringLiteral("/Contents/Library/LoginItems/VirelleLauncher.app/Contents/MacOS/VirelleLauncher");
}

QString RunAtLoginManager::mainProgramPath() const
{
    // The bundle's own information names the program; the fixed path serves only when it names
    // none.
    const QString fromInfo = platform::Bundle::withPath(m_env.mainBundlePath).executablePath();
    return fromInfo.isEmpty() ? m_env.mainBundlePath + QStringLiteral("/Contents/MacOS/Virelle") : fromInfo;
}

// Only the two known identifiers have a program. Others get an empty path, which makes enabling
// them fail, though their entries can still be removed.
QString RunAtLoginManager::programFor(const QString& identifier) const
{
    if (identifier == launcherAppBundleIdentifier())
        return launcherProgramPath();
    if (identifier == m_env.mainBundleIdentifier)
        return mainProgramPath();
    return {};
}

platform::LoginItem RunAtLoginManager::loginItemFor(const QString& identifier, const QString& program) const
{
    // The start-up list shows the product as the user knows it, with the installed icon.
    const platform::Bundle bundle = platform::Bundle::withPath(m_env.mainBundlePath);
    // The display name is preferred, then the bundle name, then a fixed one, so the entry never
    // has an empty name.
    QString name = bundle.localizedInfoString(QStringLiteral("CFBundleDisplayName"));
    if (name.isEmpty())
        name = bundle.localizedInfoString(QStringLiteral("CFBundleName"));
    if (name.isEmpty())
        name = QStringLiteral("Virelle");
    return platform::LoginItem{identifier, name, program, {}, m_env.mainBundleIdentifier,
        QStringLiteral("Starts %1 in the tray at login").arg(name)};
}

bool RunAtLoginManager::setIsEnabled(bool enabled, const QString& identifier, const FailedBlock& failed)
{
    bool ok = false;
    // The main identifier is tested separately because a launcher identifier built from an empty
    // one would be ".launcher", which is not empty itself.
    if (m_env.mainBundleIdentifier.isEmpty() || identifier.isEmpty()) {
        qCWarning(lcRunAtLogin) << "no bundle identifier: launch at login cannot be changed";
    } else if (!enabled) {
        // Removal looks up no program, so an entry can be switched off even when its program no
        // longer exists.
        ok = m_items.setEnabled(identifier, false, QString());
    } else {
        // An entry that starts nothing would read as "on" while doing nothing at login.
        const QString program = programFor(identifier);
        const QFileInfo info(program);
        if (program.isEmpty() || !info.isFile() || !info.isExecutable())
            qCWarning(lcRunAtLogin) << "no program to start at login for" << identifier << program;
        else
            ok = m_items.setEnabled(loginItemFor(identifier, program), true);
    }
    // Each failing path, including the refusals above, meets here, so the callback runs at most
    // once and before the return.
    if (!ok && failed)
        failed();
    return ok;
}

void RunAtLoginManager::setIsEnabledForHelperApp(bool enabled, const FailedBlock& failed)
{
    setIsEnabled(enabled, launcherAppBundleIdentifier(), failed);
}

bool RunAtLoginManager::isAppWithBundleIdentifierEnabledForAutolaunch(const QString& identifier) const
{
    // An empty identifier reads as off without consulting the entries.
    return !identifier.isEmpty() && m_items.isEnabled(identifier);
}

bool RunAtLoginManager::isEnabledToAutoLaunchWithHelperApp() const
{
    return isAppWithBundleIdentifierEnabledForAutolaunch(launcherAppBundleIdentifier());
}

bool RunAtLoginManager::refreshHelperAppEntry()
{
    bool ok = true;
    // Entries that are off are left alone, so a refresh never turns launch at login on.
    if (isEnabledToAutoLaunchWithHelperApp())
        ok = setIsEnabled(true, launcherAppBundleIdentifier(), {}) && ok;
    // The application's own older entry names the program too.
    if (isLaunchAtStartup())
        ok = setIsEnabled(true, m_env.mainBundleIdentifier, {}) && ok;
    return ok;
}

bool RunAtLoginManager::checkWasAutolaunchedWithHelperApp(bool autoTerminate)
{
    // With no main identifier the bus is not asked and the answer is false.
    const bool launcherRuns = !m_env.mainBundleIdentifier.isEmpty() && m_env.isRunning(launcherAppBundleIdentifier());
    // The answer is stored before the launcher is told to quit; asking again after it has quit
    // would overwrite it with false.
    m_wasAutolaunchedWithHelperApp = launcherRuns;
    if (launcherRuns && autoTerminate)
        m_env.post(QString::fromLatin1(kTerminateHelperNotification), m_env.mainBundleIdentifier);
    return launcherRuns;
}

bool RunAtLoginManager::isLaunchAtStartup() const
{
    return isAppWithBundleIdentifierEnabledForAutolaunch(m_env.mainBundleIdentifier);
}

void RunAtLoginManager::toggleLaunchAtLoginValueWithoutHelperApp()
{
    // The new state is the opposite of what the entry shows now, so callers wanting a definite
    // state must check first. No failure is reported to them.
    setIsEnabled(!isLaunchAtStartup(), m_env.mainBundleIdentifier, {});
}

bool RunAtLoginManager::addAppToStartup()
{
    return setIsEnabled(true, m_env.mainBundleIdentifier, {});
}

} // namespace preferences
