/*
 * Connects storages over one store: a successful flush posts a notice through the centre, and a
 * storage that receives another's notice reloads its base before telling its listeners.
 */
#include "foundation/settings/PlistStorageNotificationsSynchronizable.h"

#include "foundation/settings/PlistStorageNotificationCenterImplementation.h"

namespace foundation {

std::shared_ptr<PlistStorageNotificationsSynchronizable> PlistStorageNotificationsSynchronizable::create(
    std::shared_ptr<PlistStorage> base, std::shared_ptr<PlistStorageNotificationCenter> notificationCenter)
{
    std::shared_ptr<PlistStorageNotificationsSynchronizable> storage(
        new PlistStorageNotificationsSynchronizable(std::move(base), notificationCenter));
    // Registration waits until a shared_ptr owns the storage, because the handler needs a weak
    // pointer to it. A strong one would let the handler keep the storage alive.
    if (notificationCenter) {
        std::weak_ptr<PlistStorageNotificationsSynchronizable> weak = storage;
        notificationCenter->addHandler(*storage, [weak](const std::optional<PlistStorageNotificationInfo>& info) {
            if (auto self = weak.lock())
                self->onNotice(info);
        });
    }
    return storage;
}

PlistStorageNotificationsSynchronizable::PlistStorageNotificationsSynchronizable(
    std::shared_ptr<PlistStorage> base, std::shared_ptr<PlistStorageNotificationCenter> center)
    : PlistStorageObservableImplementation(std::move(base)), m_notificationCenter(std::move(center))
{
}

void PlistStorageNotificationsSynchronizable::notifySynchronized(const std::optional<QString>& key)
{
    PlistStorageObservableImplementation::notifySynchronized(key);
    if (m_notificationCenter)
        m_notificationCenter->post(*this, key);
}

void PlistStorageNotificationsSynchronizable::onNotice(const std::optional<PlistStorageNotificationInfo>& info)
{
    // The storage's own notice comes back as well; its listeners were already told in
    // notifySynchronized().
    if (info && info->senderAddressIdentifier == PlistStorageNotificationCenterImplementation::addressText(this))
        return;
    if (info && info->senderIdentifier != base()->storageIdentifier())
        return;
    // Reloading comes first, so that listeners who read the value now do not get the old cached
    // one.
    base()->reloadFromStore();
    const std::optional<QString> key = info ? info->key : std::nullopt;
    // Listeners are called directly, since notifySynchronized() would post again and storages
    // would keep answering each other.
    listeners().forEach([&](PlistStorageDelegate& l) { l.plistStorageDidSynchronizeValueForKey(*this, key); });
}

} // namespace foundation
