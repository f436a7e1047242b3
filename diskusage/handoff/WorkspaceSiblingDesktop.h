#pragma once

#include "diskusage/handoff/SiblingDesktop.h"

namespace platform {
class Workspace;
}

namespace diskusage {

// The desktop through the platform workspace and the installed desktop entries.
class WorkspaceSiblingDesktop final : public SiblingDesktop {
public:
    explicit WorkspaceSiblingDesktop(platform::Workspace& workspace);

    std::optional<QString> firstRunning(const QStringList& ids) const override;
    bool activate(const QString& id) override;
    QString installedPath(const QString& id) const override;
    QStringList idsInCategories(const QStringList& categories) const override;
    QString displayName(const QString& id) const override;
    bool launch(const QString& idOrPath) override;
    bool openUrl(const QUrl& url) override;
    bool openFolder(const QString& folder) override;
    QString folderHandler() const override;

    // The Categories= list of a desktop entry file.
    static QStringList categoriesOfEntry(const QString& path);

private:
    platform::Workspace& m_workspace;
};

} // namespace diskusage
