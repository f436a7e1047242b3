#pragma once

#include "promo/feeds/HTMLDownloaderContentData.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class UserDefaults;
}

namespace promo {

class HTMLDownloaderInitData;
class HTMLDownloaderServerData;

// A downloader's state over its configuration's keys: the last check, the current package and
// the regular package set aside while a time-limited one is shown.
class HTMLDownloaderUserDefaults {
public:
    explicit HTMLDownloaderUserDefaults(std::shared_ptr<HTMLDownloaderInitData> initData);

    platform::UserDefaults& userDefaults() const;
    // The stored object when it is of the asked type; none otherwise.
    std::optional<QString> stringForKey(const std::optional<QString>& key, bool old = false) const;
    std::optional<qint64> integerForKey(const std::optional<QString>& key, bool old = false) const;
    std::optional<double> numberForKey(const std::optional<QString>& key, bool old = false) const;
    void setObject(const QVariant& value, const QString& key);
    void setOldObject(const QVariant& value, const QString& key);
    void removeObjectForKey(const QString& key);
    void synchronize();

    QDateTime getDownloadedHTMLNextUpdateDate() const;
    bool isNeedUpdateDownloadedHTML() const;
    void notifyThatHTMLWasDownloaded();
    QString getDownloadedHTMLLocalization() const;
    qint64 getCurrentDownloadedHTMLVersion() const;
    bool isNeedLoadFromServerNewHTMLWithVersion(qint64 version, const std::optional<QString>& localization) const;
    std::optional<QString> savedDownloadedHTMLFolderPath() const;
    std::optional<QString> savedDownloadedHTMLFilePath() const;

    void saveNewHTMLFolder(const std::optional<QString>& folder, const HTMLDownloaderServerData& serverData);
    HTMLDownloaderContentData buildContentData() const;
    HTMLDownloaderContentData buildOldContentData() const;

    // A recorded folder is removed only when it lies directly inside the cache folder and its
    // name starts with the package prefix: the store may hold anything.
    bool isRemovablePackageFolder(const QString& path) const;
    void removePackageFolder(const QString& path) const;

    // Test seam: the current time.
    void setNowProvider(std::function<QDateTime()> now) { m_now = std::move(now); }

private:
    HTMLDownloaderContentData build(bool old) const;
    QString keyFor(const QString& key, bool old) const { return old ? key + QStringLiteral(":old") : key; }

    std::shared_ptr<HTMLDownloaderInitData> m_initData;
    std::function<QDateTime()> m_now;
};

} // namespace promo
