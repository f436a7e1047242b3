/*
 * Turns a storage's notice into JSON text, sends it through the facade and, on receipt, looks up
 * the handlers registered under the sender's store identifier. Handlers are grouped by store
 * rather than by storage object, so a sender's own handler is called too and has to recognise its
 * notice by the address. The lock guards only the handler map.
 */
#include "foundation/settings/PlistStorageNotificationCenterImplementation.h"

#include "foundation/settings/PlistStorage.h"
#include "foundation/threads/Locking.h"

namespace foundation {

PlistStorageNotificationCenterImplementation::PlistStorageNotificationCenterImplementation(
    std::shared_ptr<NotificationCenterFacade> facade)
    : m_notificationCenterFacade(std::move(facade))
{
    // The callback captures a bare `this`, so the destructor has to remove the observer, with the
    // same name and empty object.
    m_notificationCenterFacade->addObserver(this, QString::fromLatin1(kNotificationName), QVariant(),
        [this](const QVariant& object) { onNotificationReceived(object); });
}

PlistStorageNotificationCenterImplementation::~PlistStorageNotificationCenterImplementation()
{
    m_notificationCenterFacade->removeObserver(this, QString::fromLatin1(kNotificationName), QVariant());
}

QString PlistStorageNotificationCenterImplementation::addressText(const void* object)
{
    return QStringLiteral("0x%1").arg(quintptr(object), 0, 16);
}

void PlistStorageNotificationCenterImplementation::post(const PlistStorage& storage, const std::optional<QString>& key)
{
    PlistStorageNotificationInfo info;
    info.senderIdentifier = storage.storageIdentifier();
    info.senderAddressIdentifier = addressText(&storage);
    info.key = key;
    m_notificationCenterFacade->post(QString::fromLatin1(kNotificationName), QVariant(info.toJsonText()), {});
}

void PlistStorageNotificationCenterImplementation::addHandler(const PlistStorage& storage, Handler handler)
{
    const QString id = storage.storageIdentifier();
    withLock(m_lock, [&] { m_handlersAtomicCore[id].push_back(std::move(handler)); });
}

void PlistStorageNotificationCenterImplementation::removeHandlers(const PlistStorage& storage)
{
    const QString id = storage.storageIdentifier();
    withLock(m_lock, [&] { m_handlersAtomicCore.remove(id); });
}

void PlistStorageNotificationCenterImplementation::onNotificationReceived(const QVariant& object)
{
    if (object.typeId() != QMetaType::QString)
        return;
    const std::optional<PlistStorageNotificationInfo> info
        = PlistStorageNotificationInfo::fromJsonText(object.toString());
    if (!info)
        return;
    std::vector<Handler> handlers;
    bool found = false;
    withLock(m_lock, [&] {
        auto it = m_handlersAtomicCore.find(info->senderIdentifier);
        if (it != m_handlersAtomicCore.end()) {
            // Copied so that the loop below runs with the lock released and a handler may itself
            // add or remove handlers; one removed meanwhile can still get this notice.
            handlers = *it;
            found = true;
        }
    });
    if (!found)
        return;
    for (const Handler& h : handlers)
        h(info);
}

} // namespace foundation
