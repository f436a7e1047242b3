#pragma once

#include "foundation/settings/FreshChecker.h"
#include "promo/feeds/HTMLDownloader.h"
#include "promo/feeds/PromoServerSettings.h"
#include "promo/news/AbstractNewsManagerConfigurator.h"
#include "promo/news/ZTCustomEmbeddedNewsConfigurator.h"
#include "promo/news/ZTNewsType.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace platform {
class UserDefaults;
}

namespace promo {

class AbstractNewsManagerNotificationsNamesSource;
class HTMLDownloaderInitData;

// Sets up the two news feeds and chooses between them: super news, shared by the maker's
// applications through a group store, win while they have a package within its time window;
// otherwise the application's own feed serves.
class ZTNewsConfigurator : public AbstractNewsManagerConfigurator {
public:
    struct Environment {
        PromoServerSettings server;
        std::shared_ptr<platform::UserDefaults> localStore; // the standard store when null
        std::shared_ptr<platform::UserDefaults> groupStore; // the group's suite when null
        QString normalCacheFolder; // Application Support of the bundle when empty
        QString groupContainer; // the group's data folder when empty
        QString bundleIdentifier; // the main bundle's when empty
        QString resourcesBundle; // the promotion resources bundle when empty
        HTMLDownloader::Services services;

        static Environment standard();
    };

    ZTNewsConfigurator(AbstractNewsManagerNotificationsNamesSource* namesSource, QString groupBundleId,
        std::optional<QUrl> xmlUrl, bool isTestMode, ZTNewsType newsType, std::optional<QString> subID,
        std::optional<ZTCustomEmbeddedNewsConfigurator> embedded, bool blockSuperNews, Environment environment);

    foundation::FreshChecker& newsManagerFreshChecker() override;
    std::shared_ptr<HTMLDownloader> newsManagerCreateDownloder() override;
    std::shared_ptr<HTMLDownloader> activeDownloader() override;

    bool areSuperNewsValid() const { return m_areSuperNewsValid; }
    const std::shared_ptr<HTMLDownloader>& normalNewsDownloader() const { return m_normal; }
    const std::shared_ptr<HTMLDownloader>& superNewsDownloader() const { return m_super; }

    // The configurations the two downloaders get; public for tests and for the keys they name.
    std::shared_ptr<HTMLDownloaderInitData> normalNewsInitData() const;
    std::shared_ptr<HTMLDownloaderInitData> superNewsInitData() const;
    QString normalReadStateKey() const;
    QString superReadStateKey() const;
    QString normalCacheFolder() const;
    QString superNewsCacheFolder(bool testMode) const;
    std::optional<QUrl> superNewsUrl() const;
    std::optional<QUrl> normalNewsUrl() const;

    // The folder of the bundle with the built-in news pages.
    static QString promoResourcesBundlePath();

private:
    bool isSuperNewsValid() const;
    void fillCommon(HTMLDownloaderInitData& data) const;
    platform::UserDefaults& localStore() const;

    std::optional<QUrl> m_xmlUrl;
    std::optional<ZTCustomEmbeddedNewsConfigurator> m_embedded;
    ZTNewsType m_newsType;
    bool m_areSuperNewsValid = false;
    std::optional<QString> m_subID;
    std::shared_ptr<HTMLDownloader> m_normal;
    std::shared_ptr<HTMLDownloader> m_super;
    bool m_blockSuperNews;
    bool m_isTestMode;
    Environment m_env;
    AbstractNewsManagerNotificationsNamesSource* m_namesSource;
    std::unique_ptr<foundation::FreshChecker> m_normalChecker;
    std::unique_ptr<foundation::FreshChecker> m_superChecker;
    QString m_groupBundleId;
};

} // namespace promo
