/*
 * Connects the news manager to its two-feed configurator and to other running applications.
 * Marking news as read posts a distributed notification when that changes the fresh state, and
 * receiving one makes this manager check its own state and tell its listeners. A local
 * notification about changed news HTML makes it choose the active downloader again.
 */
#include "promo/news/ZTNewsManager.h"

#include "platform/core/DistributedNotificationCenter.h"
#include "platform/core/NotificationCenter.h"
#include "promo/news/AbstractNewsManagerDelegate.h"

namespace promo {

ZTNewsManager::ZTNewsManager(AbstractNewsManagerNotificationsNamesSource* namesSource, int newsBehaviorType,
    QString groupBundleId, std::optional<QUrl> xmlUrl, bool isTestMode, ZTNewsType newsType,
    std::optional<QString> subID, std::optional<ZTCustomEmbeddedNewsConfigurator> embedded, bool blockSuperNews,
    ZTNewsConfigurator::Environment environment)
    : AbstractNewsManager(
        std::make_shared<ZTNewsConfigurator>(namesSource, std::move(groupBundleId), std::move(xmlUrl), isTestMode,
            newsType, std::move(subID), std::move(embedded), blockSuperNews, std::move(environment)),
        namesSource, newsBehaviorType)
{
    // The base owns the configurator made above.
    m_newsConfigurator = static_cast<ZTNewsConfigurator*>(&configurator());
    // Both observers capture this, so the destructor has to remove them through the kept tokens.
    m_distributedToken = platform::DistributedNotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(kNewsWasReadNotificationName), QString(),
        [this](const QString&, const QString&) { newsWasReadInTheOtherAppNotificationHandler(); });
    m_htmlToken = platform::NotificationCenter::defaultCenter().addObserver(
        NewsHtmlChangedNotificationName(), nullptr, [this](const platform::Notification&) { onNewsHTMLUpdated(); });
}

ZTNewsManager::~ZTNewsManager()
{
    platform::DistributedNotificationCenter::defaultCenter().removeObserver(m_distributedToken);
    platform::NotificationCenter::defaultCenter().removeObserver(m_htmlToken);
}

std::shared_ptr<HTMLDownloader> ZTNewsManager::activeDownloader()
{
    return m_newsConfigurator ? m_newsConfigurator->activeDownloader() : nullptr;
}

void ZTNewsManager::markCurrentVersionAsRead()
{
    // Freshness is taken before and after, so marking news that were already read sends nothing to
    // the other applications.
    const bool wasFresh = hasFreshNews();
    AbstractNewsManager::markCurrentVersionAsRead();
    if (wasFresh != hasFreshNews())
        platform::DistributedNotificationCenter::defaultCenter().post(
            QString::fromLatin1(kNewsWasReadNotificationName), QString());
}

void ZTNewsManager::newsWasReadInTheOtherAppNotificationHandler()
{
    // The message carries no details, so the manager's own state decides: if its news are still
    // fresh, the other application read something else.
    if (hasFreshNews())
        return;
    postWasRead();
    if (delegate())
        delegate()->newsWereShown(*this);
}

void ZTNewsManager::onNewsHTMLUpdated()
{
    // A new package can make super news start or stop winning. With no active downloader the
    // present one is kept.
    if (auto active = m_newsConfigurator->activeDownloader())
        setDownloader(active);
}

} // namespace promo
