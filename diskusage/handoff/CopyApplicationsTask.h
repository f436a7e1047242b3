#pragma once

#include "platform/core/Result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform::dispatch {
class Queue;
}

namespace diskusage {

// Unpacks the sibling applications the bundle carries as "<resources>/Applications/X.zip" into
// "<support folder>/Applications/X.app" when X.app is not there yet. Each archive is unpacked in
// process (the foundation's checked unzip) into a hidden sibling folder, accepted only when it
// holds a single top-level "X.app" folder, and renamed into place; a failed unpack leaves
// nothing behind. A copy without a readable bundle identifier counts as absent and is replaced.
class CopyApplicationsTask {
public:
    struct Folders {
        QString source;
        QString destination; // empty: the support folder could not be determined
    };
    static Folders standardFolders();

    explicit CopyApplicationsTask(Folders folders = standardFolders());

    // Returns at once; the archives are unpacked one after another on `background`.
    void copyApplications(platform::dispatch::Queue& background) const;
    // Unpacks now; returns the names of the applications unpacked.
    QStringList copyApplicationsNow() const;

    static std::optional<QString> createDestinationPath();
    // The first unpacked X.app whose bundle identifier is in `ids` (the folder's listing order).
    std::optional<QString> findAppPathForBundleIDs(const QStringList& ids, QString* selectedId = nullptr) const;

    // One archive into `destination`/`appName`.app.
    static platform::Status unpack(const QString& archive, const QString& destination, const QString& appName);

    const Folders& folders() const { return m_folders; }

private:
    Folders m_folders;
};

} // namespace diskusage
