#pragma once

#include "diskusage/walk/OpenFolder.h"
#include "platform/core/MountedVolumes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

#include <sys/types.h>

namespace diskusage {

// The user's home folder and the folders the searchers measure below it.
class PathsGenerator {
public:
    static PathsGenerator& GetInstance();
    // With `followEnvironment`, the caches, downloads and trash folders come from the XDG
    // settings; without, they are the XDG defaults below `homeDirectory` (for fixtures).
    explicit PathsGenerator(QString homeDirectory, bool followEnvironment = false);

    QString getCurrentDiskDirectory() const { return QStringLiteral("/"); }
    QString getHomeDirectory() const { return m_sHomeDirectory; }

    // The home trash of the freedesktop trash layout ($XDG_DATA_HOME/Trash).
    QString buildTrashDirectory() const;
    // This user's trash folders on the other local disk volumes, as the freedesktop trash layout
    // has them and file managers show them: "$topdir/.Trash/$uid", the user's own folder in a
    // sticky ".Trash", and "$topdir/.Trash-$uid", a folder of the user's that group and others
    // cannot write; neither may be a link, nor ".Trash". Each is opened without following a link
    // and checked on its descriptor: walk that descriptor, never the path again.
    std::vector<OpenFolder> openVolumeTrashDirectories() const;
    // The same below one volume's top folder, for the account `uid`.
    static std::vector<OpenFolder> openTrashDirectoriesIn(const QByteArray& topDirectory, uid_t uid);
    // The top folders looked at (default: volumeTopDirectories of this process's mount table).
    void setVolumeTopDirectoriesForTesting(QList<QByteArray> folders) { m_volumeTops = std::move(folders); }
    // The mount points of the local disk volumes of a mount table, as the kernel's bytes; no
    // FUSE one either (a process that stops answering would hang the walk).
    static QList<QByteArray> volumeTopDirectories(const std::vector<platform::MountedVolume>& table);
    QString buildUserApplicationsDirectory() const; // ~/Applications
    QString buildCacheDirectory() const; // $XDG_CACHE_HOME, else ~/.cache
    // The XDG download folder; empty when it resolves to the home folder itself (or above it),
    // so that the home folder is never measured as downloads.
    QString buildDownloadsDirectory() const;

    // $HOME (as the XDG folders use it), else the account's home from the password database.
    static QString findHomeDirectory();

private:
    bool m_followEnvironment;
    QString m_sHomeDirectory;
    std::optional<QList<QByteArray>> m_volumeTops;
};

} // namespace diskusage
