#pragma once

#include "windows/rename/AppBundleRenameAlertConfiguration.h"
#include "windows/rename/AppBundleRenameAlertResponse.h"

#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

namespace platform::dispatch {
class Queue;
}

namespace ui {
class Window;
}

namespace windows {

class AppBundleRenameAlertPresenting;
class AppBundleRenameOfferSettings;
class AppBundleRenaming;

// Offers the rename that needs administrator rights in an alert on a window: Rename (then
// relaunch and quit; a copy that did not start leaves this one running) or Later, with a box that suppresses the offer for this name.
class AppBundleRenameOffer : public std::enable_shared_from_this<AppBundleRenameOffer> {
public:
    using Terminate = std::function<void()>;

    AppBundleRenameOffer(std::shared_ptr<AppBundleRenaming> renamer,
        std::shared_ptr<AppBundleRenameOfferSettings> settings,
        std::shared_ptr<AppBundleRenameAlertPresenting> alertPresenter, std::function<void()> willRelaunch = {},
        std::function<void()> relaunchFailed = {});

    void presentIfNeeded(ui::Window* window);
    AppBundleRenameAlertConfiguration makeAlertConfiguration(const QUrl& target) const;
    void handleResponse(const AppBundleRenameAlertResponse& response, const QUrl& target);

    // Test seams: the queue that shows the alert later, and what ends the application.
    void setQueue(platform::dispatch::Queue* queue) { m_queue = queue; }
    void setTerminate(Terminate terminate) { m_terminate = std::move(terminate); }
    static QString offerName(const QUrl& target);

private:
    std::shared_ptr<AppBundleRenaming> m_renamer;
    std::shared_ptr<AppBundleRenameOfferSettings> m_settings;
    std::shared_ptr<AppBundleRenameAlertPresenting> m_alertPresenter;
    std::function<void()> m_willRelaunch;
    std::function<void()> m_relaunchFailed;
    platform::dispatch::Queue* m_queue = nullptr;
    Terminate m_terminate;
};

} // namespace windows
