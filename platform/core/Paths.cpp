/*
 * Works out where the user's files belong, from environment variables, the account's home and
 * GLib's user folders. The application folders are built on the XDG base folders, which in turn
 * fall back to places under home(). No answer is kept between calls, so a change in the
 * environment shows at the next one. Temporary files and folders go through privateTemporaryRoot()
 * first, and an error there is passed on to the caller.
 */
#include "platform/core/Paths.h"

#include "platform/core/Bundle.h"
#include "platform/core/FileManager.h"
#include "platform/core/Identity.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

#undef signals
#include <glib.h>

namespace platform {
namespace {

// Unset, empty and relative values all give an empty string, so callers need one isEmpty() test
// before their fallback. Cleaning turns "/a//b/../c/" into "/a/c".
QString absoluteEnv(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    // Relative XDG values are invalid and ignored.
    return value.startsWith(u'/') ? QDir::cleanPath(value) : QString();
}

// The fixed identifier at the end keeps the result from being empty; with an empty one,
// applicationSupport() would point at the shared data folder itself.
QString idOrMain(const QString& bundleId)
{
    if (!bundleId.isEmpty())
        return bundleId;
    const QString id = Bundle::main().bundleIdentifier();
    return id.isEmpty() ? QStringLiteral("app.virelle.Virelle") : id;
}

// A folder we own, mode 0700, not a link.
bool isPrivateFolder(const QString& path)
{
    // lstat() looks at a link itself, where stat() would report on the folder it leads to.
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // The mask picks the group and other bits: 0700 leaves 0 and passes, 0750 leaves 050 and
    // fails.
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

} // namespace

QString Paths::home()
{
    const QString env = absoluteEnv("HOME");
    return env.isEmpty() ? accountHome() : env;
}

QString Paths::accountHome()
{
    const QString h = Identity::home();
    return h.isEmpty() ? QStringLiteral("/home/") + Identity::userName() : h;
}

Result<QString> Paths::privateTemporaryRoot()
{
    const QString runtime = absoluteEnv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    QString base = absoluteEnv("TMPDIR");
    if (base.isEmpty())
        base = QStringLiteral("/tmp");
    // The user id in the name gives each user a folder of their own in a shared /tmp; user 1000
    // gets one ending in "-1000".
    const QString folder = base + QStringLiteral("/virelle-") + QString::number(::getuid());
    // An existing folder is the normal case after the first call, so EEXIST is no error here;
    // whether that folder will do is decided next.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return Result<QString>::failure(
            QStringLiteral("cannot create %1: %2").arg(folder, QString::fromLocal8Bit(strerror(errno))));
    // Someone else may have made it first in a shared folder: only ours, 0700 and real will do.
    if (!isPrivateFolder(folder))
        return Result<QString>::failure(QStringLiteral("%1 is not a private folder of this user").arg(folder));
    return folder;
}

Result<QString> Paths::makeTemporaryFile(const QString& extension)
{
    auto root = privateTemporaryRoot();
    if (!root)
        return root;
    QString suffix;
    if (!extension.isEmpty()) {
        QString safe = extension;
        // A slash would make the name point into a subfolder: "a/b" becomes "a_b".
        safe.replace(u'/', u'_');
        suffix = u'.' + safe;
    }
    QByteArray tmpl = QFile::encodeName(root.value() + QStringLiteral("/tmp.XXXXXXXXXX") + suffix);
    // mkstemps() needs the length of the suffix in bytes, not characters, to find the X's in front
    // of it: ".é" is two characters but three bytes in UTF-8. It writes the chosen name into tmpl.
    const int fd = ::mkstemps(tmpl.data(), int(QFile::encodeName(suffix).size()));
    if (fd < 0)
        return Result<QString>::failure(QStringLiteral("cannot create a temporary file in %1: %2")
                                            .arg(root.value(), QString::fromLocal8Bit(strerror(errno))));
    ::close(fd);
    // The caller gets the path only, of a file that exists and is closed. Nothing here deletes it
    // later.
    return QFile::decodeName(tmpl);
}

Result<QString> Paths::makeTemporaryDirectory(const QString& prefix)
{
    auto root = privateTemporaryRoot();
    if (!root)
        return root;
    QString safePrefix = prefix;
    safePrefix.replace(u'/', u'_');
    // These names have a meaning of their own in a path, or none at all, so the default prefix
    // takes their place.
    if (safePrefix.isEmpty() || safePrefix == QStringLiteral(".") || safePrefix == QStringLiteral(".."))
        safePrefix = QStringLiteral("tmp");
    // mkdtemp() wants the six X's at the very end, which is why the caller can choose a prefix but
    // no suffix.
    QByteArray tmpl = QFile::encodeName(root.value() + u'/' + safePrefix + QStringLiteral(".XXXXXX"));
    if (!::mkdtemp(tmpl.data()))
        return Result<QString>::failure(QStringLiteral("cannot create a temporary folder in %1: %2")
                                            .arg(root.value(), QString::fromLocal8Bit(strerror(errno))));
    return QFile::decodeName(tmpl);
}

QString Paths::configHome()
{
    const QString env = absoluteEnv("XDG_CONFIG_HOME");
    // The fallback follows home(), so setting $HOME moves this folder too as long as the XDG
    // variable is not set.
    return env.isEmpty() ? home() + QStringLiteral("/.config") : env;
}

QString Paths::dataHome()
{
    const QString env = absoluteEnv("XDG_DATA_HOME");
    return env.isEmpty() ? home() + QStringLiteral("/.local/share") : env;
}

QString Paths::cacheHome()
{
    const QString env = absoluteEnv("XDG_CACHE_HOME");
    return env.isEmpty() ? home() + QStringLiteral("/.cache") : env;
}

QString Paths::stateHome()
{
    const QString env = absoluteEnv("XDG_STATE_HOME");
    return env.isEmpty() ? home() + QStringLiteral("/.local/state") : env;
}

QString Paths::applicationSupport(const QString& bundleId)
{
    return dataHome() + u'/' + idOrMain(bundleId);
}

QString Paths::caches(const QString& bundleId)
{
    return cacheHome() + u'/' + idOrMain(bundleId);
}

QString Paths::logs(const QString& bundleId)
{
    return stateHome() + u'/' + idOrMain(bundleId) + QStringLiteral("/Logs");
}

QString Paths::applicationScripts(const QString& bundleId)
{
    return applicationSupport(bundleId) + QStringLiteral("/Application Scripts");
}

QString Paths::userDir(int directory, const char* fallback)
{
    // GLib reads user-dirs.dirs (its shell syntax, "$HOME" expanded) from the current
    // XDG_CONFIG_HOME and HOME once reloaded; the reload frees the strings handed out before, so
    // lookups here take turns and copy the answer at once.
    static std::mutex mutex;
    // Filled under the lock and used after it: the pointer from GLib may not outlive the next
    // reload, this copy does.
    QString value;
    {
        std::lock_guard lock(mutex);
        g_reload_user_special_dirs_cache();
        if (const char* dir = g_get_user_special_dir(GUserDirectory(directory)))
            value = QString::fromUtf8(dir);
    }
    const QString homeDir = home();
    // An unknown folder leaves value empty, which fails this test like a relative path and ends in
    // the fallback.
    if (value.startsWith(u'/')) {
        // Cleaned before the comparison, so that "/home/u/" is recognised as the home folder
        // "/home/u".
        value = QDir::cleanPath(value);
        // A folder set to home itself means "disabled": fall back as the XDG tools do.
        if (value != homeDir)
            return value;
    }
    return homeDir + u'/' + QLatin1String(fallback);
}

QString Paths::desktop()
{
    return userDir(G_USER_DIRECTORY_DESKTOP, "Desktop");
}
QString Paths::documents()
{
    return userDir(G_USER_DIRECTORY_DOCUMENTS, "Documents");
}
QString Paths::downloads()
{
    return userDir(G_USER_DIRECTORY_DOWNLOAD, "Downloads");
}
QString Paths::music()
{
    return userDir(G_USER_DIRECTORY_MUSIC, "Music");
}
QString Paths::pictures()
{
    return userDir(G_USER_DIRECTORY_PICTURES, "Pictures");
}
QString Paths::videos()
{
    return userDir(G_USER_DIRECTORY_VIDEOS, "Videos");
}

QString Paths::trash()
{
    return dataHome() + QStringLiteral("/Trash");
}

Result<QString> Paths::userApplications()
{
    // The name is fixed, not looked up with userDir() as the folders above are.
    const QString folder = home() + QStringLiteral("/Applications");
    Status made = FileManager::createDirectory(folder, true, 0755);
    if (!made)
        return Result<QString>::failure(made.error());
    return folder;
}

} // namespace platform
