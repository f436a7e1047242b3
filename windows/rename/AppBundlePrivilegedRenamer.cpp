/*
 * Moves a bundle with administrator rights through pkexec, after checks on the places where the
 * move would really happen. rename() resolves both paths, refuses by system folder, other
 * accounts' homes and package ownership, and then gives the same resolved paths to the runner, so
 * that what was checked is what is moved. The runner, the ownership check and the list of homes
 * are replaceable functions, and the result comes back through the main queue.
 */
#include "windows/rename/AppBundlePrivilegedRenamer.h"

#include "platform/core/Task.h"
#include "platform/core/dispatch/Dispatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

#include <pwd.h>
#include <unistd.h>

namespace windows {

Q_LOGGING_CATEGORY(lcRenamer, "virelle.rename")

namespace {

// Reports the exit status, or -1 when the program ended other than by exiting or did not launch.
// No one else owns the task, so it is released here, with deleteLater() because its handler is
// still running inside it.
void runTask(const QString& program, const QStringList& arguments, std::function<void(int)> done)
{
    auto* task = new platform::Task;
    task->setExecutable(program);
    task->setArguments(arguments);
    task->setTerminationHandler([done](platform::Task& finished) {
        const int status = finished.terminationReason() == platform::Task::TerminationReason::Exit
            ? finished.terminationStatus()
            : -1;
        finished.deleteLater();
        done(status);
    });
    if (!task->launch()) {
        task->deleteLater();
        done(-1);
    }
}

} // namespace

AppBundlePrivilegedRenamer::AppBundlePrivilegedRenamer() : AppBundlePrivilegedRenamer(runTask, isPackageOwnedByDpkg) {}

AppBundlePrivilegedRenamer::AppBundlePrivilegedRenamer(
    Runner runner, std::function<bool(const QString&)> isPackageOwned, std::function<QStringList()> otherHomes)
    : m_runner(std::move(runner)),
      m_isPackageOwned(isPackageOwned ? std::move(isPackageOwned) : isPackageOwnedByDpkg),
      m_otherHomes(otherHomes ? std::move(otherHomes) : otherAccountsHomes)
{
}

bool AppBundlePrivilegedRenamer::isRefusedPath(const QString& path)
{
    return isRefusedPath(path, otherAccountsHomes());
}

// Homes are compared by real place, since a linked home would not match as text. The user's own
// home comes from both Qt and the account database, as $HOME may name another folder. getpwent()
// walks one process-wide position, so two threads must not run this at once.
QStringList AppBundlePrivilegedRenamer::otherAccountsHomes()
{
    auto real = [](const QString& folder) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
    };
    QStringList own{real(QDir::homePath())};
    if (const passwd* me = ::getpwuid(::getuid()); me && me->pw_dir)
        own << real(QFile::decodeName(me->pw_dir));
    QStringList homes;
    ::setpwent();
    while (const passwd* account = ::getpwent()) {
        if (!account->pw_dir || account->pw_uid == ::getuid())
            continue;
        const QString home = real(QFile::decodeName(account->pw_dir));
        // A home above this user's own (or the root folder, as system accounts have) would
        // refuse the user's own folders.
        const bool aboveOwn = std::any_of(own.begin(), own.end(),
            [&home](const QString& mine) { return mine == home || mine.startsWith(home + u'/'); });
        if (home.startsWith(u'/') && home != QLatin1String("/") && !aboveOwn && !homes.contains(home))
            homes << home;
    }
    ::endpwent();
    return homes;
}

// Judges the path's text without following links, which is why rename() passes it resolved places.
bool AppBundlePrivilegedRenamer::isRefusedPath(const QString& path, const QStringList& otherHomes)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!QFileInfo(clean).isAbsolute() || clean == QLatin1String("/"))
        return true;
    // The system's own folders, and everything in them.
    static const QStringList system = {QStringLiteral("etc"), QStringLiteral("boot"), QStringLiteral("var"),
        QStringLiteral("proc"), QStringLiteral("sys"), QStringLiteral("dev"), QStringLiteral("run"),
        QStringLiteral("usr"), QStringLiteral("bin"), QStringLiteral("sbin"), QStringLiteral("root"),
        QStringLiteral("opt"), QStringLiteral("srv")};
    // The first folder decides: /usr/share/x gives "usr". The "lib" prefix covers /lib, /lib64 and
    // the like.
    const QString top = clean.section(u'/', 1, 1);
    if (system.contains(top) || top.startsWith(QLatin1String("lib")))
        return true;
    // Nor in another account's home, the home itself included.
    return std::any_of(otherHomes.begin(), otherHomes.end(), [&clean](const QString& home) {
        const QString h = QDir::cleanPath(home);
        // The added slash keeps /home/ab from matching the home /home/a.
        return h != QLatin1String("/") && (clean == h || clean.startsWith(h + u'/'));
    });
}

// If /home/me/apps links to /usr/share, "/home/me/apps/V 4.app" becomes "/usr/share/V 4.app",
// which is then refused. The item itself is not resolved: the destination need not exist yet, and
// mv renames a link, not what it points to.
std::optional<QString> AppBundlePrivilegedRenamer::resolvedPlace(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isAbsolute())
        return std::nullopt;
    const QFileInfo item(QDir::cleanPath(path));
    const QString name = item.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    // The folder is where the move happens: its real place decides, not the text of the path
    // (/bin is /usr/bin on this system, and any folder may be a link into /usr).
    const QString folder = QFileInfo(item.path()).canonicalFilePath();
    if (folder.isEmpty())
        return std::nullopt;
    return folder == QLatin1String("/") ? u'/' + name : folder + u'/' + name;
}

// Without dpkg-query nothing counts as package-owned. Otherwise this blocks the calling thread for
// up to five seconds; a query that does not start or finish in time counts as owned, and exit
// status 0 means a package lists the path.
bool AppBundlePrivilegedRenamer::isPackageOwnedByDpkg(const QString& path)
{
    const QString dpkgQuery = QStandardPaths::findExecutable(QStringLiteral("dpkg-query"));
    if (dpkgQuery.isEmpty())
        return false;
    QProcess query;
    query.start(dpkgQuery, {QStringLiteral("-S"), QStringLiteral("--"), path});
    if (!query.waitForFinished(5000))
        return true; // unknown: do not touch it
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0;
}

void AppBundlePrivilegedRenamer::rename(const QUrl& from, const QUrl& to, std::function<void(bool)> completion)
{
    auto finish = [completion](bool performed) {
        platform::dispatch::main().async([completion, performed] { completion(performed); });
    };
    // Checked and moved by their real places, so a link cannot lead the check elsewhere.
    const auto source = resolvedPlace(from.toLocalFile());
    const auto destination = resolvedPlace(to.toLocalFile());
    const QStringList homes = m_otherHomes();
    // The order matters: the places are tested before they are dereferenced, and the package query
    // comes last because it starts a process and may block.
    if (!source || !destination || isRefusedPath(*source, homes) || isRefusedPath(*destination, homes)
        || m_isPackageOwned(*source)) {
        qCWarning(lcRenamer) << "refused to rename" << from.toLocalFile() << "as administrator";
        finish(false);
        return;
    }
    // -n leaves an existing destination alone, and -T keeps mv from moving the bundle into a
    // folder of that name. A dismissed password dialog ends pkexec with a nonzero status and so
    // reports false.
    m_runner(QStringLiteral("pkexec"),
        {QStringLiteral("/bin/mv"), QStringLiteral("-n"), QStringLiteral("-T"), QStringLiteral("--"), *source,
            *destination},
        [finish](int status) { finish(status == 0); });
}

} // namespace windows
