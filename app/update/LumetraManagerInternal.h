/*
 * Declares the updater delegate that ties three things together: the updater's callbacks, a
 * DelayedPerformer that holds blocks back, and a "remind later" time in the settings store. The
 * clock is passed in as a function, so time-dependent decisions can be driven from outside.
 */
#pragma once

#include "app/update/DelayedPerformer.h"
#include "platform/core/update/UpdaterDelegate.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace platform {
class UserDefaults;
}

namespace platform::update {
class Updater;
}

namespace ui {
class MenuItem;
}

namespace app {

// The updater's delegate behind the update-check wrapper: holds blocks back while the launch's
// update cycle settles and keeps the user's "remind later" time.
class LumetraManagerInternal : public platform::update::UpdaterDelegate {
public:
    static constexpr const char* kRemindLaterKey = "ZTLumetraRemindLaterTimestamp";
    using FeedOverride = std::function<std::optional<QString>()>;

    // The updater, store and queue are kept as plain pointers and must outlive this object. An
    // empty `now` falls back to the current UTC time.
    LumetraManagerInternal(platform::update::Updater& updater, platform::UserDefaults& store,
        platform::dispatch::Queue& queue, std::function<QDateTime()> now = {});

    platform::update::Updater& updater() const { return *m_updater; }
    DelayedPerformer& delayedPerformer() { return m_performer; }
    // Optional; called by proxyCheckFoUpdates after it has asked the updater for a check.
    std::function<void()> proxyCheckFoUpdatesBlock;
    // Optional; when empty, the updater gets no feed address from this delegate.
    FeedOverride feedURLOverride;

    void addPostUpdateWithBlock(DelayedPerformer::Block block) { m_performer.addPostUpdateWithBlock(std::move(block)); }
    // With false, the check is dropped while the "remind later" time lies ahead; it isn't queued
    // for later.
    void checkForUpdatesInBackground(bool ignoreRemindLaterDelay);
    void proxyCheckFoUpdates();
    std::optional<QDateTime> remindLaterTimestamp() const;
    // Not a pure query: it removes the stored time once that has passed or is too far ahead to be
    // valid.
    bool isRemindLaterDelayPassed();

    // platform::update::UpdaterDelegate
    bool updaterMayCheckForUpdates(platform::update::Updater&) override;
    std::optional<QString> feedURLStringForUpdater(platform::update::Updater&) override;
    void updaterDidFinishLoadingAppcast(platform::update::Updater&) override;
    void updaterDidFindValidUpdate(platform::update::Updater&, const platform::update::AppcastItem&) override;
    void updaterDidNotFindUpdate(platform::update::Updater&) override;
    bool updaterShouldShowUpdateAlertForScheduledUpdate(
        platform::update::Updater&, const platform::update::AppcastItem&) override;
    void updaterDidDismissUpdateAlert(platform::update::Updater&, bool permanently) override;
    void updaterDidAbortWithError(platform::update::Updater&, const QString&) override;

    // Test seam: what raises the update alert 1 s after a scheduled update is shown.
    std::function<void()> raiseAlert;

private:
    void rearm(double seconds);

    platform::update::Updater* m_updater;
    platform::UserDefaults* m_store;
    platform::dispatch::Queue* m_queue;
    std::function<QDateTime()> m_now;
    // Declared last and so destroyed first, which cancels its pending flush while the other
    // members still exist.
    DelayedPerformer m_performer;
};

} // namespace app
