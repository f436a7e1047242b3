/*
 * Remembers, by name, which rename offers the user no longer wants to see.
 */
#pragma once

#include <QString>

namespace windows {

class AppBundleRenameOfferSettings {
public:
    virtual ~AppBundleRenameOfferSettings() = default;
    virtual bool isSuppressed(const QString& name) const = 0;
    virtual void setSuppressed(const QString& name) = 0;
};

} // namespace windows
