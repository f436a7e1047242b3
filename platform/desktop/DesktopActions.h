#pragma once

#include "platform/core/Result.h"

#include <QByteArray>
#include <QString>

namespace platform {

// What only a user's action asks of the desktop: the Trash, the default handler of a URI and
// starting the application of an entry. It lives in the desktop module of the bundle
// (Contents/PlugIns/libVirelleDesktop.so, over GIO), which DesktopActionsModule loads on the
// first such action, so the program does not map GIO and what it pulls in (libmount, libselinux,
// the MIME database) while it only sits in the tray. Thread-safe.
class DesktopActions {
public:
    virtual ~DesktopActions() = default;
    // Moves the item (a link as a link) into the Trash of its file system.
    virtual Status trash(const QString& path) const = 0;
    // Hands an encoded URI to the user's default handler for its scheme or content.
    virtual Status openUri(const QByteArray& uri) const = 0;
    // Starts the application of a desktop entry file as the desktop would (field codes, Path,
    // Terminal, D-Bus activation).
    virtual Status launchEntry(const QString& entryPath) const = 0;
    // The program an entry file names, as written (Exec's first word); empty when the file is no
    // application the desktop would start.
    virtual QString entryExecutable(const QString& entryPath) const = 0;
};

// What the module exports, by this name: the one instance, never freed.
inline constexpr char kDesktopActionsSymbol[] = "virelleDesktopActions";
using DesktopActionsEntry = const DesktopActions* (*)();

} // namespace platform
