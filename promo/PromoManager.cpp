/*
 * Joins the promotional parts of the application: news, the tools dialog, rating, support mail and
 * notifications. The constructor fills in missing services, creates the mail service, news manager
 * and downloaders, and makes this object the delegate of the news manager and, if asked, of the
 * shared dialog and notification centre. Those call back here for a downloader, for permission to
 * show news or with a clicked notification. The can... and has... queries tell whether a link,
 * feed or address is configured. Two helpers at the end find and save downloaded files.
 */
#include "promo/PromoManager.h"

#include "platform/core/Bundle.h"
#include "platform/core/UserDefaults.h"
#include "platform/desktop/Workspace.h"
#include "platform/ui/app/Window.h"
#include "promo/PromoManagerDefaults.h"
#include "promo/PromoNotifications.h"
#include "promo/PromoSettings.h"
#include "promo/ShellState.h"
#include "promo/feeds/HTMLDownloader.h"
#include "promo/feeds/HTMLDownloaderInitData.h"
#include "promo/feeds/PromoServerSettings.h"
#include "promo/links/PromoLink.h"
#include "promo/links/PromoLinkSettings.h"
#include "promo/news/ZTNewsManager.h"
#include "promo/rate/RateDialogDefaults.h"
#include "promo/web/HTMLControllerHandlerImp.h"
#include "promo/web/NewsDialogWC.h"
#include "promo/web/VendrillDialogWC.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace promo {

PromoManager& PromoManager::GetInstance()
{
    // The settings are loaded before the constructor runs, because it already reads them for the
    // feeds. The instance is made once, on the first call, and is never deleted.
    static PromoManager* instance = [] {
        PromoSettings::LoadVirelleData();
        return new PromoManager();
    }();
    return *instance;
}

PromoManager::PromoManager() : PromoManager(Services()) {}

PromoManager::PromoManager(Services services) : m_services(std::move(services))
{
    // Both functions get a default here, so the code below can call them without checking; calling
    // an empty one would fail. A caller can pass its own to keep links and applications from
    // really being opened.
    if (!m_services.openURL)
        m_services.openURL = [](const QUrl& url) { return platform::Workspace::shared().openURL(url); };
    if (!m_services.openApplication)
        m_services.openApplication
            = [](const QString& id) { return platform::Workspace::shared().launchApplication(id); };
    m_mailService = std::make_unique<MailService>(appNameForTexts(), m_services.mail);
    // The news manager is handed the address of m_names, so that member has to stay in place while
    // the manager uses it.
    m_newsManager = std::make_unique<ZTNewsManager>(&m_names, 0, PromoServerSettings::fromBundle().groupBundleId,
        PromoLink::getNewsLink(), false, static_cast<ZTNewsType>(getSuiteNewsType()), std::nullopt, std::nullopt, false,
        m_services.newsEnvironment.value_or(ZTNewsConfigurator::Environment::standard()));
    m_newsManager->setHtmlControllerHandler(std::make_shared<HTMLControllerHandlerImp>(QStringLiteral("news")));
    m_newsManager->setDelegate(this);
    // The dialog and the notification centre are shared by the whole process. An instance made
    // without this flag leaves their delegates alone.
    if (m_services.attachSharedServices) {
        VendrillDialogWC& tools = VendrillDialogWC::sharedController();
        tools.setDelegate(this);
        tools.setHtmlControllerHandler(std::make_shared<HTMLControllerHandlerImp>(QStringLiteral("tools")));
        tools.setBehaviorType(1);
        platform::UserNotificationCenter::defaultCenter().setDelegate(this);
    }
    m_pAdsDownloader = createAdsDownloader();
    // Counts this start for the rating dialog, through a temporary object working on the given
    // defaults, clock and shell.
    RateDialogDefaults(m_services.defaults, m_services.clock, m_services.shell).notifyRateDialogDataThatAppStarted();
    m_pVendrillDownloader = createVendrillDownloader();
}

PromoManager::~PromoManager()
{
    if (m_services.attachSharedServices) {
        // The delegate is cleared only if it is still this object; if another has taken over
        // since, its registration stays. Left in place, the pointer would outlive the object it
        // points to.
        if (platform::UserNotificationCenter::defaultCenter().delegate() == this)
            platform::UserNotificationCenter::defaultCenter().setDelegate(nullptr);
        if (VendrillDialogWC::sharedController().delegate() == this)
            VendrillDialogWC::sharedController().setDelegate(nullptr);
    }
    // Keeps the news manager from calling back while this object is being taken apart.
    if (m_newsManager)
        m_newsManager->setDelegate(nullptr);
}

