/*
 * Builds the settings and downloaders of the normal and super news feeds and picks the one that
 * counts now. The constructor settles the stores first, since both read-state checkers are built
 * on them. newsManagerCreateDownloder() then makes the downloaders, and activeDownloader() repeats
 * the choice later as packages arrive or expire. Both record their choice in m_areSuperNewsValid,
 * which newsManagerFreshChecker() reads, so the read state asked about belongs to the feed last
 * chosen. Normal state lives in the local store, super-news state in the group store.
 */
#include "promo/news/ZTNewsConfigurator.h"

#include "foundation/system/BundleInfo.h"
#include "foundation/system/ZeltranoGeneral.h"
#include "platform/core/Bundle.h"
#include "platform/core/Paths.h"
#include "platform/core/UserDefaults.h"
#include "promo/feeds/HTMLDownloaderInitData.h"
#include "promo/news/AbstractNewsManagerNotificationsNamesSource.h"

#include <QDateTime>
#include <QDir>
#include <QLoggingCategory>

using namespace foundation;

namespace promo {

Q_LOGGING_CATEGORY(lcNewsConfig, "virelle.promo.news")

namespace {

// A missing sub ID adds nothing to a key.
QString sub(const std::optional<QString>& subID)
{
    return subID.value_or(QString());
}

} // namespace

// Fills in only the server; the null stores and empty paths left here are replaced by their
// defaults at the point of use.
ZTNewsConfigurator::Environment ZTNewsConfigurator::Environment::standard()
{
    Environment env;
    env.server = PromoServerSettings::fromBundle();
    return env;
}

QString ZTNewsConfigurator::promoResourcesBundlePath()
{
    return platform::Bundle::main().resourcePath() + QStringLiteral("/ZTCocoaPromo_ZTCocoaPromoBridged.bundle");
}

ZTNewsConfigurator::ZTNewsConfigurator(AbstractNewsManagerNotificationsNamesSource* namesSource, QString groupBundleId,
    std::optional<QUrl> xmlUrl, bool isTestMode, ZTNewsType newsType, std::optional<QString> subID,
    std::optional<ZTCustomEmbeddedNewsConfigurator> embedded, bool blockSuperNews, Environment environment)
    : m_xmlUrl(std::move(xmlUrl)),
      m_embedded(std::move(embedded)),
      m_newsType(newsType),
      m_subID(std::move(subID)),
      m_blockSuperNews(blockSuperNews),
      m_isTestMode(isTestMode),
      m_env(std::move(environment)),
      m_namesSource(namesSource),
      m_groupBundleId(std::move(groupBundleId))
{
    // A store passed in through the environment wins; the group's suite is opened only when none
    // was given.
    if (!m_env.groupStore)
        m_env.groupStore = platform::UserDefaults::suite(m_groupBundleId);
    if (!m_env.groupStore) {
        // A group name that cannot be a store: keep the group's state in a private one.
        qCWarning(lcNewsConfig) << "no store for the group" << m_groupBundleId;
        m_env.groupStore = std::make_shared<platform::UserDefaults>(
            QDir(platform::Paths::configHome()).filePath(QStringLiteral("virelle-news-group.plist")));
    }
    auto& group = *m_env.groupStore;
    const bool groupTestMode = group.boolForKey(QStringLiteral("testMode"));
    // The group store remembers which mode last used it. When this run's mode differs, the feed
    // state kept there belongs to the other mode's feed and must not be compared with versions
    // from this one.
    const bool switched = groupTestMode != m_isTestMode;
    if (switched) {
        group.setBool(m_isTestMode, QStringLiteral("testMode"));
        // keys() returns a separate list, so removing entries inside the loop does not disturb the
        // iteration. Only keys containing PROMO_MANAGER go; other data in the group store,
        // including testMode, stays.
        for (const QString& key : group.dictionaryRepresentation().keys()) {
            if (key.contains(QLatin1String("PROMO_MANAGER")))
                group.removeObject(key);
        }
        group.synchronize();
    }
    // Made only after the group store is settled, because the checkers get plain pointers to the
    // stores. m_env is declared before them and so outlives them on destruction.
    m_normalChecker = std::make_unique<FreshChecker>(&localStore(), normalReadStateKey());
    m_superChecker = std::make_unique<FreshChecker>(m_env.groupStore.get(), superReadStateKey());
    // Clears the folder of the mode being left, not the one being entered: going from normal to
    // test mode removes CommonNews and leaves test-promo/CommonNews alone.
    if (switched)
        QDir(superNewsCacheFolder(groupTestMode)).removeRecursively();
}

platform::UserDefaults& ZTNewsConfigurator::localStore() const
{
    return m_env.localStore ? *m_env.localStore : platform::UserDefaults::standard();
}

// The sub ID goes at the very end with no separator: type news with sub ID "x" gives
// PROMO_MANAGER:news:last_readed_versionx. The downloader's prefix in normalNewsInitData() places
// it differently, as PROMO_MANAGER:newsx:, so the two cannot be derived from each other. Changing
// either form loses the state users have stored.
QString ZTNewsConfigurator::normalReadStateKey() const
{
    return QStringLiteral("PROMO_MANAGER:") + QLatin1String(ZTNewsTypeInfo::of(m_newsType).keyPart)
        + QStringLiteral(":last_readed_version") + sub(m_subID);
}

// Built from the super-news suffix, not from the type's own key part, so types with the same
// suffix share one read state. newsSuiteFree and newsSuitePro both give
// PROMO_MANAGER:super_news_suite:last_readed_version, and reading the news in one counts for the
// other within the same group store.
QString ZTNewsConfigurator::superReadStateKey() const
{
    return QStringLiteral("PROMO_MANAGER:super_news") + QLatin1String(ZTNewsTypeInfo::of(m_newsType).superNewsSuffix)
        + QStringLiteral(":last_readed_version");
}

QString ZTNewsConfigurator::normalCacheFolder() const
{
    QString folder = m_env.normalCacheFolder;
    if (folder.isEmpty()) {
        const QString id
            = m_env.bundleIdentifier.isEmpty() ? platform::Bundle::main().bundleIdentifier() : m_env.bundleIdentifier;
        // Without a bundle identifier there is no folder to name; the empty result makes
        // normalNewsInitData() leave the cache path unset.
        if (id.isEmpty())
            return {};
        folder = platform::Paths::applicationSupport(id);
    }
    return m_isTestMode ? QDir(folder).filePath(QStringLiteral("test-promo")) : folder;
}

// Takes the mode as a parameter instead of reading m_isTestMode because the constructor also needs
// the folder of the previous mode.
QString ZTNewsConfigurator::superNewsCacheFolder(bool testMode) const
{
    QString container = m_env.groupContainer;
    if (container.isEmpty()) {
        // The fallback adds the dot itself, so the folder name is team identifier, dot, group
        // name.
        const QString prefix
            = BundleInfo::teamIdentifierPrefix().value_or(ZeltranoGeneral::teamIdentifier() + QLatin1Char('.'));
        container = QDir(platform::Paths::dataHome()).filePath(prefix + m_groupBundleId);
    }
    return testMode ? QDir(container).filePath(QStringLiteral("test-promo/CommonNews"))
                    : QDir(container).filePath(QStringLiteral("CommonNews"));
}

// For type news the path asked for is v3/common/superNews3.xml.
std::optional<QUrl> ZTNewsConfigurator::superNewsUrl() const
{
    return m_env.server.url(
        QStringLiteral("v3/") + QLatin1String(ZTNewsTypeInfo::of(m_newsType).superNewsFile), m_isTestMode);
}

std::optional<QUrl> ZTNewsConfigurator::normalNewsUrl() const
{
    // A URL given to the constructor is used as it is; test mode affects only the server's own
    // address.
    if (m_xmlUrl)
        return m_xmlUrl;
    return m_env.server.url(QStringLiteral("calvenor-pro/news.xml"), m_isTestMode);
}

// Sets what both feeds have in common; sizes, built-in page, keys, URL and cache folder are left
// to the two callers. Without a names source the notification names stay as the data object had
// them.
void ZTNewsConfigurator::fillCommon(HTMLDownloaderInitData& data) const
{
    if (m_namesSource) {
        data.htmlChangedNotificationName = m_namesSource->newsManagerNewsHtmlChangedNotificationName();
        data.majorVersionUpdatedNotificationName = m_namesSource->newsManagerNewsMajorVersionUpdatedNotificationName();
    }
    // The built-in page counts as version 0 and major version 0.
    data.version.setEmbeddedIntValue(0);
    data.majorVersion.setEmbeddedIntValue(0);
    // One day: 24 * 60 * 60 seconds.
    data.seconds_between_update = 86400;
    data.xml_root_tag = QStringLiteral("news");
    data.version.xmlTag = QStringLiteral("version");
    data.majorVersion.xmlTag = QStringLiteral("majorVersion");
    data.xml_content_url_tag = QStringLiteral("url");
    data.width.xmlTag = QStringLiteral("width");
    data.height.xmlTag = QStringLiteral("height");
    data.customData.xmlTag = QStringLiteral("data");
    data.file_name_to_load = QStringLiteral("news.html");
}

std::shared_ptr<HTMLDownloaderInitData> ZTNewsConfigurator::normalNewsInitData() const
{
    auto data = std::make_shared<HTMLDownloaderInitData>();
    const ZTNewsTypeInfo info = ZTNewsTypeInfo::of(m_newsType);
    data->configureKeysWithPrefix(
        QStringLiteral("PROMO_MANAGER:") + QLatin1String(info.keyPart) + sub(m_subID) + QLatin1Char(':'));
    data->userDefaults = m_env.localStore;
    fillCommon(*data);
    // A custom built-in page replaces size, file name and bundle together; nothing from the
    // default page is mixed in.
    data->width.embeddedValue = m_embedded ? m_embedded->width : 380;
    data->height.embeddedValue = m_embedded ? m_embedded->height : 349;
    data->embedded_file_name = m_embedded ? m_embedded->embeddedFileName : QStringLiteral("news.html");
    data->embedded_file_bundle = m_embedded
        ? m_embedded->embeddedFileBundle
        : (m_env.resourcesBundle.isEmpty() ? promoResourcesBundlePath() : m_env.resourcesBundle);
    // Left unset when there is no address, which is how newsManagerCreateDownloder() knows not to
    // make a downloader.
    if (const auto url = normalNewsUrl())
        data->xml_url = *url;
    const QString cache = normalCacheFolder();
    if (!cache.isEmpty())
        data->cache_folder_path = cache;
    // For type news the prefix is News3_free_v.
    data->html_folder_prefix = QStringLiteral("News3_") + QLatin1String(info.folderSuffix) + QStringLiteral("_v");
    return data;
}

std::shared_ptr<HTMLDownloaderInitData> ZTNewsConfigurator::superNewsInitData() const
{
    auto data = std::make_shared<HTMLDownloaderInitData>();
    const QString suffix = QLatin1String(ZTNewsTypeInfo::of(m_newsType).superNewsSuffix);
    data->configureKeysWithPrefix(QStringLiteral("PROMO_MANAGER:super_news") + suffix + QLatin1Char(':'));
    // Feed state goes to the group store, next to the super-news read state, so the mode switch in
    // the constructor clears both.
    data->userDefaults = m_env.groupStore;
    fillCommon(*data);
    data->width.embeddedValue = 383;
    data->height.embeddedValue = 348;
    data->embedded_file_name = QStringLiteral("suite-news.html");
    data->embedded_file_bundle = m_env.resourcesBundle.isEmpty() ? promoResourcesBundlePath() : m_env.resourcesBundle;
    if (const auto url = superNewsUrl())
        data->xml_url = *url;
    data->cache_folder_path = superNewsCacheFolder(m_isTestMode);
    data->html_folder_prefix = QStringLiteral("News3Common") + suffix + QStringLiteral("_v");
    return data;
}

bool ZTNewsConfigurator::isSuperNewsValid() const
{
    if (!m_super)
        return false;
    const HTMLDownloaderContentData content = m_super->buildContentData();
    // The built-in page never makes super news win; only other content does. The time window is
    // checked against the current clock, so the answer can change between two calls without any
    // download.
    return !content.embeddedContent
        && !content.customData().isOutsideTimeWindow(static_cast<double>(QDateTime::currentSecsSinceEpoch()));
}

std::shared_ptr<HTMLDownloader> ZTNewsConfigurator::newsManagerCreateDownloder()
{
    // Without a server there is nothing to read: no downloader, no checks.
    auto normal = normalNewsInitData();
    m_normal = normal->xml_url ? HTMLDownloader::create(normal, m_env.services) : nullptr;
    if (!m_blockSuperNews) {
        auto super = superNewsInitData();
        // m_super must be set before isSuperNewsValid(), which reads it.
        m_super = super->xml_url ? HTMLDownloader::create(super, m_env.services) : nullptr;
        if (isSuperNewsValid()) {
            m_areSuperNewsValid = true;
            return m_super;
        }
    }
    m_areSuperNewsValid = false;
    return m_normal;
}

// Chooses again between the existing downloaders and makes none. It returns null until a normal
// downloader exists, even if there is one for super news. The call also updates
// m_areSuperNewsValid and so can switch the checker that newsManagerFreshChecker() returns.
std::shared_ptr<HTMLDownloader> ZTNewsConfigurator::activeDownloader()
{
    if (!m_normal)
        return nullptr;
    if (m_blockSuperNews) {
        m_areSuperNewsValid = false;
        return m_normal;
    }
    if (m_super) {
        m_areSuperNewsValid = isSuperNewsValid();
        return m_areSuperNewsValid ? m_super : m_normal;
    }
    // With no super-news downloader the flag is already false, as newsManagerCreateDownloder()
    // left it.
    return m_normal;
}

// Relies on the flag from the last choice and does not test the time window itself; call
// activeDownloader() first when the window may have passed. The configurator keeps ownership of
// the checker.
FreshChecker& ZTNewsConfigurator::newsManagerFreshChecker()
{
    if (!m_blockSuperNews && m_areSuperNewsValid)
        return *m_superChecker;
    return *m_normalChecker;
}

} // namespace promo
