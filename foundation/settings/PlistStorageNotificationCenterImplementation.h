#pragma once

#include "foundation/settings/PlistStorageNotificationCenter.h"
#include "foundation/system/NotificationCenterFacade.h"
#include "foundation/threads/LockBasedOnDispatchSemaphore.h"

#include <QMap>

#include <memory>
#include <vector>

namespace foundation {

// Carries storage notices ("PlistFileStorageInAppNotificationCenter", the record as JSON text)
// through a facade and hands each received one to the handlers of its sender's identifier.
// Notices that are not text or not a valid record are ignored. Handlers run outside the lock.
class PlistStorageNotificationCenterImplementation final : public PlistStorageNotificationCenter {
public:
    static constexpr const char* kNotificationName = "PlistFileStorageInAppNotificationCenter";

    explicit PlistStorageNotificationCenterImplementation(std::shared_ptr<NotificationCenterFacade> facade);
    ~PlistStorageNotificationCenterImplementation() override;

    void post(const PlistStorage& storage, const std::optional<QString>& key) override;
    void addHandler(const PlistStorage& storage, Handler handler) override;
    void removeHandlers(const PlistStorage& storage) override;

    void onNotificationReceived(const QVariant& object);

    // The address text of a storage object: stable for one object, distinct between live ones.
    static QString addressText(const void* object);

private:
    std::shared_ptr<NotificationCenterFacade> m_notificationCenterFacade;
    LockBasedOnDispatchSemaphore m_lock;
    QMap<QString, std::vector<Handler>> m_handlersAtomicCore;
};

} // namespace foundation
