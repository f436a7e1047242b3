#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The user running this process.
class Identity {
public:
    static QString userName(); // password database, else $USER
    static QString fullName(); // GECOS name, may be empty
    static unsigned userId();
    static QString home(); // password database home
    // Member (primary or supplementary) of one of the administrator groups.
    static bool isAdministrator();
    static bool isMemberOfAnyGroup(const QString& user, const QStringList& groupNames);
    static QStringList groupNames(const QString& user);
    static QStringList administratorGroups(); // "sudo", "admin", "wheel"
};

} // namespace platform
