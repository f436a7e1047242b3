#pragma once

#include "platform/core/Result.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// What a desktop entry of type Application says.
struct DesktopEntryContent {
    QString name;
    QString comment;
    QString program; // absolute path of the executable
    QStringList arguments;
    bool tryExec = false; // TryExec names the program
    QString icon;
    QStringList categories;
    QString startupWMClass;
    std::optional<bool> startupNotify;
    bool noDisplay = false;
    QList<QPair<QString, QString>> extraKeys; // written as they are (keys and plain values)
};

// The one writer of desktop entries (the application's entry, installed or per user, and the
// login item's): values escaped and Exec quoted as the Desktop Entry rules spell them.
class DesktopEntryWriter {
public:
    // Why a program path cannot be named by Exec, or empty when it can. GIO looks the program up
    // before it expands field codes, so a "%" in it (doubled or not) never launches; control
    // characters cannot stand in a value at all.
    static QString programProblem(const QString& program);
    static Result<QByteArray> text(const DesktopEntryContent& content);
    // Replaces `path` atomically, mode 0644.
    static Status write(const QString& path, const DesktopEntryContent& content);
    // Where the entry at `path` starts `from` (Exec's program, TryExec), it starts `to` instead;
    // arguments, field codes and every other line stay. True when the file changed; false when
    // it is missing or names another program.
    static Result<bool> repoint(const QString& path, const QString& from, const QString& to);
};

} // namespace platform
