#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace foundation {

// Whether the folders the disk-usage searchers read can be opened and listed: the home folder,
// $XDG_CACHE_HOME, the XDG download folder and the home trash. A folder that is missing or empty
// counts as readable: there is nothing in it that could not be read. Synchronous, any thread.
class AccessProbe {
public:
    AccessProbe() = delete;

    struct Unreadable {
        QString path;
        int error = 0; // errno of the failed open or read
        QString reason;
    };
    struct Report {
        QList<Unreadable> unreadable;
        bool readable() const { return unreadable.isEmpty(); }
        QStringList paths() const;
    };

    // The folders probed, from the environment at each call (or the test override).
    static QStringList folders();
    static Report probe();
    static Report probe(const QStringList& folders);
    static bool hasAccess() { return probe().readable(); }

    // Where a user goes to mend access, as a file URL the workspace opens: the folder holding the
    // first unreadable folder (its permissions can be seen and changed there), else the home folder.
    static QUrl settingsUrl();

    // Tests probe other folders; an empty list restores the real ones.
    static void setFoldersForTesting(const QStringList& folders);
};

} // namespace foundation
