#pragma once

#include "platform/core/Bundle.h"
#include "windows/rename/AppBundleRenaming.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace windows {

class AppBundlePrivilegedRenaming;

// Gives the bundle its display name when its file name still carries the previous one or two
// version numbers ("Virelle 4.app" shown as "Virelle 5"), and relaunches from the new place.
class AppBundleNameNormalizer : public AppBundleRenaming {
public:
    struct VersionedName {
        QString base;
        qint64 number = 0;
    };
    // Starts the renamed bundle; answers whether it started. The default starts its program
    // detached with this process's arguments.
    using Launcher = std::function<bool(const QString& bundlePath, const QStringList& arguments)>;

    AppBundleNameNormalizer(platform::Bundle bundle, bool enableAutorename,
        std::shared_ptr<AppBundlePrivilegedRenaming> privilegedRenamer = nullptr);

    static std::optional<VersionedName> parseVersionedName(const QString& name);
    static std::optional<QString> preferredFileName(const QString& currentFileName, const QString& displayName);
    static std::optional<QUrl> renameTargetURL(const QUrl& bundleURL, const QString& displayName);
    static QString preferredFileNameFor(const QUrl& bundleURL, bool enableAutorename);

    std::optional<QUrl> renameTargetURL() const;
    bool canRenameWithoutPrivileges() const;
    bool relaunchIfRenamed();

    QUrl bundleURL() const override;
    std::optional<QString> localizedDisplayName() const override;
    std::optional<QUrl> offerTargetURL() const override;
    void rename(const QUrl& target, std::function<void(bool)> completion) override;
    bool relaunch(const QUrl& bundle) override;

    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
    // Test seam: whether this user may write a path (root may write anything, so tests ask this).
    void setWritableCheck(std::function<bool(const QString&)> check) { m_writable = std::move(check); }
    // The arguments a relaunch passes on: this process's, without its program path.
    static QStringList relaunchArguments(const QStringList& processArguments);

private:
    platform::Bundle m_bundle;
    bool m_enableAutorename;
    std::shared_ptr<AppBundlePrivilegedRenaming> m_privilegedRenamer;
    Launcher m_launcher;
    std::function<bool(const QString&)> m_writable;
};

} // namespace windows
