#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace platform {
class Clock;
class UserDefaults;
} // namespace platform

namespace promo {

class HTMLDownloaderInitData;

// The promotion manager's stored state. Every key begins with "PROMO_MANAGER", so the
// promotion test mode's reset removes all of it. Each write synchronizes the store.
class PromoManagerDefaults {
public:
    static constexpr const char* kNotificationsNextUpdateDateKey = "PROMO_MANAGER:notifications_next_update_date";
    static constexpr const char* kShowedNotificationIdKey = "PROMO_MANAGER:showed_notification_id";
    static constexpr const char* kNewsReadVersionKey = "PROMO_MANAGER:news:last_readed_version";
    static constexpr const char* kLackOfSpaceWarningDateKey = "PROMO_MANAGER:LackOfSpaceWarningDate";
    static constexpr const char* kShowNumberDictionaryKey = "PROMO_MANAGER:ShowNumberDictionary";
    static constexpr const char* kLackOfDiskMemoryMessageIdKey = "PROMO_MANAGER:LackOfDiskMemoryMessageID";

    // Nulls: the standard store and the system clock.
    explicit PromoManagerDefaults(platform::UserDefaults* store = nullptr, const platform::Clock* clock = nullptr);

    bool isCanLoadServerDataAboutNotifications() const { return true; }
    QDateTime getNotificationsNextUpdateDate() const;
    bool isNeedLoadFromServerDataAboutNotifications() const;
    void notifyPromoManagerDataThatNotificationsWasUpdated();
    qint64 getShowedNotificationID() const;
    bool isNeedShowNotificationWithID(qint64 identifier) const;
    void notifyPromoManagerDataThatShowedNotificationWithID(qint64 identifier);
    bool isHasFreshNewsBaseOnCurrenVersion(qint64 version) const;
    void setReadedNewsVersion(qint64 version);
    std::optional<QDateTime> getLastLackOfSpaceWarningDate() const;
    void setNowAsLastLackOfSpaceWarningDate();
    // The product's count + 1, stored; 0 (nothing stored) without an identifier.
    quint64 getShowNumberOfAdForProduct(const QString& productIdentifier);
    // Cycles through 0 … total − 1.
    qint64 getLackOfDiskMemoryMessageIDwithTotalCount(qint64 total);

    static void initVendrillDownloaderData(HTMLDownloaderInitData& data);
    static void initNewsDownloaderData(HTMLDownloaderInitData& data);
    static void initAdsDownloaderData(HTMLDownloaderInitData& data);

private:
    QDateTime now() const;
    platform::UserDefaults& m_store;
    const platform::Clock& m_clock;
};

} // namespace promo
