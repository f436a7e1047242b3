#pragma once

#include "platform/desktop/DesktopEntry.h"

#include <QString>
#include <QStringList>

namespace platform {

// The user's default application for a content type, chosen as the XDG MIME Applications rules
// and the desktop's own chooser do: the "Default Applications" of every mimeapps list first
// ($XDG_CONFIG_HOME, $XDG_CONFIG_DIRS, then the applications folders; a "<desktop>-mimeapps.list"
// of XDG_CURRENT_DESKTOP before the plain one), then the associations ("Added Associations",
// less the "Removed" ones, and each folder's mimeinfo.cache), for the type and then for each of
// its parent types. The first of those that is installed wins.
class DefaultApplications {
public:
    struct Folder {
        QString path;
        bool config = false; // a config folder: mimeapps lists only, no entries
    };

    // `lists`: the folders of mimeapps lists, by precedence; `mime`: the shared MIME folders
    // (their "aliases" and "subclasses"); `installed` says which entries exist.
    DefaultApplications(QList<Folder> lists, QStringList mime, QStringList desktops,
        const DesktopEntryRegistry& installed);
    // The folders of this session.
    static QList<Folder> systemListFolders();
    static QStringList systemMimeFolders();
    static QStringList currentDesktops();

    // The desktop-file id without ".desktop", or empty when nothing installed handles the type.
    QString forContentType(const QString& contentType) const;

private:
    QString unaliased(const QString& type) const;
    QStringList parentsOf(const QString& type) const;

    QList<Folder> m_lists;
    QStringList m_mime;
    QStringList m_desktops;
    const DesktopEntryRegistry& m_installed;
};

} // namespace platform
