/*
 * Launches applications by bundle identifier and chooses icons for paths. iconForFile() consults
 * the two folder tests and gives a match the generic folder icon, while other paths get the
 * provider's own. The trash test compares locations and also resolves links; the drop box test
 * looks only at the names in the path.
 */
#include "controls/services/WorkspaceExtensions.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>

#include "foundation/system/PathString.h"
#include "platform/core/Paths.h"
#include "platform/core/ProcessInfo.h"
#include "platform/desktop/Workspace.h"

using namespace foundation;

namespace controls {

namespace {

QStringList lowerComponents(const QString& path)
{
    QStringList parts = PathString::pathComponents(path);
    for (QString& p : parts)
        p = p.toLower();
    return parts;
}

ui::Image imageOf(const QIcon& icon)
{
    // A 64-pixel icon at scale 2 measures 32 points.
    return ui::Image::fromQImage(icon.pixmap(64, 64).toImage(), 2.0);
}

} // namespace

bool WorkspaceExtensions::openAppWithBundleId(const QString& bundleIdentifier)
{
    auto& workspace = platform::Workspace::shared();
    if (workspace.urlForApplicationWithBundleIdentifier(bundleIdentifier).isEmpty())
        return false;
    return workspace.launchApplication(bundleIdentifier);
}

bool WorkspaceExtensions::isUserTrashFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    // The home trash of the freedesktop rules, and its "files" folder that holds what was trashed.
    const QString trash = QDir::cleanPath(platform::Paths::trash());
    const QString files = trash + QStringLiteral("/files");
    // Made absolute and cleaned, so relative paths, ".." and trailing slashes don't defeat the
    // comparison.
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (cleaned == trash || cleaned == files)
        return true;
    // The same folders reached through a link (a linked home, say).
    const QString real = QFileInfo(cleaned).canonicalFilePath();
    // canonicalFilePath() is empty for a path that doesn't exist; without the first check, a
    // missing path would equal a missing trash folder.
    return !real.isEmpty()
        && (real == QFileInfo(trash).canonicalFilePath() || real == QFileInfo(files).canonicalFilePath());
}

bool WorkspaceExtensions::isUserDropBoxFolder(const QString& path)
{
    const QStringList c = lowerComponents(path);
    const auto n = c.size();
    // Only the last four components count, so the folder may lie under a longer prefix. The user
    // name at n - 3 is left unchecked.
    return n >= 4 && c[n - 4] == QLatin1String("users") && c[n - 2] == QLatin1String("public")
        && c[n - 1] == QLatin1String("drop box");
}

ui::Image WorkspaceExtensions::iconForFile(const QString& path)
{
    QFileIconProvider provider;
    const bool modern = platform::ProcessInfo::shared().operatingSystemVersion().majorVersion >= 26;
    // The version is tested first, which spares older levels the folder tests.
    if (modern && (isUserTrashFolder(path) || isUserDropBoxFolder(path)))
        return imageOf(provider.icon(QFileIconProvider::Folder));
    return imageOf(provider.icon(QFileInfo(path)));
}

} // namespace controls
