#pragma once

#include "platform/core/Result.h"

#include <QString>

namespace platform {

// The user's folders, read from the environment at each call (XDG base directories; relative
// XDG values are ignored as the XDG rules say). `bundleId` defaults to the main bundle's
// identifier. Folders are not created unless a function says so.
class Paths {
public:
    // $HOME, else the password database.
    static QString home();
    // The account's home from the password database (ignores $HOME).
    static QString accountHome();

    // Base folder for private temporary folders: $XDG_RUNTIME_DIR when it is ours and 0700,
    // else <system temp>/virelle-<uid>, created 0700 and checked (owner, mode, not a link).
    static Result<QString> privateTemporaryRoot();
    // A new folder made atomically (mkdtemp, 0700) under the private root.
    static Result<QString> makeTemporaryDirectory(const QString& prefix = QStringLiteral("tmp"));
    // A new empty file (mode 0600) made atomically under the private root (mkstemps: a random
    // name, O_EXCL, so nothing planted there is ever followed), ending in ".<extension>" when
    // one is given.
    static Result<QString> makeTemporaryFile(const QString& extension = {});

    static QString configHome(); // $XDG_CONFIG_HOME or ~/.config
    static QString dataHome(); // $XDG_DATA_HOME or ~/.local/share
    static QString cacheHome(); // $XDG_CACHE_HOME or ~/.cache
    static QString stateHome(); // $XDG_STATE_HOME or ~/.local/state

    static QString applicationSupport(const QString& bundleId = {}); // <data>/<id>
    static QString caches(const QString& bundleId = {}); // <cache>/<id>
    static QString logs(const QString& bundleId = {}); // <state>/<id>/Logs
    static QString applicationScripts(const QString& bundleId = {}); // <data>/<id>/Application Scripts

    // XDG user folders from <config>/user-dirs.dirs, with the usual fallbacks under home.
    static QString desktop();
    static QString documents();
    static QString downloads();
    static QString music();
    static QString pictures();
    static QString videos();

    static QString trash(); // <data>/Trash
    // ~/Applications, created when missing. An error when something that is not a folder
    // (a file, a symbolic link) is in its place.
    static Result<QString> userApplications();

private:
    static QString userDir(int directory, const char* fallback); // a GUserDirectory
};

} // namespace platform
