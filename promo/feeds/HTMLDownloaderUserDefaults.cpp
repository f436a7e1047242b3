#include "promo/feeds/HTMLDownloaderUserDefaults.h"

#include "platform/core/Bundle.h"
#include "platform/core/StoredTime.h"
#include "platform/core/UserDefaults.h"
#include "promo/feeds/HTMLDownloaderInitData.h"
#include "promo/feeds/HTMLDownloaderServerData.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

namespace promo {

Q_LOGGING_CATEGORY(lcFeedState, "virelle.promo.feeds")

HTMLDownloaderUserDefaults::HTMLDownloaderUserDefaults(std::shared_ptr<HTMLDownloaderInitData> initData)
    : m_initData(std::move(initData)), m_now([] { return QDateTime::currentDateTimeUtc(); })
{
}

platform::UserDefaults& HTMLDownloaderUserDefaults::userDefaults() const
{
    return m_initData->store();
}

std::optional<QString> HTMLDownloaderUserDefaults::stringForKey(const std::optional<QString>& key, bool old) const
{
    if (!key)
        return std::nullopt;
    return userDefaults().stringValue(keyFor(*key, old));
}

std::optional<qint64> HTMLDownloaderUserDefaults::integerForKey(const std::optional<QString>& key, bool old) const
{
    if (!key)
        return std::nullopt;
    return userDefaults().integerValue(keyFor(*key, old));
}

std::optional<double> HTMLDownloaderUserDefaults::numberForKey(const std::optional<QString>& key, bool old) const
{
    if (!key)
        return std::nullopt;
    return userDefaults().doubleValue(keyFor(*key, old));
}

void HTMLDownloaderUserDefaults::setObject(const QVariant& value, const QString& key)
{
    userDefaults().setObject(value, key);
}

void HTMLDownloaderUserDefaults::setOldObject(const QVariant& value, const QString& key)
{
    userDefaults().setObject(value, keyFor(key, true));
}

void HTMLDownloaderUserDefaults::removeObjectForKey(const QString& key)
{
    userDefaults().removeObject(key);
}

void HTMLDownloaderUserDefaults::synchronize()
{
    userDefaults().synchronize();
}

QDateTime HTMLDownloaderUserDefaults::getDownloadedHTMLNextUpdateDate() const
{
    std::optional<QDateTime> last;
    if (m_initData->prefs_last_update_date_key)
        last = userDefaults().dateForKey(*m_initData->prefs_last_update_date_key);
    const QDateTime base = last.value_or(QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
    return base.addSecs(m_initData->seconds_between_update.load());
}

bool HTMLDownloaderUserDefaults::isNeedUpdateDownloadedHTML() const
{
    std::optional<QDateTime> last;
    if (m_initData->prefs_last_update_date_key)
        last = userDefaults().dateForKey(*m_initData->prefs_last_update_date_key);
    // A last download ahead of the clock (the clock went back) leaves an update due.
    if (last && platform::StoredTime::isAhead(*last, m_now()))
        return true;
    return m_now().secsTo(getDownloadedHTMLNextUpdateDate()) <= 0;
}

void HTMLDownloaderUserDefaults::notifyThatHTMLWasDownloaded()
{
    if (!m_initData->prefs_last_update_date_key)
        return;
    userDefaults().setObject(m_now(), *m_initData->prefs_last_update_date_key);
    synchronize();
}

QString HTMLDownloaderUserDefaults::getDownloadedHTMLLocalization() const
{
    return stringForKey(m_initData->localizationIdentifier.prefsKey).value_or(QStringLiteral("default"));
}

qint64 HTMLDownloaderUserDefaults::getCurrentDownloadedHTMLVersion() const
{
    return integerForKey(m_initData->version.prefsKey).value_or(m_initData->version.embeddedIntValue());
}

bool HTMLDownloaderUserDefaults::isNeedLoadFromServerNewHTMLWithVersion(
    qint64 version, const std::optional<QString>& localization) const
{
    if (localization && getCurrentDownloadedHTMLVersion() >= version
        && getDownloadedHTMLLocalization() == *localization)
        return false;
    return true;
}

std::optional<QString> HTMLDownloaderUserDefaults::savedDownloadedHTMLFolderPath() const
{
    return stringForKey(m_initData->prefs_html_folder_path_key);
}

std::optional<QString> HTMLDownloaderUserDefaults::savedDownloadedHTMLFilePath() const
{
    return stringForKey(m_initData->prefs_html_file_path_key);
}

bool HTMLDownloaderUserDefaults::isRemovablePackageFolder(const QString& path) const
{
    if (!m_initData->cache_folder_path || !m_initData->html_folder_prefix || path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.isSymLink())
        return false;
    const QString cache = QDir::cleanPath(QFileInfo(*m_initData->cache_folder_path).absoluteFilePath());
    const QString folder = QDir::cleanPath(info.absoluteFilePath());
    return QFileInfo(folder).path() == cache
        && QFileInfo(folder).fileName().startsWith(*m_initData->html_folder_prefix);
}

void HTMLDownloaderUserDefaults::removePackageFolder(const QString& path) const
{
    if (!isRemovablePackageFolder(path)) {
        qCWarning(lcFeedState) << "kept" << path << "because it is not a package folder of the cache";
        return;
    }
    QDir(path).removeRecursively();
}

void HTMLDownloaderUserDefaults::saveNewHTMLFolder(
    const std::optional<QString>& folder, const HTMLDownloaderServerData& server)
{
    if (!folder)
        return;
    const HTMLDownloaderInitData& c = *m_initData;
    auto& store = userDefaults();
    const auto previousFolder = savedDownloadedHTMLFolderPath();

    bool previousTimeLimited = false;
    if (c.customData.prefsKey) {
        const HTMLDownloaderCustomData previous(stringForKey(c.customData.prefsKey));
        previousTimeLimited = previous.startDate().has_value() || previous.expiryDate().has_value();
    }
    const bool newTimeLimited = server.hasTimeLimit();

    if (c.customData.prefsKey && !previousTimeLimited && newTimeLimited) {
        // The folder the set-aside keys named before is about to be forgotten: drop it first.
        const auto oldFolder = stringForKey(c.prefs_html_folder_path_key, true);
        if (oldFolder && *oldFolder != previousFolder.value_or(QString()) && QFileInfo::exists(*oldFolder))
            removePackageFolder(*oldFolder);
        auto copyText = [&](const std::optional<QString>& key) {
            if (!key)
                return;
            if (const auto value = stringForKey(key))
                setOldObject(*value, *key);
        };
        auto copyNumber = [&](const std::optional<QString>& key) {
            if (!key)
                return;
            const QVariant value = store.object(*key);
            if (value.isValid()
                && (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong
                    || value.typeId() == QMetaType::Int))
                setOldObject(value, *key);
        };
        copyText(c.prefs_html_folder_path_key);
        copyText(c.prefs_html_file_path_key);
        copyNumber(c.version.prefsKey);
        copyNumber(c.majorVersion.prefsKey);
        copyNumber(c.width.prefsKey);
        copyNumber(c.height.prefsKey);
        copyText(c.customData.prefsKey);
        copyText(c.localizationIdentifier.prefsKey);
    }

    if (c.file_name_to_load && c.prefs_html_file_path_key)
        store.setString(*folder + QLatin1Char('/') + *c.file_name_to_load, *c.prefs_html_file_path_key);
    if (c.prefs_html_folder_path_key)
        store.setString(*folder, *c.prefs_html_folder_path_key);
    if (c.version.prefsKey)
        store.setInteger(server.version(), *c.version.prefsKey);
    if (c.majorVersion.prefsKey)
        store.setInteger(server.majorVersion(), *c.majorVersion.prefsKey);
    if (c.width.isValid())
        store.setDouble(server.windowSize().width(), *c.width.prefsKey);
    if (c.height.isValid())
        store.setDouble(server.windowSize().height(), *c.height.prefsKey);
    if (c.customData.prefsKey) {
        if (server.customData())
            store.setString(*server.customData(), *c.customData.prefsKey);
        else
            store.removeObject(*c.customData.prefsKey);
    }
    if (c.localizationIdentifier.prefsKey) {
        if (server.localizationIdentifier())
            store.setString(*server.localizationIdentifier(), *c.localizationIdentifier.prefsKey);
        else
            store.removeObject(*c.localizationIdentifier.prefsKey);
    }
    synchronize();

    if (previousFolder && *previousFolder != *folder && QFileInfo::exists(*previousFolder)
        && (previousTimeLimited || !newTimeLimited))
        removePackageFolder(*previousFolder);
}

HTMLDownloaderContentData HTMLDownloaderUserDefaults::buildContentData() const
{
    return build(false);
}

HTMLDownloaderContentData HTMLDownloaderUserDefaults::buildOldContentData() const
{
    return build(true);
}

HTMLDownloaderContentData HTMLDownloaderUserDefaults::build(bool old) const
{
    const HTMLDownloaderInitData& c = *m_initData;
    const auto major = integerForKey(c.majorVersion.prefsKey, old);
    const auto version = integerForKey(c.version.prefsKey, old);
    const auto custom = stringForKey(c.customData.prefsKey, old);
    const auto localization = stringForKey(c.localizationIdentifier.prefsKey, old);
    const double width = c.width.isValid() ? numberForKey(c.width.prefsKey, old).value_or(0) : 0;
    const double height = c.height.isValid() ? numberForKey(c.height.prefsKey, old).value_or(0) : 0;

    const auto embeddedLocalization = c.localizationIdentifier.embeddedValue;
    const bool sameLocalization = embeddedLocalization.has_value() == localization.has_value()
        && (!localization || *embeddedLocalization == *localization);
    const bool preferEmbedded = c.version.embeddedIntValue() >= version.value_or(0) && sameLocalization;

    HTMLDownloaderContentData data;
    if (!preferEmbedded) {
        const auto folder = stringForKey(c.prefs_html_folder_path_key, old);
        const auto file = stringForKey(c.prefs_html_file_path_key, old);
        const bool present
            = folder && QFileInfo(*folder).isDir() && (!c.file_name_to_load || (file && QFileInfo::exists(*file)));
        if (present) {
            data.embeddedContent = false;
            data.majorVersion = static_cast<qint32>(major.value_or(0));
            data.version = static_cast<qint32>(version.value_or(0));
            data.contentSize = QSizeF(static_cast<qint64>(width), static_cast<qint64>(height));
            data.customDataValue = custom;
            data.localizationIdentifierValue = localization;
            if (c.file_name_to_load && file)
                data.htmlURL = QUrl::fromLocalFile(*file);
            data.contentFolderURL = QUrl::fromLocalFile(*folder);
            return data;
        }
    }
    data.embeddedContent = true;
    data.contentSize = QSizeF(c.width.embeddedValue, c.height.embeddedValue);
    data.majorVersion = c.majorVersion.embeddedIntValue();
    data.version = c.version.embeddedIntValue();
    data.customDataValue = c.customData.embeddedValue;
    data.localizationIdentifierValue = c.localizationIdentifier.embeddedValue;
    if (c.embedded_file_name) {
        const platform::Bundle bundle
            = c.embedded_file_bundle ? platform::Bundle::withPath(*c.embedded_file_bundle) : platform::Bundle::main();
        const QFileInfo name(*c.embedded_file_name);
        const QString path = bundle.pathForResource(name.completeBaseName(), name.suffix());
        if (!path.isEmpty())
            data.htmlURL = QUrl::fromLocalFile(path);
    }
    return data;
}

} // namespace promo
