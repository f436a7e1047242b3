#include "diskusage/handoff/WorkspaceSiblingDesktop.h"

#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/SmallFile.h"
#include "platform/desktop/Workspace.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace diskusage {

WorkspaceSiblingDesktop::WorkspaceSiblingDesktop(platform::Workspace& workspace) : m_workspace(workspace) {}

std::optional<QString> WorkspaceSiblingDesktop::firstRunning(const QStringList& ids) const
{
    if (ids.isEmpty())
        return std::nullopt;
    // One read of the process table answers for every id: a read per id cost a whole scan each.
    QSet<QString> running;
    for (const platform::RunningApplication& a : m_workspace.runningApplications())
        running.insert(a.bundleIdentifier);
    for (const QString& id : ids) {
        if (running.contains(id))
            return id;
    }
    return std::nullopt;
}

bool WorkspaceSiblingDesktop::activate(const QString& id)
{
    // Single-instance desktop applications bring their window forward when started again.
    return m_workspace.launchApplication(id);
}

QString WorkspaceSiblingDesktop::installedPath(const QString& id) const
{
    const QUrl url = m_workspace.urlForApplicationWithBundleIdentifier(id);
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

QStringList WorkspaceSiblingDesktop::categoriesOfEntry(const QString& path)
{
    // A FIFO or a huge file in an applications folder must not hold the caller.
    const std::optional<QByteArray> bytes = platform::SmallFile::read(path);
    if (!bytes)
        return {};
    bool inMainGroup = false;
    for (const QByteArray& raw : bytes->split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (inMainGroup && line.startsWith("Categories="))
            return QString::fromUtf8(line.mid(11)).split(u';', Qt::SkipEmptyParts);
    }
    return {};
}

QStringList WorkspaceSiblingDesktop::idsInCategories(const QStringList& categories) const
{
    QStringList ids;
    if (categories.isEmpty())
        return ids;
    platform::XdgDesktopEntryRegistry registry;
    for (const platform::DesktopEntry& entry : registry.allEntries()) {
        if (entry.noDisplay)
            continue;
        const QStringList own = categoriesOfEntry(entry.path);
        bool all = true;
        for (const QString& c : categories)
            all = all && own.contains(c);
        if (all)
            ids << entry.id;
    }
    ids.sort();
    return ids;
}

QString WorkspaceSiblingDesktop::displayName(const QString& id) const
{
    platform::XdgDesktopEntryRegistry registry;
    if (auto entry = registry.entryForId(id))
        return entry->name;
    return {};
}

bool WorkspaceSiblingDesktop::launch(const QString& idOrPath)
{
    return m_workspace.launchApplication(idOrPath);
}

bool WorkspaceSiblingDesktop::openUrl(const QUrl& url)
{
    return m_workspace.openURL(url);
}

QString WorkspaceSiblingDesktop::folderHandler() const
{
    return m_workspace.defaultApplicationForContentType(QStringLiteral("inode/directory"));
}

bool WorkspaceSiblingDesktop::openFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    return m_workspace.openFile(folder);
}

} // namespace diskusage
