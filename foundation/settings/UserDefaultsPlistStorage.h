#pragma once

#include "foundation/settings/PlistStorage.h"

#include <memory>

namespace platform {
class UserDefaults;
}

namespace foundation {

// The user-defaults store as a plist storage.
class UserDefaultsPlistStorage final : public PlistStorage {
public:
    // Over the standard store; identifier "<bundle id>-UserDefaults.standard".
    static std::shared_ptr<UserDefaultsPlistStorage> standard();
    // Over any other store (a suite, a file in a test); identifier "UserDefaults.nonStandard".
    explicit UserDefaultsPlistStorage(std::shared_ptr<platform::UserDefaults> defaults);

    QVariant object(const QString& key) const override;
    void set(const QVariant& value, const QString& key) override;
    void removeObject(const QString& key) override;
    bool synchronize() override;
    QString storageIdentifier() const override;
    void reloadFromStore() override;

    platform::UserDefaults& defaults() const { return *m_defaults; }

private:
    UserDefaultsPlistStorage(std::shared_ptr<platform::UserDefaults> defaults, bool isStandard);
    std::shared_ptr<platform::UserDefaults> m_defaults;
    bool m_isStandard = false;
};

} // namespace foundation
