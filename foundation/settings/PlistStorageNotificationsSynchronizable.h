#pragma once

#include "foundation/settings/PlistStorageNotificationCenter.h"
#include "foundation/settings/PlistStorageObservableImplementation.h"

#include <memory>

namespace foundation {

// An observable storage that, after each successful flush of its own write, tells the other
// synchronising storages over the same store (through the centre); they reload their base and
// tell their listeners as if the flush had been theirs. Receivers do not post again.
class PlistStorageNotificationsSynchronizable final : public PlistStorageObservableImplementation {
public:
    static std::shared_ptr<PlistStorageNotificationsSynchronizable> create(
        std::shared_ptr<PlistStorage> base, std::shared_ptr<PlistStorageNotificationCenter> notificationCenter);

    const std::shared_ptr<PlistStorageNotificationCenter>& notificationCenter() const { return m_notificationCenter; }

protected:
    void notifySynchronized(const std::optional<QString>& key) override;

private:
    PlistStorageNotificationsSynchronizable(
        std::shared_ptr<PlistStorage> base, std::shared_ptr<PlistStorageNotificationCenter> center);
    void onNotice(const std::optional<PlistStorageNotificationInfo>& info);

    std::shared_ptr<PlistStorageNotificationCenter> m_notificationCenter;
};

} // namespace foundation
