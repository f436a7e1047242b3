/*
 * Reads and writes the consent flag through a stored value that defaults to true, and announces
 * each write on a notification centre.
 */
#include "preferences/settings/UserDefaultsAnalyticsConsentSettings.h"

#include "platform/core/NotificationCenter.h"

namespace preferences {

QString UserDefaultsAnalyticsConsentSettings::didChangeNotification()
{
    static const QString name = QStringLiteral("sendAnonymousDataDidChange");
    return name;
}

UserDefaultsAnalyticsConsentSettings::UserDefaultsAnalyticsConsentSettings(
    platform::UserDefaults* defaults, platform::NotificationCenter* center)
    : m_storedValue(QStringLiteral("a_sendAnonymousData"), true, defaults),
      m_center(center ? center : &platform::NotificationCenter::defaultCenter())
{
}

bool UserDefaultsAnalyticsConsentSettings::isAnalyticsConsentEnabled() const
{
    return m_storedValue.wrappedValue();
}

void UserDefaultsAnalyticsConsentSettings::setIsAnalyticsConsentEnabled(bool enabled)
{
    m_storedValue.setWrappedValue(enabled);
    // Posted after the write, so an observer that reads the setting back gets the new value.
    m_center->post(didChangeNotification());
}

} // namespace preferences
