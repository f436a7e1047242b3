/*
 * Answers who the process runs as and whether a group exists, through the reentrant lookups of the
 * password and group databases. The list of a user's groups is left to platform::Identity.
 */
#include "foundation/system/SystemIdentityQueries.h"

#include "platform/core/Identity.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace foundation {

std::optional<QString> SystemIdentityQueries::currentUserName() const
{
    struct passwd pw {};
    struct passwd* result = nullptr;
    std::vector<char> buffer(16384);
    // A user id without an entry gives return code 0 and a null result, so both are tested. The
    // name points into the local buffer and has to be copied out before returning.
    if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &result) != 0 || !result)
        return std::nullopt;
    return QString::fromLocal8Bit(result->pw_name);
}

QStringList SystemIdentityQueries::groupNames(const QString& user) const
{
    return platform::Identity::groupNames(user);
}

bool SystemIdentityQueries::groupExists(const QString& group) const
{
    struct group gr {};
    struct group* result = nullptr;
    std::vector<char> buffer(65536);
    const QByteArray name = group.toLocal8Bit();
    return getgrnam_r(name.constData(), &gr, buffer.data(), buffer.size(), &result) == 0 && result;
}

} // namespace foundation
