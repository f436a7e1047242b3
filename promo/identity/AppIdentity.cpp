/*
 * Composes the application's texts from bundle values, the sub-identifier and os-release. Empty
 * values are folded into none first, so each getter can fall back with plain optional handling.
 * The version with build is put together from the smaller getters, and the mail footer builds on
 * that in turn. The only state kept here is the os-release path, which is reached under a mutex.
 */
#include "promo/identity/AppIdentity.h"

#include "foundation/system/BundleInfo.h"
#include "platform/core/Bundle.h"
#include "platform/core/OsRelease.h"
#include "platform/core/Paths.h"
#include "promo/identity/BundleSubIDManager.h"
#include "promo/news/SuiteMamanger.h"

#include <QDir>

#include <mutex>

using namespace foundation;

namespace promo {

namespace {

std::mutex& pathMutex()
{
    static std::mutex m;
    return m;
}

QString& osReleasePath()
{
    static QString path;
    return path;
}

// Makes a blank key count as a missing one; otherwise an empty display name would win over the
// bundle name in getAppDisplayName.
std::optional<QString> nonEmpty(std::optional<QString> value)
{
    if (value && value->isEmpty())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<QString> AppIdentity::getAppName()
{
    return nonEmpty(BundleInfo::appName());
}

std::optional<QString> AppIdentity::getAppDisplayName()
{
    if (auto display = nonEmpty(BundleInfo::infoValue<QString>(QStringLiteral("CFBundleDisplayName"))))
        return display;
    return getAppName();
}

std::optional<QString> AppIdentity::getAppVersion()
{
    return nonEmpty(BundleInfo::appVersion());
}

std::optional<QString> AppIdentity::getAppBuildVersion()
{
    return nonEmpty(BundleInfo::appBuildVersion());
}

QString AppIdentity::getAppBuildVersionDisplayable()
{
    return BundleInfo::infoValue<QString>(QStringLiteral("ZT_USER_DISPLAYABLE_BUILD_NUMBER")).value_or(QString());
}

QString AppIdentity::getAppBuildVersionWithSubId()
{
    const QString build = getAppBuildVersionDisplayable();
    if (const auto sub = BundleSubIDManager::subId())
        return build + QLatin1Char('.') + *sub;
    return build;
}

// With version "3.2", build "512" and sub-identifier "p7" this gives "3.2 (512.p7)". The
// comparison comes after the sub-identifier is appended, so a build equal to the version still
// shows once it carries one. Without a version the result is none, even when a build is known.
std::optional<QString> AppIdentity::getAppReleaseVersionWithBuildNumber()
{
    const auto version = getAppVersion();
    const QString build = getAppBuildVersionWithSubId();
    if (version && !build.isEmpty() && *version != build)
        return *version + QStringLiteral(" (") + build + QLatin1Char(')');
    return version;
}

std::optional<QString> AppIdentity::getApplicationSupportAppFolder()
{
    const auto name = getAppName();
    // The name has to stay a single path component: a separator or a dot name would make filePath
    // point somewhere other than a direct child of the data home.
    if (!name || name->contains(QLatin1Char('/')) || *name == QLatin1String("..") || *name == QLatin1String("."))
        return std::nullopt;
    return QDir(platform::Paths::dataHome()).filePath(*name);
}

bool AppIdentity::isGorvath()
{
    return SuiteMamanger::isGorvath();
}

// Returns the raw name, not checked for use as a folder; subfolderNameInApplicationSupport does
// that check before it builds a path.
std::optional<QString> AppIdentity::applicationSupportName()
{
    const QString identifier = platform::Bundle::main().bundleIdentifier();
    if (!identifier.isEmpty())
        return identifier;
    return getAppName();
}

std::optional<QString> AppIdentity::subfolderNameInApplicationSupport()
{
    const auto name = applicationSupportName();
    if (!name || name->contains(QLatin1Char('/')) || *name == QLatin1String("..") || *name == QLatin1String("."))
        return std::nullopt;
    return QDir(platform::Paths::dataHome()).filePath(*name);
}

QString AppIdentity::buildAppVersionWithNumbersCount(qint64 count)
{
    if (count < 1)
        return QString();
    const QStringList parts = getAppVersion().value_or(QString()).split(QLatin1Char('.'));
    // "4.10.2" with a count of 2 gives "4.10". A count above the number of parts returns the whole
    // version, and a missing version gives an empty text.
    return parts.mid(0, static_cast<qsizetype>(std::min<qint64>(count, parts.size()))).join(QLatin1Char('.'));
}

QString AppIdentity::operatingSystemText()
{
    // The path is copied inside its own scope, so the lock is already released when the file is
    // read.
    QString path;
    {
        std::lock_guard lock(pathMutex());
        path = osReleasePath();
    }
    return platform::OsRelease::prettyName(path);
}

void AppIdentity::setOsReleasePath(const QString& path)
{
    std::lock_guard lock(pathMutex());
    osReleasePath() = path;
}

QString AppIdentity::appNameForTexts()
{
    return getAppName().value_or(BundleInfo::appDisplayName());
}

QString AppIdentity::emailMessageSentFromInfo()
{
    QString text = QStringLiteral("Sent from:\n#appname# v#appversion#\n#bundleidentifier#\n#osversion#\n");
    text.replace(QStringLiteral("#appname#"), appNameForTexts());
    // A missing version shows as "v?". Each placeholder must be spelled as in the template above,
    // or it stays unreplaced in the mail.
    text.replace(QStringLiteral("#appversion#"), getAppReleaseVersionWithBuildNumber().value_or(QStringLiteral("?")));
    text.replace(QStringLiteral("#bundleidentifier#"), platform::Bundle::main().bundleIdentifier());
    text.replace(QStringLiteral("#osversion#"), operatingSystemText());
    return text;
}

} // namespace promo
