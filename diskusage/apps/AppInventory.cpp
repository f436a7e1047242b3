/*
 * Collects installed applications from four sources and joins them into one list: packages,
 * Flatpaks, snaps, then AppImages. Packages come from a dpkg snapshot matched with desktop
 * entries, while the other three are found by listing folders. Nothing is cached, so each call
 * reads the system again. The size calculator is held by reference and must outlive the inventory.
 */
#include "diskusage/apps/AppInventory.h"

#include "diskusage/apps/DpkgDatabase.h"
#include "diskusage/walk/SizeCalculation.h"
#include "foundation/logging/Logger.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>

using namespace foundation;

namespace diskusage {

namespace {

std::uint64_t allocatedSizeOfFile(const QString& path, bool regularOnly = true)
{
    struct statx st;
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_BLOCKS, &st)
        != 0)
        return 0;
    if (regularOnly && !S_ISREG(st.stx_mode))
        return 0;
    // statx counts blocks in units of 512 bytes whatever the file system's block size, so a
    // one-byte file holding 8 blocks counts as 4096. This is space on disk, not file length.
    return std::uint64_t(st.stx_blocks) * 512;
}

bool isRegularFile(const QString& path)
{
    struct statx st;
    return ::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW, STATX_TYPE, &st) == 0
        && S_ISREG(st.stx_mode);
}

// "type: base" and the like in a mounted snap's meta/snap.yaml; empty when unreadable.
QString snapType(const QString& mounts, const QString& name)
{
    QFile file(mounts + u'/' + name + QStringLiteral("/current/meta/snap.yaml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Only an unindented key matches, so a nested "type:" further down is passed over.
        if (line.startsWith("type:"))
            return QString::fromUtf8(line.mid(5)).trimmed();
    }
    // A readable file without the key describes an ordinary application. This must stay distinct
    // from the empty result, which makes the caller judge by name.
    return QStringLiteral("app");
}

} // namespace

InventoryRoots InventoryRoots::standard(const QString& home)
{
    InventoryRoots roots;
    // Flatpak installs either system-wide or per user, so both places are listed; an application
    // present in both appears twice.
    roots.flatpakInstallations = {QStringLiteral("/var/lib/flatpak"), home + QStringLiteral("/.local/share/flatpak")};
    roots.appImageFolders = {home + QStringLiteral("/Applications"), home + QStringLiteral("/.local/bin")};
    return roots;
}

AppInventory::AppInventory(InventoryRoots roots, const SizeCalculation& sizes)
    : m_roots(std::move(roots)), m_sizes(sizes)
{
}

QList<InstalledApp> AppInventory::applications() const
{
    return packages() + flatpaks() + snaps() + appImages();
}

QList<InstalledApp> AppInventory::packages() const
{
    QList<InstalledApp> apps;
    const DpkgDatabase dpkg(m_roots.dpkgAdminDir, m_roots.aptExtendedStates);
    // The closing slash keeps a sibling folder that merely begins with the same name from
    // matching.
    const QString entriesPrefix = QDir::cleanPath(m_roots.desktopEntries) + u'/';
    const DpkgDatabase::Snapshot snapshot = dpkg.snapshot(entriesPrefix + QStringLiteral("*.desktop"));
    if (snapshot.damaged > 0) {
        Logger::shared().warning(QStringLiteral("DiskUsage"),
            QStringLiteral("%1 package lines dpkg-query gave were not understood and were skipped")
                .arg(snapshot.damaged));
    }
    for (const auto& package : snapshot.packages) {
        // If apt-mark gave no answer, the set of automatic installs is empty and dependencies pass
        // this test.
        if (!package.installed || package.essential || DpkgDatabase::isSystemPriority(package.priority)
            || DpkgDatabase::isAutoInstalled(snapshot.autoInstalled, package.name))
            continue;
        QString entry;
        QStringList owned = snapshot.owned.value(package.name);
        // Sorting makes the chosen entry independent of the order dpkg reports: with a.desktop and
        // b.desktop, a.desktop stands for the package.
        owned.sort();
        // The pattern's "*" matches "/" too: only entries right in the folder count.
        for (const QString& f : owned) {
            if (f.startsWith(entriesPrefix) && f.endsWith(QLatin1String(".desktop"))
                && !f.mid(entriesPrefix.size()).contains(u'/')) {
                entry = f;
                break;
            }
        }
        // Without a desktop entry a package is taken for a library or command-line tool, not an
        // application. A failed owner search leaves every package without one.
        if (entry.isEmpty())
            continue;
        // A missing size becomes 0 and is measured. So is 1 KiB, as 1024 is within the limit of
        // 2000, while 2 KiB gives 2048 and is believed. Measuring starts another dpkg-query for
        // that package, which is why it is the fallback.
        std::uint64_t size = package.installedSizeKiB.value_or(0) * 1024;
        if (size <= kPlausibleBytes) {
            size = 0;
            for (const QString& f : dpkg.installedFiles(package.name))
                size += allocatedSizeOfFile(f);
        }
        apps.append(InstalledApp{InstalledApp::Source::Package, package.name, entry, size});
    }
    return apps;
}

QList<InstalledApp> AppInventory::flatpaks() const
{
    QList<InstalledApp> apps;
    for (const QString& installation : m_roots.flatpakInstallations) {
        const QDir folder(installation + QStringLiteral("/app"));
        for (const QString& id : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
            const QString path = folder.filePath(id);
            apps.append(InstalledApp{InstalledApp::Source::Flatpak, id, path, m_sizes.fastSizeOfFolderAtPath(path)});
        }
    }
    return apps;
}

QList<InstalledApp> AppInventory::snaps() const
{
    // This pattern is anchored at both ends: "core22" matches, "core-tools" does not.
    static const QRegularExpression systemName(QStringLiteral("^(core[0-9]*|snapd|bare)$"));
    static const QStringList systemTypes{QStringLiteral("base"), QStringLiteral("os"), QStringLiteral("core"),
        QStringLiteral("snapd"), QStringLiteral("gadget"), QStringLiteral("kernel")};
    QList<InstalledApp> apps;
    const QDir folder(m_roots.snaps);
    for (const QString& file :
        folder.entryList({QStringLiteral("*.snap")}, QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        // Snap files are named by name and revision, so "editor_42.snap" gives "editor". Without
        // an underscore the section is the whole file name, which the next test rejects.
        const QString name = file.section(u'_', 0, 0);
        if (name.isEmpty() || name == file)
            continue;
        const QString type = snapType(m_roots.snapMounts, name);
        // The declared type decides when it can be read; the name is consulted only when the type
        // is empty.
        if (systemTypes.contains(type) || (type.isEmpty() && systemName.match(name).hasMatch()))
            continue;
        const QString path = folder.filePath(file);
        apps.append(InstalledApp{InstalledApp::Source::Snap, name, path, allocatedSizeOfFile(path)});
    }
    return apps;
}

QList<InstalledApp> AppInventory::appImages() const
{
    QList<InstalledApp> apps;
    for (const QString& folderPath : m_roots.appImageFolders) {
        const QDir folder(folderPath);
        for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name)) {
            if (!file.endsWith(QLatin1String(".AppImage"), Qt::CaseInsensitive))
                continue;
            const QString path = folder.filePath(file);
            // The file may have vanished or changed since the folder was listed, so its kind is
            // checked again without following links.
            if (!isRegularFile(path))
                continue;
            apps.append(InstalledApp{InstalledApp::Source::AppImage, file, path, allocatedSizeOfFile(path)});
        }
    }
    return apps;
}

} // namespace diskusage
