/*
 * Declares the timing and version rules for opening the tools window unasked. The state lives in
 * the store, so separate objects built on the same store see the same answers.
 */
#pragma once

#include <QtGlobal>

namespace platform {
class Clock;
class UserDefaults;
} // namespace platform

namespace promo {

// When the tools window may show by itself. Each write synchronizes the store.
class VendrillDefaults {
public:
    static constexpr const char* kNextShowDateKey = "VENDRILL_DIALOG_DATA:next_show_date";
    static constexpr double kShowDelay = 604800; // a week
    static constexpr const char* kShowedVersionKey = "VENDRILL_DIALOG_DATA:showed_version";
    static constexpr const char* kCanShowDialogKey = "VENDRILL_DIALOG_DATA:is_can_show_dialog";

    // A null store or clock selects the standard store or the system clock.
    explicit VendrillDefaults(platform::UserDefaults* store = nullptr, const platform::Clock* clock = nullptr);

    bool isTimeToShowVendrillDialogIsNow() const;
    bool isNeedShowVendrillWithVersion(qint64 version) const;
    bool isCanShowVendrillDialogAutomatically() const { return true; }
    bool isNeedShowVendrillDialogAutomaticallyWithVersion(qint64 version) const;
    // To be called once the window has opened by itself; until then the automatic check goes on
    // answering from the old values.
    void notifyVendrillDialogDataThatShowedAutomaticallyVersion(qint64 version);
    bool isVendrillShowedBefore() const;
    void notifyAboutVendrillTryToShowAutomatically();

private:
    // Held by reference, so a store or clock passed in must outlive this object.
    platform::UserDefaults& m_store;
    const platform::Clock& m_clock;
};

} // namespace promo
