#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Clock;
class UserDefaults;
} // namespace platform

namespace promo {

class ShellState;

// When the rate dialog may come up by itself: a minimum total freed, at most three automatic
// shows and a next-show date, all started over when the first two numbers of the version change.
class RateDialogDefaults {
public:
    static constexpr const char* kNextShowDateKey = "RATE_DIALOG_DATA:next_show_date";
    static constexpr const char* kCountKey = "RATE_DIALOG_DATA:count_of_auto_show";
    static constexpr const char* kStarKey = "RATE_DIALOG_DATA:is_user_select_star";
    static constexpr const char* kVersionKey = "RATE_DIALOG_DATA:current_app_version";
    static constexpr quint64 kMinimumCleanedSize = 524288000;
    static constexpr qint64 kMaxAutoShowCount = 2;
    static constexpr double kShowInterval = 2592000; // 30 days
    static constexpr double kFirstShowDelay = 1209600; // 14 days

    using VersionSource = std::function<std::optional<QString>()>;

    // Nulls: the standard store, the system clock, the shell's state, the bundle's version.
    RateDialogDefaults(platform::UserDefaults* store = nullptr, const platform::Clock* clock = nullptr,
        ShellState* shell = nullptr, VersionSource version = {});

    bool isNeedShowRateDialogAutomatically() const;
    bool isTimeToShowRateDialogIsNow() const;
    qint64 getCountOfRateDialogAutoShowed() const;
    bool isUserSelectStar() const;
    void notifyRateDialogDataThatRateDialogShowedAutomatically(bool automatically);
    void notifyRateDialogDataThatUserClickOnStar();
    void notifyRateDialogDataThatAppStarted();
    void onFirstStartOrVersionChangedTo(const QString& version);
    QString buildAppVersionWith2Numbers() const;

private:
    platform::UserDefaults& m_store;
    const platform::Clock& m_clock;
    ShellState& m_shell;
    VersionSource m_version;
};

} // namespace promo
