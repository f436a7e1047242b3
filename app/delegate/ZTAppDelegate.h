#pragma once

#include "app/delegate/LaunchSteps.h"
#include "platform/core/update/UpdaterDelegate.h"
#include "platform/ui/app/ApplicationDelegate.h"

#include <QDateTime>
#include <QUrl>

#include <functional>

namespace platform {
class UserDefaults;
}

namespace app {

// The application's delegate: the launch sequence in its fixed order, the first activation
// rule, reopen requests and the update checker's questions. The steps themselves are LaunchSteps.
class ZTAppDelegate : public ui::ApplicationDelegate, public platform::update::UpdaterDelegate {
public:
    static constexpr const char* kShowWindowAfterStartArgument = "ShowWindowAfterStart";
    static constexpr const char* kRemindLaterKey = "ZTLumetraRemindLaterTimestamp";

    struct UpdateServices {
        std::function<std::optional<QString>()> feedURL; // the promotion test mode's feed
        std::function<QDateTime()> now;
        platform::UserDefaults* store = nullptr; // the standard store when null
    };

    explicit ZTAppDelegate(LaunchSteps& steps);
    ZTAppDelegate(LaunchSteps& steps, UpdateServices update);

    // How far the last launch went.
    enum class LaunchEnd { NotStarted, Finished, AnotherCopyRuns, Relaunched };
    LaunchEnd launchEnd() const { return m_end; }

    // ui::ApplicationDelegate
    void applicationWillFinishLaunching(ui::Application&) override;
    void applicationDidFinishLaunching(ui::Application&) override;
    void applicationDidBecomeActive(ui::Application&) override;
    bool applicationShouldHandleReopen(ui::Application&, bool hasVisibleWindows) override;

    // The sequences without an application object (tests call these).
    void willFinishLaunching();
    void didFinishLaunching();
    // The first activation of a launch the login launcher made shows nothing; every other shows the panel.
    void didBecomeActive();
    static bool argumentsAskToShowWindow(const QStringList& arguments);

    // Share by e-mail: the recommendation's subject and body, and the mail link that carries them.
    static QString shareByEmailSubject();
    static QString shareByEmailBody(const QString& appDisplayName, const QString& productLink);
    static QUrl mailtoLink(const QString& address, const QString& subject, const QString& body);

    // platform::update::UpdaterDelegate
    std::optional<QString> feedURLStringForUpdater(platform::update::Updater&) override;
    bool updaterShouldShowUpdateAlertForScheduledUpdate(
        platform::update::Updater&, const platform::update::AppcastItem&) override;
    void updaterDidDismissUpdateAlert(platform::update::Updater&, bool permanently) override;

private:
    platform::UserDefaults& store() const;

    LaunchSteps& m_steps;
    UpdateServices m_update;
    LaunchEnd m_end = LaunchEnd::NotStarted;
    bool m_firstActivationHandled = false;
};

} // namespace app
