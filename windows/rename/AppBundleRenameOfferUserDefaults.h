/*
 * Keeps suppressed rename offers in the user defaults, with a key made from the offered name.
 */
#pragma once

#include "windows/rename/AppBundleRenameOfferSettings.h"

namespace platform {
class UserDefaults;
}

namespace windows {

// Suppressed offers under "suppressAlertRenameAppBundle_<name>".
class AppBundleRenameOfferUserDefaults : public AppBundleRenameOfferSettings {
public:
    // The defaults object is borrowed by pointer and must outlive this one.
    explicit AppBundleRenameOfferUserDefaults(platform::UserDefaults& userDefaults) : m_userDefaults(&userDefaults) {}
    static QString keyFor(const QString& name) { return QStringLiteral("suppressAlertRenameAppBundle_") + name; }
    bool isSuppressed(const QString& name) const override;
    void setSuppressed(const QString& name) override;

private:
    platform::UserDefaults* m_userDefaults;
};

} // namespace windows
