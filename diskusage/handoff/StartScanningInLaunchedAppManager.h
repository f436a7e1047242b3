#pragma once

#include "platform/core/dispatch/WorkItem.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace platform::dispatch {
class Queue;
}

namespace diskusage {

// The scan hand-off between this application and a sibling it launches, over session-bus
// signals (interface app.virelle.DistributedNotification, signal Notification(s name, s object),
// the scan identifier as object). Both halves live here, so the siblings share the code.
//
// A notice is taken only from the peer that owns the expected well-known bus name at that moment,
// only while its listening window (5 s) is open, and only once: anyone else on the session bus
// is ignored.
class StartScanningInLaunchedAppManager final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kDidFinishLaunching = "com.zeltrano.LaunchedAppDidFinishLaunching";
    static constexpr const char* kAskToStartScanning = "com.zeltrano.LaunchedAppAskToStartScanning";
    static constexpr const char* kInterface = "app.virelle.DistributedNotification";
    static constexpr const char* kObjectPath = "/app/virelle/DistributedNotification";
    static constexpr const char* kSignal = "Notification";
    static constexpr double kWindowSeconds = 5.0;

    // `timers` runs the windows' ends (the main queue in the application).
    StartScanningInLaunchedAppManager(
        QDBusConnection bus, platform::dispatch::Queue& timers, QObject* parent = nullptr);
    ~StartScanningInLaunchedAppManager() override;

    // Over the session bus and the main queue; created on first use on the main thread.
    static StartScanningInLaunchedAppManager& shared();

    // --- The launching side -----------------------------------------------------------------
    // Listens for the sibling owning `siblingBusName` to announce `scanIdentifier`, then asks it
    // to scan. The registration ends after `seconds` or at the first accepted announcement.
    void subscribeToLaunchedAppDidFinishLaunchingForDuration(
        double seconds, const QString& scanIdentifier, const QString& siblingBusName);

    // --- The sibling's side -----------------------------------------------------------------
    // Announces this sibling (type `type`) and listens for the request from the owner of
    // `launcherBusName`; the request runs startScaningBlock once.
    void appWithTypeDidFinishLaunching(int type, const QString& launcherBusName);
    void subscribeToStartScanningForDuration(double seconds, const QString& launcherBusName);
    int launchedAppType() const { return m_launchedAppType; }
    void setStartScaningBlock(std::function<void()> block) { m_startScaningBlock = std::move(block); }

    // Registrations still listening (for tests).
    int listeningCount() const { return int(m_registrations.size()); }
    // Notices refused because of their sender.
    int refusedCount() const { return m_refused; }

private Q_SLOTS:
    void onNotification(const QString& name, const QString& object, const QDBusMessage& message);

private:
    struct Registration {
        QString name;
        QString object;
        QString expectedOwner; // a well-known name
        platform::dispatch::WorkItemPtr expiry;
    };
    void listen(double seconds, const QString& name, const QString& object, const QString& expectedOwner);
    bool post(const QString& name, const QString& object, const QString& destination = {});
    void removeRegistration(const std::shared_ptr<Registration>& registration);

    QDBusConnection m_bus;
    platform::dispatch::Queue& m_timers;
    bool m_connected = false;
    std::vector<std::shared_ptr<Registration>> m_registrations;
    int m_launchedAppType = 0;
    std::function<void()> m_startScaningBlock;
    int m_refused = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace diskusage
