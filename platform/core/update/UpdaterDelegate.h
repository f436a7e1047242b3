#pragma once

#include "platform/core/update/AppcastItem.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform::update {

class Updater;

// What an updater tells its delegate, in the order a check goes through.
class UpdaterDelegate {
public:
    virtual ~UpdaterDelegate() = default;
    virtual bool updaterMayCheckForUpdates(Updater&) { return true; }
    // None: the updater uses its own feed.
    virtual std::optional<QString> feedURLStringForUpdater(Updater&) { return std::nullopt; }
    virtual void updaterDidFinishLoadingAppcast(Updater&) {}
    virtual void updaterDidFindValidUpdate(Updater&, const AppcastItem&) {}
    virtual void updaterDidNotFindUpdate(Updater&) {}
    virtual bool updaterShouldShowUpdateAlertForScheduledUpdate(Updater&, const AppcastItem&) { return true; }
    // `permanently`: the user went to the download page; otherwise "remind later".
    virtual void updaterDidDismissUpdateAlert(Updater&, bool permanently) {}
    virtual void updaterDidAbortWithError(Updater&, const QString&) {}
};

// Shows an update to the user; answers whether the user chose the download page.
class UpdateAlertPresenter {
public:
    virtual ~UpdateAlertPresenter() = default;
    virtual void presentUpdate(
        const AppcastItem& item, const QString& currentVersion, std::function<void(bool openPage)> done)
        = 0;
};

} // namespace platform::update
