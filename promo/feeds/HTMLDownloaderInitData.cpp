/*
 * Derives the preference keys from one prefix and checks that the settings fit together before a
 * downloader uses them. validationFailure returns the first broken rule as text, and
 * isDataPrepareForWork also raises it as an assertion.
 */
#include "promo/feeds/HTMLDownloaderInitData.h"

#include "foundation/logging/ZTAssert.h"
#include "platform/core/UserDefaults.h"

using namespace foundation;

namespace promo {

// The prefix is joined without a separator: "news_" gives "news_version". Since this sets the file
// path key, validation then requires file_name_to_load as well.
void HTMLDownloaderInitData::configureKeysWithPrefix(const QString& prefix)
{
    prefs_last_update_date_key = prefix + QStringLiteral("last_update_date");
    prefs_html_folder_path_key = prefix + QStringLiteral("folder_path");
    prefs_html_file_path_key = prefix + QStringLiteral("file_path");
    version.prefsKey = prefix + QStringLiteral("version");
    majorVersion.prefsKey = prefix + QStringLiteral("major_version");
    width.prefsKey = prefix + QStringLiteral("window_width");
    height.prefsKey = prefix + QStringLiteral("window_height");
    customData.prefsKey = prefix + QStringLiteral("custom_data");
    localizationIdentifier.prefsKey = prefix + QStringLiteral("localeIdentifier");
}

std::optional<QString> HTMLDownloaderInitData::validationFailure() const
{
    if (!majorVersion.isValid() || !version.isValid())
        return QStringLiteral("Versions are not set properly.");
    // Either source is enough here; the check fails only when both are missing.
    if (!customData.prefsKey && !customData.xmlTag)
        return QStringLiteral("customData must be set.");
    if (!localizationIdentifier.prefsKey)
        return QStringLiteral("localizationIdentifier must be set.");
    // A negative index needs no tag; 0 and above do.
    if (currentAppIndex >= 0 && !xml_max_app_index_tag)
        return QStringLiteral("App index is not configured properly.");
    // An embedded page needs a width and height of at least 1; without one, the embedded sizes are
    // not checked here.
    if (embedded_file_name && (width.embeddedValue < 1 || height.embeddedValue < 1))
        return QStringLiteral("Embeded file content is not configured properly.");
    if (!prefs_last_update_date_key)
        return QStringLiteral("Last used date key must be set.");
    if (!prefs_html_folder_path_key)
        return QStringLiteral("prefs_html_folder_path_key must be set.");
    if (seconds_between_update.load() < 1)
        return QStringLiteral("seconds_between_update must be set.");
    if (!xml_url || !xml_root_tag || !xml_content_url_tag)
        return QStringLiteral("Xml parse settings must be set.");
    // Both set or both absent: a file name and the key it is stored under are used as a pair.
    if (prefs_html_file_path_key.has_value() != file_name_to_load.has_value())
        return QStringLiteral("file_name_to_load & prefs_html_file_path_key is not configured properly.");
    if (!width.isValidOrNotSet() || !height.isValidOrNotSet())
        return QStringLiteral("Size is not configured properly.");
    if (!cache_folder_path || !html_folder_prefix)
        return QStringLiteral("cache_folder_path & html_folder_prefix must be set.");
    return std::nullopt;
}

bool HTMLDownloaderInitData::isDataPrepareForWork() const
{
    // The assertion is raised before returning false, so a caller only has to handle the result.
    if (const auto failure = validationFailure()) {
        tellValidationFailed(*failure);
        return false;
    }
    return true;
}

void HTMLDownloaderInitData::tellValidationFailed(const QString& message) const
{
    ZTAssert::shared().assertWithCondition(
        false, QStringLiteral("HTMLDownloaderInitData validationFailed: %1").arg(message));
}

platform::UserDefaults& HTMLDownloaderInitData::store() const
{
    // Without a store of its own, the configuration shares the standard defaults, where the key
    // prefix keeps its entries apart from others.
    return userDefaults ? *userDefaults : platform::UserDefaults::standard();
}

} // namespace promo
