/*
 * Ties a path to the device and inode found behind it, stores the three as compact JSON, and later
 * accepts the path only if a new stat gives the same pair.
 */
#include "diskusage/access/FolderBookmark.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

namespace diskusage {

namespace {
bool identity(const QString& path, std::uint64_t& device, std::uint64_t& inode)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    device = std::uint64_t(st.st_dev);
    inode = std::uint64_t(st.st_ino);
    return true;
}
} // namespace

std::optional<FolderBookmark> FolderBookmark::create(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    FolderBookmark b;
    b.canonicalPath = QFileInfo(path).canonicalFilePath();
    // The canonical path is empty when the target does not exist.
    if (b.canonicalPath.isEmpty() || !identity(b.canonicalPath, b.device, b.inode))
        return std::nullopt;
    return b;
}

QByteArray FolderBookmark::encode() const
{
    // The numbers are written as strings because a JSON number read as a double is exact only up
    // to 2^53: 9007199254740993 would come back as 9007199254740992.
    return QJsonDocument(
        QJsonObject{{QStringLiteral("path"), canonicalPath}, {QStringLiteral("device"), QString::number(device)},
            {QStringLiteral("inode"), QString::number(inode)}})
        .toJson(QJsonDocument::Compact);
}

std::optional<FolderBookmark> FolderBookmark::decode(const QByteArray& data)
{
    const QJsonObject o = QJsonDocument::fromJson(data).object();
    FolderBookmark b;
    b.canonicalPath = o.value(QStringLiteral("path")).toString();
    bool okDevice = false, okInode = false;
    b.device = o.value(QStringLiteral("device")).toString().toULongLong(&okDevice);
    b.inode = o.value(QStringLiteral("inode")).toString().toULongLong(&okInode);
    // Empty or malformed data parses to an empty object, whose missing path fails here.
    if (!b.canonicalPath.startsWith(u'/') || !okDevice || !okInode)
        return std::nullopt;
    return b;
}

std::optional<QString> FolderBookmark::resolve() const
{
    std::uint64_t device = 0, inode = 0;
    // A folder replaced by another with a different inode is refused, and one that was moved is
    // not searched for.
    if (!identity(canonicalPath, device, inode) || device != this->device || inode != this->inode)
        return std::nullopt;
    return canonicalPath;
}

} // namespace diskusage
