#pragma once

#include <QString>

#include <optional>

namespace platform {
class Bundle;
class UserDefaults;
} // namespace platform

namespace promo {

// The bundle's distribution sub-identifier ("ZTBundleSubID"). A build that carries one records
// it in the user defaults; a later build without one keeps reporting the recorded value. Loaded
// once per run.
class BundleSubIDManager {
public:
    static constexpr const char* kKey = "ZTBundleSubID";

    static std::optional<QString> subId();
    // Replaces the value held for the run; the stored value stays.
    static void setSubId(std::optional<QString> value);
    // The reading rule: a non-empty info value is stored and used, else the stored text.
    static std::optional<QString> infoPlistBackedValue(
        const QString& key, const QString& infoKey, const platform::Bundle& bundle, platform::UserDefaults& store);
    // Test seam: forget the value held for the run.
    static void reset();
};

} // namespace promo
