/*
 * Runs a cycle of descriptor check, package download, unpacking and timed re-check. Starting up
 * publishes the content already recorded, then checkUpdate decides whether to fetch; updateHTML
 * hands the descriptor to parseLoadedData, which goes on to downloadPackage and savePackage when a
 * new version is wanted. Network callbacks and the unpacking work hold the downloader weakly and
 * lock it on arrival. m_tasks counts the open steps, and the finish notifications and the next
 * timer wait until it is back at zero. Temporary archives are registered in a process-wide set, so
 * another downloader starting on the same folder leaves them alone.
 */
#include "promo/feeds/HTMLDownloader.h"

#include "foundation/archives/ZipArchive.h"
#include "foundation/links/UrlExtensions.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/net/NetworkHttpClient.h"
#include "promo/feeds/HTMLDownloaderInitData.h"
#include "promo/feeds/HTMLDownloaderServerData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <mutex>

using namespace foundation;

namespace promo {

Q_LOGGING_CATEGORY(lcDownloader, "virelle.promo.downloader")

using platform::net::HttpRequest;
using platform::net::HttpResponse;

namespace {

// Packages being written by a downloader of this program: a start leaves those alone.
struct PartialDownloads {
    std::mutex mutex;
    // Absolute paths, compared as text with what removeStale lists, so a caller must add the
    // absolute form.
    QSet<QString> live;

