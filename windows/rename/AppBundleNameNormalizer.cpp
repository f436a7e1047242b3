/*
 * Decides whether the bundle's file name lags its display name by one or two version numbers, and
 * carries out the rename. A name is split into base and number, the two names are compared, and a
 * match becomes a target URL in the same folder. From there two routes part on write access:
 * relaunchIfRenamed() moves and starts the bundle itself, while offerTargetURL() hands the target
 * out so that rename() and then relaunch() can follow with administrator rights. With autorename
 * off, neither route yields a target.
 */
#include "windows/rename/AppBundleNameNormalizer.h"

#include "windows/rename/AppBundlePrivilegedRenaming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace windows {

namespace {

bool writable(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

} // namespace

AppBundleNameNormalizer::AppBundleNameNormalizer(
    platform::Bundle bundle, bool enableAutorename, std::shared_ptr<AppBundlePrivilegedRenaming> privilegedRenamer)
    : m_bundle(std::move(bundle)),
      m_enableAutorename(enableAutorename),
      m_privilegedRenamer(std::move(privilegedRenamer))
{
}

// Splits at the last space, so "Virelle Pro 5" gives base "Virelle Pro" and number 5. A name
// without a space, or with nothing after the last one, has no version.
std::optional<AppBundleNameNormalizer::VersionedName> AppBundleNameNormalizer::parseVersionedName(const QString& name)
{
    const qsizetype space = name.lastIndexOf(QLatin1Char(' '));
    if (space < 0 || space + 1 >= name.size())
        return std::nullopt;
    const QString digits = name.mid(space + 1);
    // The digits are checked one by one because toLongLong() would also take a sign: "Virelle -4"
    // must not parse as -4.
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    // A number too large for 64 bits leaves ok false, and the name then counts as unversioned.
    const qint64 number = digits.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return VersionedName{name.left(space), number};
}

std::optional<QString> AppBundleNameNormalizer::preferredFileName(
    const QString& currentFileName, const QString& displayName)
{
    const auto display = parseVersionedName(displayName);
    if (!display)
        return std::nullopt;
    const QFileInfo file(currentFileName);
    const QString suffix = file.suffix();
    const QString stem
        = suffix.isEmpty() ? currentFileName : currentFileName.left(currentFileName.size() - suffix.size() - 1);
    const auto current = parseVersionedName(stem);
    if (!current || current->base != display->base)
        return std::nullopt;
    // With display name "Virelle 5", the files "Virelle 4.app" and "Virelle 3.app" both give
    // "Virelle 5.app"; "Virelle 2.app" and "Virelle 5.app" give none.
    if (current->number != display->number - 1 && current->number != display->number - 2)
        return std::nullopt;
    return suffix.isEmpty() ? displayName : displayName + QLatin1Char('.') + suffix;
}

std::optional<QUrl> AppBundleNameNormalizer::renameTargetURL(const QUrl& bundleURL, const QString& displayName)
{
    const QString path = QDir::cleanPath(bundleURL.toLocalFile());
    // macOS may run a quarantined app from a read-only copy under such a folder, where a rename
    // would not reach the user's own file.
    if (path.contains(QLatin1String("/AppTranslocation/")))
        return std::nullopt;
    const auto preferred = preferredFileName(QFileInfo(path).fileName(), displayName);
    if (!preferred)
        return std::nullopt;
    return QUrl::fromLocalFile(QFileInfo(path).path() + QLatin1Char('/') + *preferred);
}

QString AppBundleNameNormalizer::preferredFileNameFor(const QUrl& bundleURL, bool enableAutorename)
{
    const QString current = QFileInfo(bundleURL.toLocalFile()).fileName();
    if (!enableAutorename)
        return current;
    const QVariant display = platform::Bundle::main().infoValue(QStringLiteral("CFBundleDisplayName"));
    if (display.typeId() != QMetaType::QString)
        return current;
    return preferredFileName(current, display.toString()).value_or(current);
}

QUrl AppBundleNameNormalizer::bundleURL() const
{
    return QUrl::fromLocalFile(m_bundle.bundlePath());
}

std::optional<QString> AppBundleNameNormalizer::localizedDisplayName() const
{
    const QVariant value = m_bundle.objectForInfoDictionaryKey(QStringLiteral("CFBundleDisplayName"));
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<QUrl> AppBundleNameNormalizer::renameTargetURL() const
{
    const QVariant display = m_bundle.infoValue(QStringLiteral("CFBundleDisplayName"));
    if (display.typeId() != QMetaType::QString)
        return std::nullopt;
    const auto target = renameTargetURL(bundleURL(), display.toString());
    if (!target)
        return std::nullopt;
    // Nothing is overwritten, and no other name is tried.
    const QFileInfo existing(target->toLocalFile());
    // exists() follows links and is false for a dangling one, so isSymLink() is asked as well.
    if (existing.exists() || existing.isSymLink())
        return std::nullopt;
    return target;
}

// The folder counts because a rename changes its entries, and the bundle itself must be writable
// too. This answer splits the two routes: for one state of the disk, either relaunchIfRenamed()
// may act or offerTargetURL() may answer, not both.
bool AppBundleNameNormalizer::canRenameWithoutPrivileges() const
{
    const QString path = m_bundle.bundlePath();
    const auto check = m_writable ? m_writable : writable;
    return check(path) && check(QFileInfo(path).path());
}

std::optional<QUrl> AppBundleNameNormalizer::offerTargetURL() const
{
    if (!m_enableAutorename)
        return std::nullopt;
    const auto target = renameTargetURL();
    if (!target || canRenameWithoutPrivileges())
        return std::nullopt;
    return target;
}

bool AppBundleNameNormalizer::relaunchIfRenamed()
{
    if (!m_enableAutorename)
        return false;
    const auto target = renameTargetURL();
    if (!target || !canRenameWithoutPrivileges())
        return false;
    const QString from = m_bundle.bundlePath();
    const QString to = target->toLocalFile();
    // rename(2) within one folder; it never replaces: the target was checked absent just now,
    // and a link planted since then would be replaced only as a name, never followed.
    if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
            RENAME_NOREPLACE)
        != 0)
        return false;
    // True means the new copy was started; this process is not ended here. If the start fails, the
    // move is undone so that the running copy has its old path back.
    if (relaunch(*target))
        return true;
    ::renameat2(
        AT_FDCWD, QFile::encodeName(to).constData(), AT_FDCWD, QFile::encodeName(from).constData(), RENAME_NOREPLACE);
    return false;
}

