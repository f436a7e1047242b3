#pragma once

#include "analytics/events/LaunchOption.h"

#include <QString>

#include <optional>

namespace analytics {

// What a host application tells the analytics module once at start, and the identifiers the
// module derives from the machine. The measurement identifier and secret come from the host.
class ZTAnalyticsDataSource {
public:
    ZTAnalyticsDataSource(bool isGorvath, std::optional<QString> googleTrackingID, std::optional<QString> googleAPIKey,
        bool sendEvents, std::optional<QString> subID, QString appModeIdentifier, QString appName);
    // Test seam: the machine's identifier as read, instead of the platform's.
    ZTAnalyticsDataSource(bool isGorvath, std::optional<QString> googleTrackingID, std::optional<QString> googleAPIKey,
        bool sendEvents, std::optional<QString> subID, QString appModeIdentifier, QString appName,
        std::optional<QString> hardwareUUID);

    bool sendEvents() const { return m_sendEvents; }
    bool isGorvath() const { return m_isGorvath; }
    const std::optional<QString>& googleTrackingID() const { return m_googleTrackingID; }
    const std::optional<QString>& googleAPIKey() const { return m_googleAPIKey; }
    const std::optional<QString>& disguisedHUUID() const { return m_disguisedHUUID; }
    const std::optional<QString>& subID() const { return m_subID; }
    const QString& appModeIdentifier() const { return m_appModeIdentifier; }
    const QString& appName() const { return m_appName; }
    const std::optional<QString>& hardwareUUID() const { return m_hardwareUUID; }
    std::optional<LaunchOption> launchOption() const { return m_launchOption; }
    void setLaunchOption(std::optional<LaunchOption> option) { m_launchOption = option; }

    static QString bundleAppName(); // "App Name" when the bundle has none
    static QString bundleAppVersion(); // "App Version" when the bundle has none
    static QString appVersionWithBuild(); // "2.3(410)", "2.3(build)" without a build number
    static std::optional<QString> hashedUserName();
    // No code-signing teams here: always none.
    static std::optional<QString> teamIdentifier();
    // The two four-character end blocks swap places (dashes removed), then MD5.
    static std::optional<QString> disguise(const QString& identifier);

private:
    bool m_sendEvents = false;
    bool m_isGorvath = false;
    std::optional<QString> m_googleTrackingID;
    std::optional<QString> m_googleAPIKey;
    std::optional<QString> m_disguisedHUUID;
    std::optional<QString> m_subID;
    QString m_appModeIdentifier;
    QString m_appName;
    std::optional<LaunchOption> m_launchOption;
    std::optional<QString> m_hardwareUUID;
};

} // namespace analytics
