#pragma once

#include "platform/core/ObserverToken.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Notices between processes of the same user, carried as one D-Bus signal on the session bus
// (each user has a bus of their own, so only the user's own processes take part).
// Wire form: signal `Notification(s name, s object)` of interface kInterface on path kObjectPath.
// Observers are called on the thread that owns the centre (the main thread for defaultCenter()).
class DistributedNotificationCenter final : public QObject {
    Q_OBJECT
public:
    using Block = std::function<void(const QString& name, const QString& object)>;

    static constexpr const char* kInterface = "app.virelle.DistributedNotification";
    static constexpr const char* kObjectPath = "/app/virelle/DistributedNotification";
    static constexpr const char* kSignal = "Notification";

    explicit DistributedNotificationCenter(QDBusConnection bus, QObject* parent = nullptr);
    ~DistributedNotificationCenter() override;

    // Over the session bus; create it on the main thread.
    static DistributedNotificationCenter& defaultCenter();

    // False when there is no session bus: posts are dropped and nothing arrives.
    bool isAvailable() const;

    // An empty name or object matches any. Our own posts are delivered to our observers too.
    ObserverToken addObserver(const QString& name, const QString& object, Block block);
    // Only notices sent by the current owner of the bus name `senderBusName` reach the block.
    ObserverToken addObserver(const QString& name, const QString& object, const QString& senderBusName, Block block);
    void removeObserver(const ObserverToken& token);

    // Returns whether the signal was handed to the bus.
    bool post(const QString& name, const QString& object);

private Q_SLOTS:
    void onSignal(const QString& name, const QString& object, const QDBusMessage& message);

private:
    struct Registration;
    bool sentByOwnerOf(const QString& busName, const QDBusMessage& message) const;
    QDBusConnection m_bus;
    bool m_connected = false;
    std::vector<std::shared_ptr<Registration>> m_registrations;
};

} // namespace platform
