#pragma once

#include <QString>
#include <QStringList>

// An installed application as its desktop entry describes it.
struct DesktopApplication {
    QString desktopId; // "org.gnome.Terminal.desktop"
    QString name; // Name (localized when the entry has it)
    QString path; // the .desktop file
    bool noDisplay = false; // NoDisplay=true: hidden from menus
    QStringList executables; // program paths from Exec and TryExec, resolved on PATH
};
