#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace platform {
class DistributedNotificationCenter;
}

namespace app {

// Keeps one copy of the application running per user. The running copy owns the session-bus
// name of its bundle identifier; taking a bus name is atomic, so of two copies started together
// exactly one wins. A later copy tells the owner ("AppCopyHaveJustTriedToLaunchNotificatioName",
// object: the bundle identifier), and the owner shows its panel.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Claimed, // this copy is the running one
        HandedOff, // another copy runs and was told: this one ends
        NoBus, // no session bus: nothing to check against, this copy runs
        HeldByOtherProgram, // the name belongs to a program that is not ours: this copy runs unclaimed
    };

    static QString appCopyHaveJustTriedToLaunchNotificatioName()
    {
        return QStringLiteral("AppCopyHaveJustTriedToLaunchNotificatioName");
    }
    static constexpr const char* kObjectPath = "/app/virelle/SingleInstance";
    static constexpr const char* kInterface = "app.virelle.SingleInstance";

    // `onAnotherCopyLaunched` runs on the main thread for every matching notice while claimed.
    SingleInstance(QDBusConnection bus, QString bundleIdentifier, std::function<void()> onAnotherCopyLaunched,
        QObject* parent = nullptr);
    ~SingleInstance() override;

    Outcome claimOrHandOff();
    bool isClaimed() const { return m_claimed; }
    // Gives the name up, so a copy started next (a relaunch) can take it.
    void release();

public Q_SLOTS:
    // The owner answers here, so a later copy can tell it from a program that only took the name.
    Q_SCRIPTABLE QString BundleIdentifier() const { return m_bundleIdentifier; }

private:
    bool tryClaim();
    bool ownerIsOurs() const;
    void observe();

    QDBusConnection m_bus;
    QString m_bundleIdentifier;
    std::function<void()> m_onAnotherCopyLaunched;
    std::unique_ptr<platform::DistributedNotificationCenter> m_center;
    bool m_claimed = false;
    bool m_objectRegistered = false;
    bool m_observing = false;
};

} // namespace app
