#pragma once

#include "platform/core/update/Appcast.h"
#include "platform/core/update/UpdaterDelegate.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace platform {
class UserDefaults;
class Workspace;
} // namespace platform
namespace platform::net {
class HttpClient;
}

namespace platform::update {

// Our own update checker: reads an RSS update feed over HTTPS, compares it with the bundle's
// version and tells the user about a newer release, whose web page it can open. It never
// downloads or installs anything. Without a feed it does nothing.
class Updater : public QObject {
    Q_OBJECT
public:
    struct Services {
        net::HttpClient* client = nullptr; // the shared client when null
        UserDefaults* store = nullptr; // the standard store when null
        std::function<bool(const QUrl&)> openPage; // the workspace when empty
        QString currentVersion; // the main bundle's CFBundleVersion when empty
        QString defaultFeedURL; // the bundle's SUFeedURL when empty
    };
    static constexpr const char* kLastCheckKey = "SULastCheckTime";

    explicit Updater(QObject* parent = nullptr);
    Updater(Services services, QObject* parent = nullptr);
    ~Updater() override;
    static Updater& shared();

    UpdaterDelegate* delegate() const { return m_delegate; }
    void setDelegate(UpdaterDelegate* delegate) { m_delegate = delegate; } // not owned
    UpdateAlertPresenter* alertPresenter() const { return m_presenter; }
    void setAlertPresenter(UpdateAlertPresenter* presenter) { m_presenter = presenter; } // not owned

    // The feed in use: the delegate's, else the bundle's; none when neither names one.
    std::optional<QUrl> feedURL();
    bool hasFeed() { return feedURL().has_value(); }

    bool automaticallyChecksForUpdates() const { return m_automatic; }
    void setAutomaticallyChecksForUpdates(bool on);
    double updateCheckInterval() const { return m_interval; }
    void setUpdateCheckInterval(double seconds);
    std::optional<QDateTime> lastUpdateCheckDate() const;
    // Schedules the next automatic check from the last one.
    void resetUpdateCycle();
    // Milliseconds until the scheduled automatic check; none when none is scheduled.
    std::optional<int> msecsToNextCheck() const;

    // A check the user asked for: the alert also says when there is nothing new.
    void checkForUpdates();
    // A scheduled check: silent unless there is an update.
    void checkForUpdatesInBackground();
    bool isChecking() const { return m_checking; }

Q_SIGNALS:
    // Tells the user-started check's outcome when nothing new was found ("you are up to date").
    void userCheckFoundNothing(const QString& currentVersion);

private:
    void check(bool byUser);
    void finished(bool byUser, const QByteArray& body, const QString& error);

    Services m_services;
    UpdaterDelegate* m_delegate = nullptr;
    UpdateAlertPresenter* m_presenter = nullptr;
    bool m_automatic = false;
    double m_interval = 86400;
    bool m_checking = false;
    QTimer m_timer;
};

} // namespace platform::update
