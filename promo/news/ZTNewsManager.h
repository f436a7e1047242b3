#pragma once

#include "platform/core/ObserverToken.h"
#include "promo/news/AbstractNewsManager.h"
#include "promo/news/ZTNewsConfigurator.h"

namespace promo {

// The application's news manager: the normal and super-news feeds of its configurator, and the
// read state shared with the maker's other applications over the session bus.
class ZTNewsManager : public AbstractNewsManager {
public:
    static constexpr const char* kNewsWasReadNotificationName = "ZTNewsManager::NewsWasReadNotificationName";

    ZTNewsManager(AbstractNewsManagerNotificationsNamesSource* namesSource, int newsBehaviorType, QString groupBundleId,
        std::optional<QUrl> xmlUrl, bool isTestMode, ZTNewsType newsType, std::optional<QString> subID,
        std::optional<ZTCustomEmbeddedNewsConfigurator> embedded, bool blockSuperNews,
        ZTNewsConfigurator::Environment environment = ZTNewsConfigurator::Environment::standard());
    ~ZTNewsManager() override;

    std::shared_ptr<HTMLDownloader> activeDownloader() override;
    void markCurrentVersionAsRead() override;
    void onNewsHTMLUpdated();
    void newsWasReadInTheOtherAppNotificationHandler();
    ZTNewsConfigurator& newsConfigurator() const { return *m_newsConfigurator; }

private:
    ZTNewsConfigurator* m_newsConfigurator = nullptr;
    platform::ObserverToken m_distributedToken;
    platform::ObserverToken m_htmlToken;
};

} // namespace promo
