/*
 * Derives the team identifier from the bundle's prefix, with a fixed name when the prefix is
 * absent or nothing but a dot.
 */
#include "foundation/system/ZeltranoGeneral.h"

#include "foundation/system/BundleInfo.h"

namespace foundation {

QString ZeltranoGeneral::teamIdentifier()
{
    QString prefix = BundleInfo::teamIdentifierPrefix().value_or(QStringLiteral("VIRELLE."));
    if (prefix.endsWith(QLatin1Char('.')))
        prefix.chop(1);
    return prefix.isEmpty() ? QStringLiteral("VIRELLE") : prefix;
}

} // namespace foundation