// Counting from 1 leaves out the program path. An argument starting with "-psn_" is the process
// serial number macOS gave to this launch, of no use to the next: {"app", "-psn_0_1", "--x"} gives
// {"--x"}.
QStringList AppBundleNameNormalizer::relaunchArguments(const QStringList& processArguments)
{
    QStringList kept;
    for (qsizetype i = 1; i < processArguments.size(); ++i) {
        if (!processArguments.at(i).startsWith(QLatin1String("-psn_")))
            kept << processArguments.at(i);
    }
    return kept;
}

bool AppBundleNameNormalizer::relaunch(const QUrl& bundle)
{
    const QStringList arguments
        = relaunchArguments(QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList());
    const QString path = bundle.toLocalFile();
    if (m_launcher)
        return m_launcher(path, arguments);
    const QString program = platform::Bundle::withPath(path).executablePath();
    if (program.isEmpty() || !QFileInfo(program).isExecutable())
        return false;
    return QProcess::startDetached(program, arguments);
}

void AppBundleNameNormalizer::rename(const QUrl& target, std::function<void(bool)> completion)
{
    if (!m_privilegedRenamer) {
        completion(false);
        return;
    }
    const QUrl from = bundleURL();
    // The reported success is not enough, as "mv -n" can exit with 0 without moving anything: the
    // new name must exist and the old one be gone, even as a dangling link. The lambda holds
    // copies and not this object, so it may outlive the normalizer.
    m_privilegedRenamer->rename(from, target, [completion, from, target](bool performed) {
        const QFileInfo moved(target.toLocalFile());
        const QFileInfo old(from.toLocalFile());
        completion(performed && moved.exists() && !old.exists() && !old.isSymLink());
    });
}

} // namespace windows
