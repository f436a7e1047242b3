#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A program started at login.
struct LoginItem {
    QString identifier; // names the autostart file: <identifier>.desktop
    QString name; // as the desktop's start-up list shows it
    QString program; // absolute path of the executable; also TryExec
    QStringList arguments;
    QString icon; // icon name or absolute path
    QString comment;
};

// Login items as XDG autostart entries in $XDG_CONFIG_HOME/autostart (~/.config/autostart).
// Enabling rewrites the entry each time, so a moved bundle keeps launching. TryExec names the
// program, so a session skips the entry once the program is gone.
class LoginItems {
public:
    // An empty folder means the user's autostart folder.
    explicit LoginItems(QString autostartFolder = {});

    static QString defaultAutostartFolder();
    QString folder() const { return m_folder; }
    QString entryPath(const QString& identifier) const;

    // False when the entry could not be written or removed, or the item is unusable.
    bool setEnabled(const LoginItem& item, bool enabled);
    bool setEnabled(const QString& identifier, bool enabled, const QString& program, const QStringList& arguments = {},
        const QString& name = {});
    // The entry exists and the desktop does not skip it (Hidden, X-GNOME-Autostart-enabled).
    bool isEnabled(const QString& identifier) const;

    // The Exec value for program and arguments, quoted as desktop entries require.
    static QString execLine(const QString& program, const QStringList& arguments);

private:
    QString m_folder;
};

} // namespace platform
