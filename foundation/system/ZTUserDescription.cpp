/*
 * Tells whether the current user is an administrator by matching the groups that an
 * IdentityQueries reports against a fixed list of names. The overload without arguments supplies
 * the system databases; the others work on whatever source the caller passes in.
 */
#include "foundation/system/ZTUserDescription.h"

#include "foundation/logging/Logger.h"
#include "foundation/system/IdentityQueries.h"
#include "foundation/system/SystemIdentityQueries.h"
#include "foundation/text/StringFormatter.h"

namespace foundation {

// The order counts: userDescription names the first group of this list that fits.
QStringList ZTUserDescription::administratorGroups()
{
    return {QStringLiteral("sudo"), QStringLiteral("admin"), QStringLiteral("wheel")};
}

std::optional<QString> ZTUserDescription::userDescription()
{
    return userDescription(SystemIdentityQueries());
}

std::optional<QString> ZTUserDescription::userDescription(const IdentityQueries& identity)
{
    const std::optional<QString> user = identity.currentUserName();
    if (!user || user->isEmpty()) {
        Logger::systemLog(StringFormatter::format(
            QStringLiteral("Failed to get current user: %@"), {QStringLiteral("no password database entry")}));
        return std::nullopt;
    }
    const QStringList groups = identity.groupNames(*user);
    // Remembers the first administrator group that exists, for the "is not" text. It is used only
    // once the loop has found no membership, so a user outside all three on a system that has just
    // "wheel" gives "<user> is not wheel".
    QString existing;
    for (const QString& admin : administratorGroups()) {
        if (groups.contains(admin))
            return StringFormatter::format(QStringLiteral("%@ is %@"), {*user, admin});
        if (existing.isEmpty() && identity.groupExists(admin))
            existing = admin;
    }
    if (existing.isEmpty()) {
        Logger::systemLog(StringFormatter::format(
            QStringLiteral("Failed to get admin group: %@"), {QStringLiteral("no sudo, admin or wheel group")}));
        return std::nullopt;
    }
    return StringFormatter::format(QStringLiteral("%@ is not %@"), {*user, existing});
}

// Unlike userDescription, this logs nothing and does not care which administrator groups exist: an
// unknown user is simply not an administrator.
bool ZTUserDescription::isAdministrator(const IdentityQueries& identity)
{
    const std::optional<QString> user = identity.currentUserName();
    if (!user)
        return false;
    const QStringList groups = identity.groupNames(*user);
    for (const QString& admin : administratorGroups())
        if (groups.contains(admin))
            return true;
    return false;
}

} // namespace foundation
