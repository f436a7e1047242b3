#pragma once

#include "platform/desktop/UserNotificationCenter.h"
#include "promo/identity/AppIdentity.h"
#include "promo/mail/MailService.h"
#include "promo/mail/MailSupportType.h"
#include "promo/news/AbstractNewsManagerDelegate.h"
#include "promo/news/DefaultAbstractNewsManagerNotificationsNamesSource.h"
#include "promo/news/ZTNewsConfigurator.h"
#include "promo/web/VendrillDialogWCDelegate.h"

#include <QByteArray>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Clock;
class UserDefaults;
} // namespace platform

namespace promo {

class HTMLDownloader;
class HTMLDownloaderInitData;
class ShellState;
class ZTNewsManager;

// The hub of promotion: the news manager, the tools downloader, the support mail and the rating
// entry points, and the delegate of the notification centre, the tools window and the news
// manager. The identity texts are its class operations. One shared instance, never freed.
class PromoManager final : public AppIdentity,
                           public platform::UserNotificationCenterDelegate,
                           public VendrillDialogWCDelegate,
                           public AbstractNewsManagerDelegate {
public:
    struct Services {
        platform::UserDefaults* defaults = nullptr; // the standard store
        const platform::Clock* clock = nullptr; // the system clock
        ShellState* shell = nullptr; // the shell's shared state
        std::function<bool(const QUrl&)> openURL; // the workspace
        std::function<bool(const QString& bundleIdentifier)> openApplication; // the workspace
        MailService::Services mail;
        // Whether to become the delegate of the shared tools window, news window and
        // notification centre (tests leave them alone).
        bool attachSharedServices = true;
        std::optional<ZTNewsConfigurator::Environment> newsEnvironment;
        // The tools downloader's state store and services (the standard ones when null).
        std::shared_ptr<platform::UserDefaults> downloaderStore;
    };

    // The shared instance; the first call loads the promotion settings and builds it.
    static PromoManager& GetInstance();
    PromoManager();
    explicit PromoManager(Services services);
    ~PromoManager() override;

    // The tools downloader's configuration; none without a tools feed address.
    static std::shared_ptr<HTMLDownloaderInitData> vendrillDownloaderData();
    std::shared_ptr<HTMLDownloader> createVendrillDownloader();
    const std::shared_ptr<HTMLDownloader>& getVendrillDownloader() const { return m_pVendrillDownloader; }
    std::shared_ptr<HTMLDownloader> createAdsDownloader() { return nullptr; }
    std::shared_ptr<HTMLDownloader> getAdsDownloader() const { return m_pAdsDownloader; }

    static int getSuiteNewsType() { return isGorvath() ? 4 : 0; }
    bool isHasFreshNews();
    void markNewsAsReaded();

    // Which commands have somewhere to go: a command without one is hidden.
    bool canShowTools() const { return m_pVendrillDownloader != nullptr; }
    static bool canRateInStore();
    static bool canOpenProductPage();
    static bool canSendSupportMail();
    // A news feed has an address in this build: the news link or the maker's download server.
    static bool hasNewsFeed();

    void openPageInAppStore();
    void openProductPageInZeltranoCom();
    void createConcernEmail();
    static QString concernEmailSubject();
    static QString concernEmailBody();

    void createEmailOfType(MailSupportType type, const std::optional<QString>& body = std::nullopt);
    void createWithSubject(const QString& subject, const QString& body);

    void processNotification(const platform::UserNotification& notification);

    MailService& mailService() { return *m_mailService; }
    ZTNewsManager& newsManager() { return *m_newsManager; }

    // Local copies of promotion items.
    static std::optional<QString> getLocalPathOfItem(
        const QString& item, bool includeEmbedded, const std::optional<QString>& notEmbeddedPath = std::nullopt);
    static bool saveLocalyData(const QByteArray& data, const QString& path);

    // Notification centre.
    bool shouldPresentNotification(platform::UserNotificationCenter&, const platform::UserNotification&) override;
    void didDeliverNotification(platform::UserNotificationCenter&, const platform::UserNotification&) override {}
    void didActivateNotification(platform::UserNotificationCenter&, const platform::UserNotification&) override;
    // Tools window.
    std::shared_ptr<HTMLDownloader> toolsDialogWCDownloader(VendrillDialogWC& window) override;
    void toolsDialogWCWasPreseted(VendrillDialogWC&) override {}
    void toolsDialogWCWillClose(VendrillDialogWC& window) override;
    // News manager.
    bool canNewsBeAutoShown(AbstractNewsManager& manager) override;
    void newsWereShown(AbstractNewsManager& manager) override;

private:
    bool open(const std::optional<QUrl>& url);

    Services m_services;
    DefaultAbstractNewsManagerNotificationsNamesSource m_names;
    std::shared_ptr<HTMLDownloader> m_pVendrillDownloader;
    std::shared_ptr<HTMLDownloader> m_pAdsDownloader;
    std::unique_ptr<MailService> m_mailService;
    std::unique_ptr<ZTNewsManager> m_newsManager;
};

} // namespace promo
