#pragma once

#include "promo/feeds/HTMLDownloaderContentData.h"
#include "promo/feeds/HTMLDownloaderStateManager.h"
#include "promo/feeds/HTMLDownloaderStateManagerDelegate.h"
#include "promo/feeds/HTMLDownloaderUserDefaults.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace platform {
class NotificationCenter;
}

namespace platform::dispatch {
class Queue;
class WorkItem;
} // namespace platform::dispatch

namespace platform::net {
class HttpClient;
}

namespace promo {

class HTMLDownloaderInitData;
class HTMLDownloaderServerData;

// Keeps one piece of web content on disk up to date: reads its descriptor from time to time,
// downloads and unpacks a newer package into a new folder of the cache, records it and tells the
// windows. Only HTTPS from the configured hosts; packages go through the safe unzip.
class HTMLDownloader : public std::enable_shared_from_this<HTMLDownloader>, public HTMLDownloaderStateManagerDelegate {
public:
    struct Services {
        platform::net::HttpClient* client = nullptr; // the shared client when null
        platform::dispatch::Queue* mainQueue = nullptr; // the main queue when null
        platform::dispatch::Queue* workQueue = nullptr; // a background global queue when null
        platform::NotificationCenter* notifications = nullptr; // the default centre when null
    };
    // The longest re-check delay; a feed's refresh rate beyond it is clamped.
    static constexpr qint64 kMaxRecheckSeconds = 24 * 24 * 3600;
    static constexpr qint64 kMaxPackageBytes = 64 * 1024 * 1024;
    static constexpr qint64 kMaxDescriptorBytes = 256 * 1024;

    // Null for a configuration that cannot work (reported); otherwise the downloader has started.
    static std::shared_ptr<HTMLDownloader> create(std::shared_ptr<HTMLDownloaderInitData> data);
    static std::shared_ptr<HTMLDownloader> create(std::shared_ptr<HTMLDownloaderInitData> data, Services services);
    ~HTMLDownloader() override;

    void checkUpdate(bool force = false);
    HTMLDownloaderContentData contentData() const;
    void setContentData(HTMLDownloaderContentData data);
    HTMLDownloaderContentData buildContentData() const { return m_ud.buildContentData(); }
    HTMLDownloaderContentData buildOldContentData() const { return m_ud.buildOldContentData(); }
    std::optional<QString> htmlChangedNotificationName() const;
    HTMLDownloaderStateManager& stateManager() { return m_stateManager; }
    const std::shared_ptr<HTMLDownloaderInitData>& initData() const { return m_data; }
    HTMLDownloaderUserDefaults& persistedState() { return m_ud; }
    int taskCount() const { return m_tasks; }

    void downloaderStateManagerForceXMLDownload(HTMLDownloaderStateManager& manager) override;

    // The first free folder name for a package: <cache>/<prefix><version>_<localisation>, then
    // with _1, _2, … appended. None without a cache folder.
    std::optional<QString> buildLocalPathForHTMLFolder(qint32 version, const QString& localization) const;

private:
    HTMLDownloader(std::shared_ptr<HTMLDownloaderInitData> data, Services services);
    void start();
    void updateCachedInfoUsingServerData(const HTMLDownloaderServerData* server);
    void updateHTML();
    void parseLoadedData(const QByteArray& data);
    void downloadPackage(std::shared_ptr<HTMLDownloaderServerData> server);
    // Runs on the work queue: folder, unpack of the downloaded archive, record. True when the
    // package was recorded.
    bool savePackage(const QString& archivePath, const HTMLDownloaderServerData& server);
    void notifyThatUpdateFinishedIfZeroTaskForComplete();
    void post(const std::optional<QString>& name);
    QStringList allowedHosts() const;

    std::shared_ptr<HTMLDownloaderInitData> m_data;
    HTMLDownloaderUserDefaults m_ud;
    HTMLDownloaderStateManager m_stateManager;
    Services m_services;
    int m_tasks = 0;
    mutable std::mutex m_contentMutex;
    HTMLDownloaderContentData m_contentData;
    std::shared_ptr<platform::dispatch::WorkItem> m_recheck;
};

} // namespace promo
