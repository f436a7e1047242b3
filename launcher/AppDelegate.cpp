/*
 * Starts the main application and stays on the session bus until told to quit.
 * applicationDidFinishLaunching() checks the bus, then whether the application runs, then claims
 * the launcher's own name, and its outcome tells main() whether to enter the event loop.
 */
#include "AppDelegate.h"

#include "platform/core/DistributedNotificationCenter.h"
#include "platform/desktop/Workspace.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QStringList>
#include <QUrl>

namespace launcher {

AppDelegate::AppDelegate(
    QDBusConnection bus, QString mainBundleIdentifier, QString ownIdentifier, QString ownBundlePath)
    : m_bus(std::move(bus)),
      m_mainBundleIdentifier(std::move(mainBundleIdentifier)),
      m_ownIdentifier(std::move(ownIdentifier)),
      m_ownBundlePath(std::move(ownBundlePath))
{
}

AppDelegate::~AppDelegate()
{
    // The observer's callback captures this, so it must be removed before the object goes.
    // m_center is null when startup ended early.
    if (m_center)
        m_center->removeObserver(m_terminateObserver);
}

// "/opt/X.app/Contents/Library/LoginItems/Own.app" gives "/opt/X.app". A trailing slash would
// count as a component; four parts or fewer give an empty path.
QString AppDelegate::containingBundlePath(const QString& ownBundlePath)
{
    QStringList parts = ownBundlePath.split(QLatin1Char('/'));
    if (parts.size() <= 4)
        return {};
    parts.erase(parts.end() - 4, parts.end());
    return parts.join(QLatin1Char('/'));
}

AppDelegate::Outcome AppDelegate::applicationDidFinishLaunching()
{
    if (!m_bus.isConnected() || !m_bus.interface()) {
        qWarning("VirelleLauncher: no session bus");
        return Outcome::NoBus;
    }
    // The running application owns the bus name of its identifier.
    if (m_bus.interface()->isServiceRegistered(m_mainBundleIdentifier).value()) {
        killApp();
        return Outcome::MainAlreadyRunning;
    }
    // Holding this name keeps a second launcher from going on.
    if (!m_bus.registerService(m_ownIdentifier)) {
        qWarning("VirelleLauncher: the bus name %s is held by another program", qPrintable(m_ownIdentifier));
        return Outcome::NameTaken;
    }
    // Listen before starting the application, so that its notice right after its start arrives.
    // Only the program that owns the application's bus name can make the launcher quit.
    m_center = std::make_unique<platform::DistributedNotificationCenter>(m_bus);
    m_terminateObserver = m_center->addObserver(QStringLiteral("TERMINATEHELPER"), m_mainBundleIdentifier,
        m_mainBundleIdentifier, [this](const QString&, const QString&) { killApp(); });
    launchMainApplication();
    return Outcome::Waiting;
}

// Prefers the bundle around the launcher, and looks the application up by identifier only if there
// is none or its launch fails.
bool AppDelegate::launchMainApplication()
{
    platform::Workspace workspace;
    const QString containing = containingBundlePath(m_ownBundlePath);
    if (!containing.isEmpty() && workspace.launchApplication(containing))
        return true;
    const QUrl entry = workspace.urlForApplicationWithBundleIdentifier(m_mainBundleIdentifier);
    return entry.isValid() && workspace.launchApplication(entry.toLocalFile());
}

void AppDelegate::killApp()
{
    QCoreApplication::quit();
}

} // namespace launcher