// Describes the tools feed to the downloader: where to look, which XML tags to read, what to use
// before anything is fetched and where to cache it. Gives null if no feed address is configured.
std::shared_ptr<HTMLDownloaderInitData> PromoManager::vendrillDownloaderData()
{
    const auto feed = PromoSettings::getVendrillXMLWebURL();
    if (!feed)
        return nullptr;
    auto data = std::make_shared<HTMLDownloaderInitData>();
    // The general defaults come first, so the values set below replace them and not the other way
    // round.
    PromoManagerDefaults::initVendrillDownloaderData(*data);
    // Taken from the dialog class, so the downloader announces new content under the very name the
    // dialog declares.
    data->htmlChangedNotificationName = VendrillDialogWC::HtmlChangedNotificationName();
    data->version.setEmbeddedIntValue(0);
    data->version.xmlTag = QStringLiteral("version");
    data->majorVersion.setEmbeddedIntValue(0);
    data->majorVersion.xmlTag = QStringLiteral("majorVersion");
    // The embedded numbers stand in for the feed's values: the page is 444 by 604 until the XML
    // gives another size in these tags.
    data->width.setEmbeddedIntValue(444);
    data->width.xmlTag = QStringLiteral("width");
    data->height.setEmbeddedIntValue(604);
    data->height.xmlTag = QStringLiteral("height");
    data->embedded_file_name = QStringLiteral("vendrill.html");
    data->file_name_to_load = QStringLiteral("vendrill.html");
    // 7 days of 86400 seconds each.
    data->seconds_between_update = 604800;
    data->xml_url = feed;
    data->xml_root_tag = QStringLiteral("vendrill");
    data->xml_content_url_tag = QStringLiteral("url");
    // Without a folder the cache path stays as the general defaults left it.
    if (const auto folder = subfolderNameInApplicationSupport())
        data->cache_folder_path = *folder;
    data->html_folder_prefix = QStringLiteral("Vendrill_v");
    return data;
}

std::shared_ptr<HTMLDownloader> PromoManager::createVendrillDownloader()
{
    // No tools feed configured: no downloader, and the tools command stays hidden.
    auto data = vendrillDownloaderData();
    if (!data)
        return nullptr;
    // Set before the next line, which moves the data into the downloader.
    data->userDefaults = m_services.downloaderStore;
    return HTMLDownloader::create(std::move(data));
}

bool PromoManager::isHasFreshNews()
{
    return m_newsManager->hasFreshNews();
}

void PromoManager::markNewsAsReaded()
{
    m_newsManager->markCurrentVersionAsRead();
}

// Reads the same link as openPageInAppStore, so a command shown on this answer has something to
// open.
bool PromoManager::canRateInStore()
{
    return PromoSettings::getRateTheAppLink().has_value();
}

bool PromoManager::canOpenProductPage()
{
    return PromoSettings::getIthraneProductURLonZeltrano().has_value();
}

// Either source is enough: a direct news link or a news server named in the bundle.
bool PromoManager::hasNewsFeed()
{
    return PromoLink::getNewsLink().has_value() || PromoServerSettings::fromBundle().hasServer();
}

bool PromoManager::canSendSupportMail()
{
    // An address of spaces alone counts as none.
    return !PromoLinkSettings::current().supportEmail.trimmed().isEmpty();
}

// Gives false without calling the service when there is no URL; otherwise the answer is the
// service's own.
bool PromoManager::open(const std::optional<QUrl>& url)
{
    return url && m_services.openURL(*url);
}

void PromoManager::openPageInAppStore()
{
    open(PromoSettings::getRateTheAppLink());
}

void PromoManager::openProductPageInZeltranoCom()
{
    open(PromoSettings::getIthraneProductURLonZeltrano());
}

QString PromoManager::concernEmailSubject()
{
    return appNameForTexts() + QStringLiteral(" Concern Report");
}

// Starts with two line breaks, leaving room to write above the details. An unknown version shows
// as "?", so the line reads, for example, "Name v?".
QString PromoManager::concernEmailBody()
{
    return QStringLiteral("\n\nSent from:\n") + appNameForTexts() + QStringLiteral(" v")
        + getAppVersion().value_or(QStringLiteral("?")) + QLatin1Char('\n') + operatingSystemText() + QLatin1Char('\n');
}

void PromoManager::createConcernEmail()
{
    // Same road as every support mail: the subject already names the application.
    m_mailService->composeMail(
        concernEmailSubject(), concernEmailBody(), MailSupportConfiguration({}, {}, {}).recipient());
}

// Unlike createConcernEmail, this leaves subject, text and recipient to the configuration and adds
// the sender's details to it.
void PromoManager::createEmailOfType(MailSupportType type, const std::optional<QString>& body)
{
    m_mailService->createEmail(MailSupportConfiguration(type, body, emailMessageSentFromInfo()));
}

void PromoManager::createWithSubject(const QString& subject, const QString& body)
{
    m_mailService->createEmail(MailSupportConfiguration(subject, body, emailMessageSentFromInfo()));
}

