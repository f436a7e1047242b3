#pragma once

#include "promo/feeds/HTMLDownloaderContentData.h"
#include "promo/news/AbstractNewsManagerAutoshowType.h"
#include "promo/web/NewsDialogWCDelegate.h"

#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class NotificationCenter;
}

namespace promo {

class AbstractNewsManagerConfigurator;
class AbstractNewsManagerDelegate;
class AbstractNewsManagerNotificationsNamesSource;
class HTMLControllerHandler;
class HTMLDownloader;
class NewsDialogPresenter;

// Decides which news page the news window shows and whether the news are fresh (the current
// major version not yet seen); owns the news window and forwards the show commands to it.
class AbstractNewsManager : public NewsDialogWCDelegate {
public:
    using WindowFactory = std::function<NewsDialogPresenter*()>;

    AbstractNewsManager(std::shared_ptr<AbstractNewsManagerConfigurator> configurator,
        AbstractNewsManagerNotificationsNamesSource* namesSource, int newsBehaviorType);
    ~AbstractNewsManager() override;

    AbstractNewsManagerDelegate* delegate() const { return m_delegate; }
    void setDelegate(AbstractNewsManagerDelegate* delegate) { m_delegate = delegate; } // not owned
    const std::shared_ptr<HTMLControllerHandler>& htmlControllerHandler() const { return m_handler; }
    void setHtmlControllerHandler(std::shared_ptr<HTMLControllerHandler> handler);
    NewsDialogPresenter& newsWC();
    // The news window when it was made already; never makes one.
    NewsDialogPresenter* existingNewsWC() const { return m_newsWC; }
    // Test seam: what makes the news window (the shared one by default).
    void setWindowFactory(WindowFactory factory) { m_windowFactory = std::move(factory); }
    const std::shared_ptr<HTMLDownloader>& downloader() const { return m_downloader; }
    void setDownloader(std::shared_ptr<HTMLDownloader> downloader) { m_downloader = std::move(downloader); }
    AbstractNewsManagerConfigurator& configurator() const { return *m_configurator; }

    // None while no feed is configured.
    std::optional<HTMLDownloaderContentData> downloaderContentData();
    virtual std::shared_ptr<HTMLDownloader> activeDownloader() { return nullptr; }
    void recreateDownloader();

    void notifyThatNowCanShowAutomatically();
    void showAutomatically();
    void showWindowAutomatically();
    void showAtPosition(QPointF position, QPointF anchor);
    void showWithPositionAccordingToSavedState();

    bool hasFreshNews();
    AbstractNewsManagerAutoshowType autoshowType();
    virtual void markCurrentVersionAsRead();

    QString NewsHtmlChangedNotificationName() const;
    QString NewsMajorVersionUpdatedNotificationName() const;
    QString NewsWasReadedNotificationName() const;

    void newsDialogWCWasPresented(NewsDialogPresenter& window) override;
    bool newsDialogWCCanShowAutomatically(NewsDialogPresenter& window) override;
    std::optional<HTMLDownloaderContentData> newsDialogWCDownloaderContentData(NewsDialogPresenter& window) override;

protected:
    void postWasRead();

    platform::NotificationCenter* m_notifications;

private:
    AbstractNewsManagerDelegate* m_delegate = nullptr;
    AbstractNewsManagerNotificationsNamesSource* m_namesSource;
    int m_newsBehaviorType;
    std::shared_ptr<HTMLControllerHandler> m_handler;
    NewsDialogPresenter* m_newsWC = nullptr;
    WindowFactory m_windowFactory;
    std::shared_ptr<HTMLDownloader> m_downloader;
    std::shared_ptr<AbstractNewsManagerConfigurator> m_configurator;
};

} // namespace promo
