#pragma once

#include <QUrl>

#include <optional>

namespace platform {
class UserDefaults;
}

namespace promo {

// The promotion links and intervals the rest of promotion reads, filled once (LoadVirelleData)
// before the manager is built. Links are none while their addresses are not configured.
class PromoSettings {
public:
    static void LoadVirelleData();

    static std::optional<QUrl> getRateTheAppLink();
    static std::optional<QUrl> getIthraneProductURLonZeltrano();
    static std::optional<QUrl> getVendrillXMLWebURL();
    static std::optional<QUrl> getNewsXMLWebURL();
    static std::optional<QUrl> getAdvertisimentXMLWebURL();

    static qint64 TIME_BETWEEN_UPDATE_NOTIFICATIONS_AND_VENDRILL() { return 604800; }
    static qint64 TIME_BETWEEN_TRY_TO_CHECK_DISK() { return 86400; }
    // 432000, unless "ATEST:TIME_BETWEEN_REAL_DISK_CHECKS" holds a number; read once per run.
    static qint64 TIME_BETWEEN_REAL_DISK_CHECKS();
    // No, unless "ATEST:IS_NEED_SHOW_CALCULATION_LOG" holds a number; read once per run.
    static bool IS_NEED_SHOW_CALCULATION_LOG();

    // Test seams: the store the two switches read, and forgetting what was read.
    static void setTestSwitchStore(platform::UserDefaults* store);
    static void resetForTesting();
};

} // namespace promo
