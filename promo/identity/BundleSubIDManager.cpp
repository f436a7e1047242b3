/*
 * Holds one optional sub-identifier for the run, filled on first use from the bundle or, failing
 * that, from the user defaults. The public accessors lock the shared state first and load it
 * before they touch the value.
 */
#include "promo/identity/BundleSubIDManager.h"

#include "foundation/system/BundleInfo.h"
#include "platform/core/Bundle.h"
#include "platform/core/UserDefaults.h"

#include <mutex>

using namespace foundation;

namespace promo {

namespace {

struct Held {
    std::mutex mutex;
    // Kept apart from the value because none is a valid loaded result; without the flag, a bundle
    // with no sub-identifier would be looked up on every call.
    bool loaded = false;
    std::optional<QString> value;
};

Held& held()
{
    static Held h;
    return h;
}

// The caller must already hold h.mutex.
void loadLocked(Held& h)
{
    if (h.loaded)
        return;
    const QString key = QString::fromLatin1(BundleSubIDManager::kKey);
    h.value = BundleSubIDManager::infoPlistBackedValue(
        key, key, platform::Bundle::main(), platform::UserDefaults::standard());
    h.loaded = true;
}

} // namespace

std::optional<QString> BundleSubIDManager::infoPlistBackedValue(
    const QString& key, const QString& infoKey, const platform::Bundle& bundle, platform::UserDefaults& store)
{
    const auto info = BundleInfo::infoValue<QString>(infoKey, bundle);
    if (info && !info->isEmpty()) {
        store.setString(*info, key);
        store.synchronize();
        return info;
    }
    return store.stringValue(key);
}

std::optional<QString> BundleSubIDManager::subId()
{
    Held& h = held();
    std::lock_guard lock(h.mutex);
    loadLocked(h);
    return h.value;
}

void BundleSubIDManager::setSubId(std::optional<QString> value)
{
    Held& h = held();
    std::lock_guard lock(h.mutex);
    // Load before replacing: otherwise the next subId() would still find nothing loaded and
    // overwrite the value set here.
    loadLocked(h);
    h.value = std::move(value);
}

void BundleSubIDManager::reset()
{
    Held& h = held();
    std::lock_guard lock(h.mutex);
    h.loaded = false;
    h.value.reset();
}

} // namespace promo