// Acts on a click on the notification or its button; other activations do nothing. No data brings
// up the main window, a link is opened, and an application identifier is launched only if there is
// no link.
void PromoManager::processNotification(const platform::UserNotification& notification)
{
    if (notification.activationType != platform::UserNotificationActivationType::ContentsClicked
        && notification.activationType != platform::UserNotificationActivationType::ActionButtonClicked)
        return;
    if (notification.userInfo.isEmpty()) {
        (m_services.shell ? *m_services.shell : ShellState::shared()).showMainWindowAndMakeActive();
        return;
    }
    const QString link
        = notification.userInfo.value(QString::fromLatin1(PromoNotifications::KEY_NEED_OPEN_LINK)).toString();
    if (!link.isEmpty()) {
        const QUrl url(link, QUrl::StrictMode);
        // QUrl stores the scheme in lower case, so "HTTPS" passes too. Other schemes, such as
        // file, open nothing.
        if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
            m_services.openURL(url);
        // A link that was refused also ends here; the bundle entry is not tried in its place.
        return;
    }
    const QString bundle
        = notification.userInfo.value(QString::fromLatin1(PromoNotifications::KEY_NEED_OPEN_BUNDLE)).toString();
    // An identifier only: a path here would launch whatever it names.
    if (!bundle.isEmpty() && !bundle.contains(QLatin1Char('/')))
        m_services.openApplication(bundle);
}

bool PromoManager::shouldPresentNotification(platform::UserNotificationCenter&, const platform::UserNotification& n)
{
    // A notification without data is not presented.
    return !n.userInfo.isEmpty();
}

void PromoManager::didActivateNotification(platform::UserNotificationCenter&, const platform::UserNotification& n)
{
    processNotification(n);
}

// Null if no tools feed was configured when this object was made.
std::shared_ptr<HTMLDownloader> PromoManager::toolsDialogWCDownloader(VendrillDialogWC&)
{
    return m_pVendrillDownloader;
}

void PromoManager::toolsDialogWCWillClose(VendrillDialogWC& controller)
{
    // A window that was never loaded cannot be open as a sheet, and asking for it is avoided.
    if (!controller.isWindowLoaded())
        return;
    ui::Window* window = controller.window();
    // If the dialog is running as a sheet, the parent has to end it; a dialog standing alone has
    // no sheet parent and needs nothing here.
    if (ui::Window* parent = window->sheetParent())
        parent->endSheet(window);
}

bool PromoManager::canNewsBeAutoShown(AbstractNewsManager& manager)
{
    const ShellState& shell = m_services.shell ? *m_services.shell : ShellState::shared();
    const auto type = manager.autoshowType();
    // Both sides have to agree: the shell must want news shown automatically and the news must be
    // of type all or free. Other types wait until the user opens them.
    return shell.isNeedShowNewsAutomatically()
        && (type == AbstractNewsManagerAutoshowType::all || type == AbstractNewsManagerAutoshowType::free);
}

void PromoManager::newsWereShown(AbstractNewsManager&)
{
    NewsDialogWC::sharedController().setBaseWindowLevel(3);
}

// Finds a downloaded item, by default in the application's support folder. Without includeEmbedded
// the path is returned even if no file is there, so it can also name a place to write to. With it,
// an existing file wins, then the bundled resource, then nothing.
std::optional<QString> PromoManager::getLocalPathOfItem(
    const QString& item, bool includeEmbedded, const std::optional<QString>& notEmbeddedPath)
{
    if (item.isEmpty())
        return std::nullopt;
    QString path;
    if (notEmbeddedPath) {
        path = *notEmbeddedPath;
    } else {
        const auto folder = getApplicationSupportAppFolder();
        // Keeps the item inside the folder: QDir::filePath returns an absolute path unchanged, and
        // ".." could climb out. The test is plain text, so a name such as "a..b" is turned down as
        // well.
        if (!folder || item.contains(QLatin1String("..")) || item.startsWith(QLatin1Char('/')))
            return std::nullopt;
        path = QDir(*folder).filePath(item);
    }
    if (!includeEmbedded || QFileInfo(path).isFile())
        return path;
    const QFileInfo info(item);
    // The resource is looked up by name and extension alone, without folders: "pages/a.b.html"
    // asks for "a.b" with "html".
    const QString resource = platform::Bundle::main().pathForResource(info.completeBaseName(), info.suffix());
    if (resource.isEmpty())
        return std::nullopt;
    return resource;
}

// Writes the data as a whole file, making missing folders on the way. False means that the path
// was empty or that a folder or the file could not be written.
bool PromoManager::saveLocalyData(const QByteArray& data, const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    const QString parent = info.absolutePath();
    const QFileInfo parentInfo(parent);
    // A plain file where the folder should be would make mkpath fail, so it is removed. Only the
    // direct parent is checked.
    if (parentInfo.exists() && !parentInfo.isDir())
        QFile::remove(parent);
    if (!QDir().mkpath(parent))
        return false;
    // QSaveFile writes to a temporary file and puts it in place on commit. If something fails the
    // old file stays whole, and an error in write makes commit return false, so the result here
    // covers both.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(data);
    return file.commit();
}

} // namespace promo
