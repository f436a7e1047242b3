#pragma once

#include "windows/rename/AppBundlePrivilegedRenaming.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace windows {

// Renames the bundle as administrator: pkexec runs "mv -n -T --" with the two paths as their
// own arguments (no shell). Never for a path in the system's folders, in another account's home
// or a file a package installed, judged by the real place of each path's folder (links
// resolved), which is also what is moved.
class AppBundlePrivilegedRenamer : public AppBundlePrivilegedRenaming {
public:
    // Runs a program with arguments and reports its exit status (-1: it could not start).
    using Runner
        = std::function<void(const QString& program, const QStringList& arguments, std::function<void(int)> done)>;

    AppBundlePrivilegedRenamer();
    // `otherHomes` defaults to otherAccountsHomes().
    explicit AppBundlePrivilegedRenamer(Runner runner, std::function<bool(const QString& path)> isPackageOwned = {},
        std::function<QStringList()> otherHomes = {});

    void rename(const QUrl& from, const QUrl& to, std::function<void(bool performed)> completion) override;
    // Refused against the account database's other homes.
    static bool isRefusedPath(const QString& path);
    // `otherHomes`: the homes of the accounts other than this user's, by their real places.
    static bool isRefusedPath(const QString& path, const QStringList& otherHomes);
    // The homes of the other accounts (the password database), less "/" and this user's home and
    // the folders above it.
    static QStringList otherAccountsHomes();
    // The path with its folder's links resolved (the item itself is kept as named); none when the
    // folder does not exist or the path names no item.
    static std::optional<QString> resolvedPlace(const QString& path);
    static bool isPackageOwnedByDpkg(const QString& path);

private:
    Runner m_runner;
    std::function<bool(const QString&)> m_isPackageOwned;
    std::function<QStringList()> m_otherHomes;
};

} // namespace windows
