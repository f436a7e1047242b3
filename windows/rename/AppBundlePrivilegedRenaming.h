#pragma once

#include <QUrl>

#include <functional>

namespace windows {

// Renames a bundle with administrator rights; the completion says whether the task ran.
class AppBundlePrivilegedRenaming {
public:
    virtual ~AppBundlePrivilegedRenaming() = default;
    virtual void rename(const QUrl& from, const QUrl& to, std::function<void(bool performed)> completion) = 0;
};

} // namespace windows
