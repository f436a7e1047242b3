/*
 * Holds the host's settings and derives identifiers from the bundle, the user account and the
 * machine. The disguised identifier is computed once, at construction, and the payload later reads
 * it together with the settings. Bundle values fall back to fixed texts, while the user name and
 * machine identifiers stay empty when they can't be read.
 */
#include "analytics/ZTAnalyticsDataSource.h"

#include "analytics/identity/HardwareUUIDReader.h"
#include "foundation/system/BundleInfo.h"
#include "foundation/system/DataDigest.h"

#include <QCoreApplication>

#include <pwd.h>
#include <unistd.h>

using namespace foundation;

namespace analytics {

namespace {

constexpr int kEndBlock = 4;

} // namespace

ZTAnalyticsDataSource::ZTAnalyticsDataSource(bool isGorvath, std::optional<QString> googleTrackingID,
    std::optional<QString> googleAPIKey, bool sendEvents, std::optional<QString> subID, QString appModeIdentifier,
    QString appName)
    : ZTAnalyticsDataSource(isGorvath, std::move(googleTrackingID), std::move(googleAPIKey), sendEvents,
        std::move(subID), std::move(appModeIdentifier), std::move(appName), HardwareUUIDReader::platformUUID())
{
}

ZTAnalyticsDataSource::ZTAnalyticsDataSource(bool isGorvath, std::optional<QString> googleTrackingID,
    std::optional<QString> googleAPIKey, bool sendEvents, std::optional<QString> subID, QString appModeIdentifier,
    QString appName, std::optional<QString> hardwareUUID)
    : m_sendEvents(sendEvents),
      m_isGorvath(isGorvath),
      m_googleTrackingID(std::move(googleTrackingID)),
      m_googleAPIKey(std::move(googleAPIKey)),
      m_subID(std::move(subID)),
      m_appModeIdentifier(std::move(appModeIdentifier)),
      m_appName(std::move(appName)),
      m_hardwareUUID(std::move(hardwareUUID))
{
    // Without a machine identifier the disguised one stays empty too, and the payload sends "NA"
    // for it.
    if (m_hardwareUUID)
        m_disguisedHUUID = disguise(*m_hardwareUUID);
}

QString ZTAnalyticsDataSource::bundleAppName()
{
    return BundleInfo::appName().value_or(QStringLiteral("App Name"));
}

QString ZTAnalyticsDataSource::bundleAppVersion()
{
    return BundleInfo::appVersion().value_or(QStringLiteral("App Version"));
}

QString ZTAnalyticsDataSource::appVersionWithBuild()
{
    return bundleAppVersion() + QLatin1Char('(') + BundleInfo::appBuildVersion().value_or(QStringLiteral("build"))
        + QLatin1Char(')');
}

std::optional<QString> ZTAnalyticsDataSource::hashedUserName()
{
    // The entry lives in storage that a later lookup may overwrite, so the name is used at once. A
    // user id without an entry gives none.
    const passwd* entry = ::getpwuid(::getuid());
    if (!entry || !entry->pw_name)
        return std::nullopt;
    return DataDigest::md5Hex(QString::fromLocal8Bit(entry->pw_name));
}

std::optional<QString> ZTAnalyticsDataSource::teamIdentifier()
{
    return std::nullopt;
}

std::optional<QString> ZTAnalyticsDataSource::disguise(const QString& identifier)
{
    QString text = identifier;
    text.remove(QLatin1Char('-'));
    const qsizetype n = text.size();
    QString joined;
    // Too short for one block, the text is doubled: "AB" becomes "ABAB".
    if (n < kEndBlock) {
        joined = text + text;
    } else {
        const QString leading = text.left(kEndBlock);
        const QString trailing = text.right(kEndBlock);
        // "ABCD-EFGH-IJKL" becomes "IJKLEFGHABCD". Up to eight characters leave no middle, and
        // below eight the blocks overlap: "ABCDEF" becomes "CDEFABCD".
        const QString middle = n > 2 * kEndBlock ? text.mid(kEndBlock, n - 2 * kEndBlock) : QString();
        joined = trailing + middle + leading;
    }
    // The order of the parts feeds the hash, so changing it would give known machines a new value.
    return DataDigest::md5Hex(joined);
}

} // namespace analytics
