#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace diskusage {

// What the launcher asks of the desktop; tests stand in for it.
class SiblingDesktop {
public:
    virtual ~SiblingDesktop() = default;
    // The first id of `ids` with a running instance.
    virtual std::optional<QString> firstRunning(const QStringList& ids) const = 0;
    virtual bool activate(const QString& id) = 0;
    // The installed desktop entry file of the id, or empty.
    virtual QString installedPath(const QString& id) const = 0;
    // Ids of installed entries listed in every one of `categories`, in a stable order.
    virtual QStringList idsInCategories(const QStringList& categories) const = 0;
    virtual QString displayName(const QString& id) const = 0;
    // An id, a desktop entry file or an unpacked application folder; true when a launch started.
    virtual bool launch(const QString& idOrPath) = 0;
    virtual bool openUrl(const QUrl& url) = 0;
    virtual bool openFolder(const QString& folder) = 0;
    // The id of the application that opens folders (the file manager), or empty.
    virtual QString folderHandler() const { return {}; }
};

} // namespace diskusage
