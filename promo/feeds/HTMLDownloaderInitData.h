#pragma once

#include "promo/feeds/HTMLDownloaderInitDataNumberValue.h"
#include "promo/feeds/HTMLDownloaderInitDataStringValue.h"

#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>
#include <optional>

namespace platform {
class UserDefaults;
}

namespace promo {

// Everything one content downloader needs: where its descriptor lies and how to read it, where
// packages are cached, the built-in page, how often to check, what to post and where its state
// is kept. Filled once by its owner.
class HTMLDownloaderInitData {
public:
    bool logTurnOn = false;
    qint32 currentAppIndex = -1;
    // Changed at run time by a package's refresh rate, from the package step too.
    std::atomic<qint64> seconds_between_update{0};
    std::optional<QString> endOfUpdateNotificationName;
    std::optional<QString> endOfInitNotificationName;
    std::optional<QString> xml_max_app_index_tag;
    std::optional<QString> htmlChangedNotificationName;
    std::optional<QString> prefs_last_update_date_key;
    std::optional<QString> prefs_html_folder_path_key;
    std::optional<QString> prefs_html_file_path_key;
    std::optional<QString> embedded_file_name;
    std::optional<QUrl> xml_url;
    std::optional<QString> xml_root_tag;
    std::optional<QString> xml_content_url_tag;
    std::optional<QString> file_name_to_load;
    std::optional<QString> cache_folder_path;
    std::optional<QString> html_folder_prefix;
    // The folder of the bundle holding the built-in page; the main bundle while none.
    std::optional<QString> embedded_file_bundle;
    // The store of the state; the standard user defaults while none.
    std::shared_ptr<platform::UserDefaults> userDefaults;
    HTMLDownloaderInitDataNumberValue majorVersion;
    HTMLDownloaderInitDataNumberValue version;
    HTMLDownloaderInitDataNumberValue width;
    HTMLDownloaderInitDataNumberValue height;
    HTMLDownloaderInitDataStringValue customData;
    HTMLDownloaderInitDataStringValue localizationIdentifier = [] {
        HTMLDownloaderInitDataStringValue v;
        v.embeddedValue = QStringLiteral("default");
        return v;
    }();
    std::optional<QString> majorVersionUpdatedNotificationName;

    // Sets the nine state keys under the prefix.
    void configureKeysWithPrefix(const QString& prefix);
    // The first failed check's message, none when the configuration can work.
    std::optional<QString> validationFailure() const;
    // Reports a failed check through the assertion service and answers false.
    bool isDataPrepareForWork() const;
    void tellValidationFailed(const QString& message) const;

    platform::UserDefaults& store() const;
};

} // namespace promo
