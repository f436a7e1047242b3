#pragma once

#include <QString>

namespace foundation {

// The folders the foundation services keep their files in. Read from the environment at each
// call (XDG base and user folders); nothing is created here.
class PathsManager {
public:
    // <state>/<bundle id>/Logs
    static QString applicationSafeLogsFolder();
    // <data>/<bundle id>
    static QString applicationFolderPathInApplicationSupport();
    // The XDG user folders (falling back to ~/Downloads, ~/Documents, ~/Desktop).
    static QString systemDownloadsFolder();
    static QString systemDocumentsFolder();
    static QString systemDesktopFolder();
};

} // namespace foundation
