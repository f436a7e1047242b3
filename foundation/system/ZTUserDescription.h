#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace foundation {

class IdentityQueries;

// Whether the current user is an administrator: a member of "sudo", "admin" or "wheel".
class ZTUserDescription {
public:
    ZTUserDescription() = delete;

    static QStringList administratorGroups(); // "sudo", "admin", "wheel"

    // "<user> is <group>" (the first administrator group the user is in) or "<user> is not
    // <group>" (the first administrator group that exists). None, with a line in the system log,
    // when the user or every administrator group is unknown.
    static std::optional<QString> userDescription();
    static std::optional<QString> userDescription(const IdentityQueries& identity);

    static bool isAdministrator(const IdentityQueries& identity);
};

} // namespace foundation
