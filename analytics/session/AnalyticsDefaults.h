#pragma once

#include <QString>

#include <optional>

namespace platform {
class Clock;
class UserDefaults;
} // namespace platform

namespace analytics {

// The module's stored values in the user defaults, including the user's consent.
class AnalyticsDefaults {
public:
    static constexpr const char* kSendAnonymousData = "a_sendAnonymousData";
    static constexpr const char* kNumberOfLaunches = "a_numberOfLaunches";
    static constexpr const char* kUserId = "a:user_id";
    static constexpr const char* kFirstLaunch = "a_firstLaunchTimeStamp";
    static constexpr const char* kCurrentLaunch = "a_currentLaunchTimeStampKey";
    static constexpr const char* kPreviousLaunch = "a_previousLaunchTimeStampKey";

    // The standard store and the system clock.
    AnalyticsDefaults();
    AnalyticsDefaults(platform::UserDefaults& store, const platform::Clock& clock);

    static QString sendAnonymousDataKey() { return QString::fromLatin1(kSendAnonymousData); }

    bool sendAnonymousData() const; // YES while nothing is stored
    void setSendAnonymousData(bool send);
    qint64 numberOfLaunches() const;
    void setNumberOfLaunches(qint64 count);
    // Made and stored on first read: an upper-case UUID text.
    QString analyticsClientID();
    // Now is stored on first read.
    double firstLaunchTimestamp();
    std::optional<double> currentLaunchTimestamp() const;
    void setCurrentLaunchTimestamp(double seconds);
    std::optional<double> previousLaunchTimestamp() const;
    void setPreviousLaunchTimestamp(double seconds);
    // Moves the values of the older key names over, then writes the store.
    void migrateToNewAnalyticsUD();

    platform::UserDefaults& store() const { return *m_store; }
    const platform::Clock& clock() const { return *m_clock; }

private:
    platform::UserDefaults* m_store;
    const platform::Clock* m_clock;
};

} // namespace analytics
