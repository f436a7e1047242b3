#pragma once

#include "platform/core/ObserverToken.h"

#include <QDBusConnection>
#include <QString>

#include <memory>

namespace platform {
class DistributedNotificationCenter;
class Workspace;
} // namespace platform

namespace launcher {

// The launcher's whole job: start the main application at login unless it already runs, then
// wait until the main application tells it to quit.
class AppDelegate {
public:
    enum class Outcome { MainAlreadyRunning, Waiting, NameTaken, NoBus };

    // `mainBundleIdentifier` is the application's; the launcher's own is `ownIdentifier`.
    AppDelegate(QDBusConnection bus, QString mainBundleIdentifier, QString ownIdentifier, QString ownBundlePath);
    ~AppDelegate();

    Outcome applicationDidFinishLaunching();
    void killApp();

    // The bundle that holds this one: four path components up (…/X.app/Contents/Library/LoginItems/Own.app).
    static QString containingBundlePath(const QString& ownBundlePath);

private:
    bool launchMainApplication();

    QDBusConnection m_bus;
    QString m_mainBundleIdentifier;
    QString m_ownIdentifier;
    QString m_ownBundlePath;
    std::unique_ptr<platform::DistributedNotificationCenter> m_center;
    platform::ObserverToken m_terminateObserver;
};

} // namespace launcher
