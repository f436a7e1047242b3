#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace windows {

// What the rename offer drives of a bundle name normaliser.
class AppBundleRenaming {
public:
    virtual ~AppBundleRenaming() = default;
    virtual QUrl bundleURL() const = 0;
    virtual std::optional<QString> localizedDisplayName() const = 0;
    // The target only administrator rights can reach; none otherwise.
    virtual std::optional<QUrl> offerTargetURL() const = 0;
    virtual void rename(const QUrl& target, std::function<void(bool)> completion) = 0;
    virtual bool relaunch(const QUrl& bundle) = 0;
};

} // namespace windows
