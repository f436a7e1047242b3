#include "platform/core/Identity.h"

#include <cerrno>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

struct Account {
    bool found = false;
    QString name;
    QString gecos;
    QString home;
    gid_t gid = 0;
};

Account accountOf(uid_t uid)
{
    Account account;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
    struct passwd pwd {};
    struct passwd* result = nullptr;
    if (::getpwuid_r(uid, &pwd, buffer.data(), buffer.size(), &result) == 0 && result) {
        account.found = true;
        account.name = QString::fromLocal8Bit(pwd.pw_name);
        account.gecos = QString::fromLocal8Bit(pwd.pw_gecos ? pwd.pw_gecos : "").section(u',', 0, 0);
        account.home = QString::fromLocal8Bit(pwd.pw_dir ? pwd.pw_dir : "");
        account.gid = pwd.pw_gid;
    }
    return account;
}

} // namespace

QString Identity::userName()
{
    const Account account = accountOf(::getuid());
    if (account.found)
        return account.name;
    return qEnvironmentVariable("USER");
}

QString Identity::fullName()
{
    return accountOf(::getuid()).gecos;
}

unsigned Identity::userId()
{
    return unsigned(::getuid());
}

QString Identity::home()
{
    const Account account = accountOf(::getuid());
    return account.found ? account.home : qEnvironmentVariable("HOME");
}

QStringList Identity::administratorGroups()
{
    return {QStringLiteral("sudo"), QStringLiteral("admin"), QStringLiteral("wheel")};
}

QStringList Identity::groupNames(const QString& user)
{
    const QByteArray name = user.toLocal8Bit();
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
    struct passwd pwd {};
    struct passwd* result = nullptr;
    if (::getpwnam_r(name.constData(), &pwd, buffer.data(), buffer.size(), &result) != 0 || !result)
        return {};
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    if (::getgrouplist(name.constData(), pwd.pw_gid, groups.data(), &count) < 0) {
        groups.resize(std::size_t(count));
        if (::getgrouplist(name.constData(), pwd.pw_gid, groups.data(), &count) < 0)
            return {};
    }
    groups.resize(std::size_t(count));
    QStringList names;
    long grSize = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> grBuffer(grSize > 0 ? std::size_t(grSize) : 16384);
    for (gid_t gid : groups) {
        struct group grp {};
        struct group* grResult = nullptr;
        while (::getgrgid_r(gid, &grp, grBuffer.data(), grBuffer.size(), &grResult) == ERANGE)
            grBuffer.resize(grBuffer.size() * 2);
        if (grResult)
            names.append(QString::fromLocal8Bit(grp.gr_name));
    }
    return names;
}

bool Identity::isMemberOfAnyGroup(const QString& user, const QStringList& groupNamesWanted)
{
    const QStringList groups = groupNames(user);
    for (const QString& g : groupNamesWanted)
        if (groups.contains(g))
            return true;
    return false;
}

bool Identity::isAdministrator()
{
    const QString user = userName();
    return !user.isEmpty() && isMemberOfAnyGroup(user, administratorGroups());
}

} // namespace platform
