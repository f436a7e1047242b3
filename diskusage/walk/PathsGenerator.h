#pragma once

#include <QString>
#include <QStringList>

#include <optional>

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
    // The trash folders of this user on the other mounted local volumes, as the file manager's
    // Trash shows them: "$topdir/.Trash/$uid" (".Trash" sticky and no link) and
    // "$topdir/.Trash-$uid", for each top folder of a mounted volume.
    QStringList buildVolumeTrashDirectories() const;
    // The top folders looked at (default: the local mounts of /proc/self/mountinfo).
    void setVolumeTopDirectoriesForTesting(QStringList folders) { m_volumeTops = std::move(folders); }
    static QStringList localMountPoints();
    // The mount points of a mountinfo table, less network and FUSE mounts.
    static QStringList localMountPointsIn(const QByteArray& mountinfo);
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
    std::optional<QStringList> m_volumeTops;
};

} // namespace diskusage
