#pragma once

#include "foundation/settings/PlistSavable.h"
#include "platform/core/Bundle.h"

#include <QString>

#include <optional>

namespace foundation {

// Facts every window, log and download needs about a bundle. A value that is present but not a
// text counts as none. Localized info values win (InfoPlist.strings).
class BundleInfo {
public:
    static std::optional<QString> appName(const platform::Bundle& bundle = platform::Bundle::main()); // CFBundleName
    static std::optional<QString> appVersion(
        const platform::Bundle& bundle = platform::Bundle::main()); // CFBundleShortVersionString
    static std::optional<QString> appBuildVersion(
        const platform::Bundle& bundle = platform::Bundle::main()); // CFBundleVersion
    static std::optional<QString> teamIdentifierPrefix(
        const platform::Bundle& bundle = platform::Bundle::main()); // TeamIdentifierPrefix
    // The application's display name, never empty: CFBundleDisplayName, else CFBundleName, else
    // the process name.
    static QString appDisplayName(const platform::Bundle& bundle = platform::Bundle::main());

    // The bundle's info value under `key` if it is a T.
    template <PlistSavable T>
    static std::optional<T> infoValue(const QString& key, const platform::Bundle& bundle = platform::Bundle::main())
    {
        return PlistSavableTraits<T>::fromObject(bundle.objectForInfoDictionaryKey(key));
    }

    // The first "."-separated piece of the main bundle's version as a decimal integer (a leading
    // "+" or "-" allowed); none for no version or a piece that is not such an integer.
    static std::optional<qint64> mainBundleMajorVersion();
    static std::optional<qint64> majorVersion(const std::optional<QString>& version);
};

} // namespace foundation
