/*
 * Formats a version as three dotted numbers, 15.0.0 for instance, zeros included.
 */
#include "platform/core/OperatingSystemVersion.h"

namespace platform {

QString OperatingSystemVersion::toString() const
{
    return QStringLiteral("%1.%2.%3").arg(majorVersion).arg(minorVersion).arg(patchVersion);
}

} // namespace platform
