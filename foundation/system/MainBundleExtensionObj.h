#pragma once

#include <QString>

#include <optional>

namespace foundation {

class MainBundleExtensionObj {
public:
    MainBundleExtensionObj() = delete;
    // The main bundle's name without a trailing " PRO", " Pro" or " pro".
    static std::optional<QString> appNameWithRemovedProSuffix();
    static std::optional<QString> nameWithRemovedProSuffix(const std::optional<QString>& name);
};

} // namespace foundation
