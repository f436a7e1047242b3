#include "controls/services/WorkspaceExtensions.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>

#include "foundation/system/PathString.h"
#include "platform/core/ProcessInfo.h"
#include "platform/desktop/Workspace.h"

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
    const QStringList c = lowerComponents(path);
    const auto n = c.size();
    return n >= 3 && c[n - 3] == QLatin1String("users") && c[n - 1] == QLatin1String(".trash");
}

bool WorkspaceExtensions::isUserDropBoxFolder(const QString& path)
{
    const QStringList c = lowerComponents(path);
    const auto n = c.size();
    return n >= 4 && c[n - 4] == QLatin1String("users") && c[n - 2] == QLatin1String("public")
        && c[n - 1] == QLatin1String("drop box");
}

ui::Image WorkspaceExtensions::iconForFile(const QString& path)
{
    QFileIconProvider provider;
    const bool modern = platform::ProcessInfo::shared().operatingSystemVersion().majorVersion >= 26;
    if (modern && (isUserTrashFolder(path) || isUserDropBoxFolder(path)))
        return imageOf(provider.icon(QFileIconProvider::Folder));
    return imageOf(provider.icon(QFileInfo(path)));
}
