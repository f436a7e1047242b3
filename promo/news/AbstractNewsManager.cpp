#include "promo/news/AbstractNewsManager.h"

#include "foundation/settings/FreshChecker.h"
#include "platform/core/NotificationCenter.h"
#include "promo/feeds/HTMLDownloader.h"
#include "promo/news/AbstractNewsManagerConfigurator.h"
#include "promo/news/AbstractNewsManagerDelegate.h"
#include "promo/news/DefaultAbstractNewsManagerNotificationsNamesSource.h"
#include "promo/web/NewsDialogPresenter.h"
#include "promo/web/NewsDialogWC.h"

#include <QDateTime>

namespace promo {

AbstractNewsManager::AbstractNewsManager(std::shared_ptr<AbstractNewsManagerConfigurator> configurator,
    AbstractNewsManagerNotificationsNamesSource* namesSource, int newsBehaviorType)
    : m_notifications(&platform::NotificationCenter::defaultCenter()),
      m_namesSource(namesSource),
      m_newsBehaviorType(newsBehaviorType),
      m_configurator(std::move(configurator))
{
    m_downloader = m_configurator->newsManagerCreateDownloder();
}

AbstractNewsManager::~AbstractNewsManager()
{
    if (m_newsWC)
        m_newsWC->setDelegate(nullptr);
}

NewsDialogPresenter& AbstractNewsManager::newsWC()
{
    if (!m_newsWC) {
        m_newsWC = m_windowFactory ? m_windowFactory() : &NewsDialogWC::sharedController();
        m_newsWC->setBehaviorType(m_newsBehaviorType);
        m_newsWC->setDelegate(this);
        m_newsWC->setHtmlControllerHandler(m_handler);
    }
    return *m_newsWC;
}

void AbstractNewsManager::setHtmlControllerHandler(std::shared_ptr<HTMLControllerHandler> handler)
{
    m_handler = std::move(handler);
    newsWC().setHtmlControllerHandler(m_handler);
}

std::optional<HTMLDownloaderContentData> AbstractNewsManager::downloaderContentData()
{
    std::shared_ptr<HTMLDownloader> d = activeDownloader();
    if (!d)
        d = m_downloader;
    if (!d)
        return std::nullopt;
    const HTMLDownloaderContentData current = d->buildContentData();
    if (current.customData().isOutsideTimeWindow(static_cast<double>(QDateTime::currentSecsSinceEpoch())))
        return d->buildOldContentData();
    return current;
}

void AbstractNewsManager::recreateDownloader()
{
    m_downloader = m_configurator->newsManagerCreateDownloder();
}

void AbstractNewsManager::notifyThatNowCanShowAutomatically()
{
    newsWC().notifyThatNowCanShowAutomatically();
}

void AbstractNewsManager::showAutomatically()
{
    newsWC().showAutomatically();
}

void AbstractNewsManager::showWindowAutomatically()
{
    newsWC().showWindowAutomatically();
}

void AbstractNewsManager::showAtPosition(QPointF position, QPointF anchor)
{
    newsWC().showAtPosition(position, anchor);
}

void AbstractNewsManager::showWithPositionAccordingToSavedState()
{
    newsWC().showWithPositionAccordingToSavedState();
}

bool AbstractNewsManager::hasFreshNews()
{
    const auto content = downloaderContentData();
    if (!content)
        return false;
    return m_configurator->newsManagerFreshChecker().isVersionFresh(content->majorVersion);
}

AbstractNewsManagerAutoshowType AbstractNewsManager::autoshowType()
{
    const auto content = downloaderContentData();
    if (!content)
        return AbstractNewsManagerAutoshowType::none;
    const auto value = content->customData().autoShow();
    if (value == QStringLiteral("all"))
        return AbstractNewsManagerAutoshowType::all;
    if (value == QStringLiteral("free"))
        return AbstractNewsManagerAutoshowType::free;
    return AbstractNewsManagerAutoshowType::none;
}

void AbstractNewsManager::postWasRead()
{
    m_notifications->post(NewsWasReadedNotificationName(), this);
}

void AbstractNewsManager::markCurrentVersionAsRead()
{
    if (hasFreshNews()) {
        if (const auto content = downloaderContentData())
            m_configurator->newsManagerFreshChecker().markVersionAsNotFresh(content->majorVersion);
    }
    postWasRead();
}

QString AbstractNewsManager::NewsHtmlChangedNotificationName() const
{
    return m_namesSource ? m_namesSource->newsManagerNewsHtmlChangedNotificationName()
                         : DefaultAbstractNewsManagerNotificationsNamesSource::htmlChanged();
}

QString AbstractNewsManager::NewsMajorVersionUpdatedNotificationName() const
{
    return m_namesSource ? m_namesSource->newsManagerNewsMajorVersionUpdatedNotificationName()
                         : DefaultAbstractNewsManagerNotificationsNamesSource::majorVersionUpdated();
}

QString AbstractNewsManager::NewsWasReadedNotificationName() const
{
    return m_namesSource ? m_namesSource->newsManagerNewsWasReadedNotificationName()
                         : DefaultAbstractNewsManagerNotificationsNamesSource::wasRead();
}

void AbstractNewsManager::newsDialogWCWasPresented(NewsDialogPresenter&)
{
    markCurrentVersionAsRead();
    if (m_delegate)
        m_delegate->newsWereShown(*this);
}

bool AbstractNewsManager::newsDialogWCCanShowAutomatically(NewsDialogPresenter&)
{
    if (!m_delegate || !m_delegate->canNewsBeAutoShown(*this))
        return false;
    return hasFreshNews();
}

std::optional<HTMLDownloaderContentData> AbstractNewsManager::newsDialogWCDownloaderContentData(NewsDialogPresenter&)
{
    return downloaderContentData();
}

} // namespace promo
