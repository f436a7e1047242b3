#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace diskusage {

// What takes over one category's job: an installed application found by desktop-file id (or by
// desktop categories), or a folder shown in the file manager. Types: 1 junk, 2 applications,
// 3 large and old, 4 duplicates.
struct SiblingHandler {
    int type = 0;
    QString displayName;
    QStringList desktopIds; // in search order
    QStringList desktopCategories; // else the first installed entry in all of these
    QString folderToOpen; // set: the handler is the file manager showing this folder
    QString busName; // the well-known session-bus name of a handler that takes the scan hand-off
    QString scanIdentifier;
    QUrl productPage; // empty: no "Get" title and no page

    bool takesHandOff() const { return !busName.isEmpty() && !scanIdentifier.isEmpty(); }
};

} // namespace diskusage
