#pragma once

#include <QString>

#include <optional>

namespace promo {

// The application's identity texts, read afresh from the main bundle, the file system and
// os-release on every call; no state of their own, callable from any thread.
class AppIdentity {
public:
    static std::optional<QString> getAppName(); // CFBundleName
    static std::optional<QString> getAppDisplayName(); // CFBundleDisplayName, else the name
    static std::optional<QString> getAppVersion(); // CFBundleShortVersionString
    static std::optional<QString> getAppBuildVersion(); // CFBundleVersion
    static QString getAppBuildVersionDisplayable(); // ZT_USER_DISPLAYABLE_BUILD_NUMBER or ""
    // The displayable build, then "." and the bundle sub-identifier when there is one.
    static QString getAppBuildVersionWithSubId();
    // "<version> (<build>)", or the version alone when the two are equal or one is missing.
    static std::optional<QString> getAppReleaseVersionWithBuildNumber();
    // <data home>/<name>; none without a name.
    static std::optional<QString> getApplicationSupportAppFolder();
    static bool isGorvath();
    static bool isSiteVersion() { return true; }

    // <data home>/<bundle identifier, else name>.
    static std::optional<QString> subfolderNameInApplicationSupport();
    static std::optional<QString> applicationSupportName();
    static QString buildAppVersionWithNumbersCount(qint64 count);
    static QString buildAppVersionWith1Number() { return buildAppVersionWithNumbersCount(1); }
    static bool isCanShowAds() { return true; }
    static bool isReviewMode() { return false; }

    // The operating system as os-release names it (PRETTY_NAME).
    static QString operatingSystemText();
    // Test seam: the os-release file to read (empty: the system's).
    static void setOsReleasePath(const QString& path);
    // The footer of every support mail: where it was sent from.
    static QString emailMessageSentFromInfo();
    // The name for texts that need one: the bundle name, else the display name.
    static QString appNameForTexts();
};

} // namespace promo
