#include "diskusage/handoff/CopyApplicationsTask.h"

#include "foundation/archives/ZipArchive.h"
#include "foundation/logging/Logger.h"
#include "platform/core/Bundle.h"
#include "platform/core/Paths.h"
#include "platform/core/dispatch/Queue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>
#include <sys/stat.h>

using namespace foundation;

namespace diskusage {

namespace {

bool hasIdentifier(const QString& appPath)
{
    const platform::Bundle bundle = platform::Bundle::withPath(appPath);
    return bundle.isValid() && !bundle.bundleIdentifier().isEmpty();
}

bool existsNoFollow(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool isRealFolder(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

CopyApplicationsTask::Folders CopyApplicationsTask::standardFolders()
{
    Folders f;
    const platform::Bundle main = platform::Bundle::main();
    if (main.isValid())
        f.source = main.resourcePath() + QStringLiteral("/Applications");
    f.destination = createDestinationPath().value_or(QString());
    return f;
}

CopyApplicationsTask::CopyApplicationsTask(Folders folders) : m_folders(std::move(folders)) {}

std::optional<QString> CopyApplicationsTask::createDestinationPath()
{
    const QString support = platform::Paths::applicationSupport();
    if (support.isEmpty())
        return std::nullopt;
    return support + QStringLiteral("/Applications");
}

void CopyApplicationsTask::copyApplications(platform::dispatch::Queue& background) const
{
    const CopyApplicationsTask copy = *this;
    background.async([copy] { copy.copyApplicationsNow(); });
}

QStringList CopyApplicationsTask::copyApplicationsNow() const
{
    QStringList unpacked;
    if (m_folders.source.isEmpty() || !isRealFolder(m_folders.source) || m_folders.destination.isEmpty())
        return unpacked;
    const QDir source(m_folders.source);
    for (const QString& entry : source.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (!entry.endsWith(QLatin1String(".zip")) || entry.size() <= 4)
            continue;
        const QString appName = entry.chopped(4);
        const QString target = m_folders.destination + u'/' + appName + QStringLiteral(".app");
        if (existsNoFollow(target) && hasIdentifier(target))
            continue;
        const platform::Status status = unpack(source.filePath(entry), m_folders.destination, appName);
        if (status)
            unpacked << appName;
        else
            Logger::shared().warning(
                QStringLiteral("DiskUsage"), QStringLiteral("%1 not unpacked: %2").arg(entry, status.error()));
    }
    return unpacked;
}

platform::Status CopyApplicationsTask::unpack(
    const QString& archive, const QString& destination, const QString& appName)
{
    if (appName.isEmpty() || appName.contains(u'/') || appName.startsWith(u'.'))
        return platform::Status::failure(QStringLiteral("unusable application name"));
    if (!QDir().mkpath(destination))
        return platform::Status::failure(QStringLiteral("cannot create ") + destination);
    const QString work = destination + QStringLiteral("/.") + appName + QStringLiteral(".unpack-")
        + QUuid::createUuid().toString(QUuid::Id128);
    struct Cleanup {
        QString path;
        ~Cleanup() { QDir(path).removeRecursively(); }
    } cleanup{work};

    const QString staging = work + QStringLiteral("/content");
    const platform::Status unzipped = ZipArchive::unpack(archive, staging);
    if (!unzipped)
        return unzipped;
    const QString bundleName = appName + QStringLiteral(".app");
    const QStringList top
        = QDir(staging).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (top != QStringList{bundleName} || !isRealFolder(staging + u'/' + bundleName))
        return platform::Status::failure(QStringLiteral("the archive must hold a single top-level ") + bundleName);

    const QString target = destination + u'/' + bundleName;
    if (existsNoFollow(target)) {
        // A broken earlier copy (no identifier): moved aside and removed with the work folder.
        if (std::rename(
                QFile::encodeName(target).constData(), QFile::encodeName(work + QStringLiteral("/old")).constData())
            != 0)
            return platform::Status::failure(QStringLiteral("cannot replace ") + target);
    }
    if (std::rename(QFile::encodeName(staging + u'/' + bundleName).constData(), QFile::encodeName(target).constData())
        != 0)
        return platform::Status::failure(QStringLiteral("cannot move the application into place"));
    return platform::Status::success();
}

std::optional<QString> CopyApplicationsTask::findAppPathForBundleIDs(const QStringList& ids, QString* selectedId) const
{
    if (ids.isEmpty() || m_folders.destination.isEmpty() || !isRealFolder(m_folders.destination))
        return std::nullopt;
    const QDir folder(m_folders.destination);
    for (const QString& entry : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (!entry.endsWith(QLatin1String(".app")))
            continue;
        const QString path = folder.filePath(entry);
        if (!isRealFolder(path))
            continue;
        const platform::Bundle bundle = platform::Bundle::withPath(path);
        if (!bundle.isValid() || bundle.bundleIdentifier().isEmpty())
            continue;
        if (ids.contains(bundle.bundleIdentifier())) {
            if (selectedId)
                *selectedId = bundle.bundleIdentifier();
            return path;
        }
    }
    return std::nullopt;
}

} // namespace diskusage
