#pragma once

#include "platform/desktop/DesktopEntry.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>

namespace platform {

class FileWatcher;
class InstalledApplications;

// The user's default application for a content type, chosen as the XDG MIME Applications rules
// and the desktop's own chooser do: the "Default Applications" of every mimeapps list first
// ($XDG_CONFIG_HOME, $XDG_CONFIG_DIRS, then the applications folders; a "<desktop>-mimeapps.list"
// of XDG_CURRENT_DESKTOP before the plain one), then the associations ("Added Associations",
// less the "Removed" ones, and each folder's mimeinfo.cache), for the type and then for each of
// its parent types. The first of those that is installed and shown in the current desktops
// (OnlyShowIn, NotShowIn) wins.
//
// The lists and the MIME tables are read once, at the first look, and the answers kept until a
// list folder or a MIME folder changes (watched from the thread that creates this, whose event
// loop delivers), the installed entries change, or `reload`. Thread-safe; files are read without
// the lock.
class DefaultApplications {
public:
    struct Folder {
        QString path;
        bool config = false; // a config folder: mimeapps lists only, no entries
    };

    // `lists`: the folders of mimeapps lists, by precedence; `mime`: the shared MIME folders
    // (their "aliases" and "subclasses"); `desktops`: lower-case desktop names, by preference;
    // `installed` says which entries exist (default: the shared installed set).
    DefaultApplications(QList<Folder> lists, QStringList mime, QStringList desktops,
        std::shared_ptr<const InstalledApplications> installed);
    ~DefaultApplications();
    DefaultApplications(const DefaultApplications&) = delete;
    DefaultApplications& operator=(const DefaultApplications&) = delete;

    // The folders of this session.
    static QList<Folder> systemListFolders();
    static QStringList systemMimeFolders();
    static QStringList currentDesktops();
    // Whether an entry is shown in `desktops` (in their order: the first named in OnlyShowIn or
    // NotShowIn decides; none named: shown unless it has an OnlyShowIn).
    static bool isShownIn(const DesktopEntry& entry, const QStringList& desktops);

    // The desktop-file id without ".desktop", or empty when nothing installed handles the type.
    QString forContentType(const QString& contentType) const;
    // Read the lists again at the next look.
    void reload();
    // How many times the lists were read.
    int loads() const;

private:
    struct Tables;
    QString answer(const Tables& tables, const QString& contentType) const;

    QList<Folder> m_lists;
    QStringList m_mime;
    QStringList m_desktops;
    std::shared_ptr<const InstalledApplications> m_installed;

    mutable std::mutex m_mutex;
    mutable std::shared_ptr<const Tables> m_tables;
    mutable QHash<QString, QString> m_answers;
    mutable int m_installedGeneration = -1;
    mutable quint64 m_epoch = 0; // a new one whenever what was read may be out of date
    mutable int m_loads = 0;
    mutable std::atomic<bool> m_stale{false};
    std::unique_ptr<FileWatcher> m_watcher;
};

} // namespace platform