    static PartialDownloads& shared()
    {
        static PartialDownloads partials;
        return partials;
    }
    void add(const QString& path)
    {
        std::lock_guard lock(mutex);
        live.insert(path);
    }
    void remove(const QString& path)
    {
        // The file goes first and the name second; in the other order a removeStale in between
        // would take the file for a stale one.
        QFile::remove(path);
        std::lock_guard lock(mutex);
        live.remove(path);
    }
    // What a program that ended mid-transfer left behind (each transfer picks a new name).
    void removeStale(const QString& folder)
    {
        // The names begin with a dot, so the listing needs QDir::Hidden. Listing before taking the
        // lock is enough because a path is added before its transfer can create the file.
        const QFileInfoList found = QDir(folder).entryInfoList(
            {QStringLiteral(".download-*.zip")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        std::lock_guard lock(mutex);
        for (const QFileInfo& file : found)
            if (!live.contains(file.absoluteFilePath()) && !QFile::remove(file.absoluteFilePath()))
                qCWarning(lcDownloader) << "cannot remove a stale partial download" << file.absoluteFilePath();
    }
};

} // namespace

std::shared_ptr<HTMLDownloader> HTMLDownloader::create(std::shared_ptr<HTMLDownloaderInitData> data)
{
    return create(std::move(data), Services());
}

std::shared_ptr<HTMLDownloader> HTMLDownloader::create(std::shared_ptr<HTMLDownloaderInitData> data, Services services)
{
    if (!data || !data->isDataPrepareForWork()) {
        qCWarning(lcDownloader) << "content downloader not configured:"
                                << (data ? data->validationFailure().value_or(QString()) : QStringLiteral("no data"));
        return nullptr;
    }
    // The constructor is private, and start needs weak_from_this and shared_from_this, which work
    // only once a shared_ptr owns the object; hence start is not called from the constructor.
    auto downloader = std::shared_ptr<HTMLDownloader>(new HTMLDownloader(std::move(data), services));
    downloader->start();
    return downloader;
}

// m_ud is built from m_data, not from the parameter, which has been moved from by then. This
// relies on m_data being declared before m_ud.
HTMLDownloader::HTMLDownloader(std::shared_ptr<HTMLDownloaderInitData> data, Services services)
    : m_data(std::move(data)), m_ud(m_data), m_services(services)
{
    if (!m_services.client)
        m_services.client = &platform::net::NetworkHttpClient::shared();
    if (!m_services.mainQueue)
        m_services.mainQueue = &platform::dispatch::main();
    if (!m_services.workQueue)
        m_services.workQueue = &platform::dispatch::global(platform::dispatch::QoS::Background);
    if (!m_services.notifications)
        m_services.notifications = &platform::NotificationCenter::defaultCenter();
    m_stateManager.setDelegate(this);
}

HTMLDownloader::~HTMLDownloader()
{
    if (m_recheck)
        m_recheck->cancel();
}

void HTMLDownloader::start()
{
    if (m_data->cache_folder_path && !m_data->cache_folder_path->isEmpty())
        PartialDownloads::shared().removeStale(*m_data->cache_folder_path);
    // The recorded content must be in place before checkUpdate, which reads its htmlURL. The null
    // argument marks a start, so no change is announced.
    updateCachedInfoUsingServerData(nullptr);
    checkUpdate(false);
}

HTMLDownloaderContentData HTMLDownloader::contentData() const
{
    std::lock_guard lock(m_contentMutex);
    return m_contentData;
}

void HTMLDownloader::setContentData(HTMLDownloaderContentData data)
{
    std::lock_guard lock(m_contentMutex);
    m_contentData = std::move(data);
}

std::optional<QString> HTMLDownloader::htmlChangedNotificationName() const
{
    return m_data->htmlChangedNotificationName;
}

void HTMLDownloader::downloaderStateManagerForceXMLDownload(HTMLDownloaderStateManager&)
{
    checkUpdate(true);
}

void HTMLDownloader::post(const std::optional<QString>& name)
{
    if (!name)
        return;
    auto* center = m_services.notifications;
    // A copy, since the caller's optional may be reset before the queue runs the block, as happens
    // to endOfInitNotificationName.
    const QString copy = *name;
    m_services.mainQueue->async([center, copy] { center->post(copy); });
}

void HTMLDownloader::updateCachedInfoUsingServerData(const HTMLDownloaderServerData* server)
{
    // Read before the content is replaced, to detect a change of major version below.
    const qint32 previousMajor = contentData().majorVersion;
    setContentData(m_ud.buildContentData());
    const HTMLDownloaderContentData content = contentData();
    const qint64 rate = content.customData().refreshRate();
    // Rates under an hour are ignored and leave the interval as it was: 600 changes nothing, 7200
    // is taken, and anything above 2073600 (24 days) becomes 2073600.
    if (rate > 3599)
        m_data->seconds_between_update = std::min(rate, kMaxRecheckSeconds);
    if (!server)
        return;
    post(m_data->htmlChangedNotificationName);
    // A move from major version 2 to 3 posts both notifications; a major version of 0 is never
    // announced as a new one.
    if (content.majorVersion != previousMajor && content.majorVersion != 0)
        post(m_data->majorVersionUpdatedNotificationName);
}

void HTMLDownloader::checkUpdate(bool force)
{
    // Without a page to show, the descriptor is fetched even if the interval has not passed.
    if (!force && !m_ud.isNeedUpdateDownloadedHTML() && contentData().htmlURL) {
        notifyThatUpdateFinishedIfZeroTaskForComplete();
        return;
    }
    // Recorded before the fetch: a failed check waits a full interval too.
    m_ud.notifyThatHTMLWasDownloaded();
    updateHTML();
    notifyThatUpdateFinishedIfZeroTaskForComplete();
}

QStringList HTMLDownloader::allowedHosts() const
{
    // The descriptor's own host is the single entry, and the package request carries the same
    // list.
    return m_data->xml_url ? QStringList{m_data->xml_url->host()} : QStringList{};
}

void HTMLDownloader::updateHTML()
{
    ++m_tasks;
    m_stateManager.onStartedXMLDownloading();
    HttpRequest request;
    request.url = UrlExtensions::urlByAddingRandomZAttribute(*m_data->xml_url);
    request.maxBodyBytes = kMaxDescriptorBytes;
    request.allowedHosts = allowedHosts();
    std::weak_ptr<HTMLDownloader> weak = weak_from_this();
    m_services.client->send(request, [weak](const HttpResponse& response) {
        auto self = weak.lock();
        if (!self)
            return;
        // This step is closed before parsing. If parseLoadedData opens a package step, the count
        // is 1 again and the notify call below stays silent until the package is done.
        --self->m_tasks;
        if (response.ok() && !response.body.isEmpty()) {
            self->parseLoadedData(response.body);
        } else {
            qCInfo(lcDownloader) << "descriptor not read:" << response.message << response.status;
            self->m_stateManager.onFinishedXMLDownloading(false);
        }
        self->notifyThatUpdateFinishedIfZeroTaskForComplete();
    });
}

void HTMLDownloader::parseLoadedData(const QByteArray& data)
{
    auto server = std::make_shared<HTMLDownloaderServerData>(m_data, data);
    // An unusable descriptor still ends as a successful read: false is reported only when the
    // descriptor could not be fetched or was empty.
    if (!server->isCanBeUsed()) {
        m_stateManager.onFinishedXMLDownloading(true);
        return;
    }
    // A version that need not be loaded is skipped only while there is a page to show; otherwise
    // the package is fetched again.
    if (!m_ud.isNeedLoadFromServerNewHTMLWithVersion(server->version(), server->localizationIdentifier())
        && contentData().htmlURL) {
        m_stateManager.onFinishedXMLDownloading(true);
        return;
    }
    // Closed by the finish callback in downloadPackage, which has to run on each path where the
    // downloader still exists.
    ++m_tasks;
    downloadPackage(server);
}

void HTMLDownloader::downloadPackage(std::shared_ptr<HTMLDownloaderServerData> server)
{
    std::weak_ptr<HTMLDownloader> weak = weak_from_this();
    // Back on the main queue: a recorded package refreshes the content and tells the windows.
    auto finish = [weak](bool saved, const std::shared_ptr<HTMLDownloaderServerData>& s) {
        auto self = weak.lock();
        if (!self)
            return;
        // The content is refreshed before the count drops, so the change notifications are queued
        // ahead of the end-of-update one.
        if (saved)
            self->updateCachedInfoUsingServerData(s.get());
        --self->m_tasks;
        self->m_stateManager.onFinishedXMLDownloading(true);
        self->notifyThatUpdateFinishedIfZeroTaskForComplete();
    };
    if (!server->url()) {
        finish(false, server);
        return;
    }
    // The package goes straight to a file of the cache as it arrives, never whole into memory.
    const QString cacheFolder = m_data->cache_folder_path.value_or(QString());
    if (cacheFolder.isEmpty() || !QDir().mkpath(cacheFolder)) {
        qCWarning(lcDownloader) << "no cache folder for the package" << cacheFolder;
        finish(false, server);
        return;
    }
    // The name has to match the .download-*.zip pattern of removeStale, and the absolute form has
    // to match the paths it compares.
    const QString archivePath = QFileInfo(
        QDir(cacheFolder)
            .filePath(QStringLiteral(".download-%1.zip").arg(QUuid::createUuid().toString(QUuid::WithoutBraces))))
                                    .absoluteFilePath();
    // Registered before the request is sent, so the file is never on disk without its name in the
    // set.
    PartialDownloads::shared().add(archivePath);
    HttpRequest request;
    request.url = UrlExtensions::urlByAddingRandomZAttribute(*server->url());
    request.maxBodyBytes = kMaxPackageBytes;
    request.timeoutMs = 120000;
    request.allowedHosts = allowedHosts();
    request.bodyFile = archivePath;
    auto* work = m_services.workQueue;
    auto* main = m_services.mainQueue;
    m_services.client->send(request, [weak, server, finish, work, main, archivePath](const HttpResponse& response) {
        auto self = weak.lock();
        // A missing file also has size 0, so a good response that wrote nothing counts as a
        // failure. The partial file is removed even when the downloader is gone.
        if (!self || !response.ok() || QFileInfo(archivePath).size() == 0) {
            PartialDownloads::shared().remove(archivePath);
            if (!self)
                return;
            qCInfo(lcDownloader) << "package not downloaded:" << response.message << response.status;
            finish(false, server);
            return;
        }
        // Unpacking runs on the work queue. The strong reference taken there keeps the downloader
        // alive during savePackage, and the result goes back to the main queue, where finish
        // changes the count and the content.
        work->async([weak, server, finish, main, archivePath] {
            auto self = weak.lock();
            const bool saved = self && self->savePackage(archivePath, *server);
            PartialDownloads::shared().remove(archivePath);
            if (self)
                main->async([finish, saved, server] { finish(saved, server); });
        });
    });
}

bool HTMLDownloader::savePackage(const QString& archivePath, const HTMLDownloaderServerData& server)
{
    const QString localization = server.localizationIdentifier().value_or(QStringLiteral("default"));
    const auto folder = buildLocalPathForHTMLFolder(server.version(), localization);
    if (!folder)
        return false;
    if (!QDir().mkpath(*folder)) {
        qCWarning(lcDownloader) << "cannot make the package folder" << *folder;
        return false;
    }
    // Removing the whole folder cannot touch an earlier package, because
    // buildLocalPathForHTMLFolder returned a name that was not in use.
    auto fail = [&](const QString& why) {
        qCWarning(lcDownloader) << "package refused:" << why;
        QDir(*folder).removeRecursively();
        return false;
    };
    // The unpacker refuses escaping paths, links out of the folder and special files; one refused
    // entry fails the whole package.
    const auto status = ZipArchive::unpack(archivePath, *folder);
    if (!status)
        return fail(status.error());
    // Recorded last, so the persisted state does not point to a folder that is only partly
    // unpacked.
    m_ud.saveNewHTMLFolder(*folder, server);
    return true;
}

std::optional<QString> HTMLDownloader::buildLocalPathForHTMLFolder(qint32 version, const QString& localization) const
{
    if (!m_data->cache_folder_path || !m_data->html_folder_prefix)
        return std::nullopt;
    const QString base
        = QDir(*m_data->cache_folder_path)
              .filePath(QStringLiteral("%1%2_%3").arg(*m_data->html_folder_prefix).arg(version).arg(localization));
    QString candidate = base;
    // For prefix "p_", version 7 and "en" this tries p_7_en, then p_7_en_1, then p_7_en_2. The
    // symlink test is needed because exists() follows links and reports false for a dangling one.
    for (int n = 1; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = QStringLiteral("%1_%2").arg(base).arg(n);
    return candidate;
}

void HTMLDownloader::notifyThatUpdateFinishedIfZeroTaskForComplete()
{
    // Open steps remain; the callback that closes the last one calls this again.
    if (m_tasks != 0)
        return;
    post(m_data->endOfUpdateNotificationName);
    post(m_data->endOfInitNotificationName);
    // Cleared after the first post, so the end of initialization is announced once while the end
    // of update is announced after later checks too.
    m_data->endOfInitNotificationName.reset();
    const qint64 interval = m_data->seconds_between_update.load();
    // An interval below an hour sets no timer. Cancelling the previous item leaves one pending
    // re-check however often this runs.
    if (interval >= 3600) {
        if (m_recheck)
            m_recheck->cancel();
        // The configured interval may never have passed through the refresh-rate clamp, so it is
        // limited here as well. An interval of 86400 gives a delay of 86405 seconds, just past its
        // end.
        const double delay = static_cast<double>(std::min(interval, kMaxRecheckSeconds) + 5);
        auto self = shared_from_this();
        m_recheck = platform::dispatch::WorkItem::create([self] { self->checkUpdate(false); });
        m_services.mainQueue->after(delay, m_recheck);
    }
}

} // namespace promo
