#pragma once

#include "foundation/settings/UserDefault.h"
#include "preferences/settings/AnalyticsConsentSettings.h"

namespace platform {
class NotificationCenter;
class UserDefaults;
} // namespace platform

namespace preferences {

// The consent kept under "a_sendAnonymousData" (YES when absent or not a Boolean). Every set
// posts didChangeNotification, also when the value stays the same.
class UserDefaultsAnalyticsConsentSettings final : public AnalyticsConsentSettings {
public:
    static QString didChangeNotification();

    // Null arguments = the standard store and the default centre.
    explicit UserDefaultsAnalyticsConsentSettings(
        platform::UserDefaults* defaults = nullptr, platform::NotificationCenter* center = nullptr);

    bool isAnalyticsConsentEnabled() const override;
    void setIsAnalyticsConsentEnabled(bool enabled) override;

private:
    foundation::UserDefault<bool> m_storedValue;
    platform::NotificationCenter* m_center;
};

} // namespace preferences
