/*
 * Holds the system version as text and answers questions about it by comparing dot-separated parts
 * as numbers. Three answers are worked out once, in the constructor.
 */
#include "preferences/state/MacOSVersion.h"

#include "platform/core/ProcessInfo.h"

#include <QStringList>

namespace preferences {

MacOSVersion& MacOSVersion::GetInstance()
{
    static MacOSVersion* instance
        = new MacOSVersion(platform::ProcessInfo::shared().operatingSystemVersion().toString());
    return *instance;
}

MacOSVersion::MacOSVersion(std::optional<QString> version) : m_sMacOSVersion(std::move(version))
{
    // Must come before the flags: an empty version becomes none, which makes all three true.
    if (m_sMacOSVersion && m_sMacOSVersion->isEmpty())
        m_sMacOSVersion.reset();
    m_bIs_10_9_orHigher = isMacOSHasVersion(QStringLiteral("10.9"), false, true);
    m_bIs_10_10_orHigher = isMacOSHasVersion(QStringLiteral("10.10"), false, true);
    m_bIs_10_11_orHigher = isMacOSHasVersion(QStringLiteral("10.11"), false, true);
}

// "10.9" is below "10.10" because 9 is less than 10. If all shared parts match, the shorter text
// is lower, so "10.10" against "10.10.0" gives -1.
int MacOSVersion::compareVersions(const QString& a, const QString& b)
{
    const QStringList pa = a.split(QLatin1Char('.'));
    const QStringList pb = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        if (i >= pa.size())
            return -1;
        if (i >= pb.size())
            return 1;
        const qulonglong na = pa[i].toULongLong();
        const qulonglong nb = pb[i].toULongLong();
        if (na != nb)
            return na < nb ? -1 : 1;
    }
    return 0;
}

bool MacOSVersion::isMacOSHasVersion(const QString& version, bool orLower, bool orHigher) const
{
    if (!m_sMacOSVersion || version.isEmpty() || (orLower && orHigher))
        return true;
    // The requested version comes first, so orHigher needs zero or less: asking for 10.10 on
    // 10.10.5 gives -1, which is true for orHigher but false for an exact match.
    const int order = compareVersions(version, *m_sMacOSVersion);
    if (orHigher)
        return order <= 0;
    if (orLower)
        return order >= 0;
    return order == 0;
}

} // namespace preferences
