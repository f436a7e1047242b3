#pragma once

#include "foundation/settings/PlistStorageObservableImplementation.h"
#include "platform/core/Bundle.h"

#include <memory>
#include <optional>

namespace foundation {

// Seeds a setting from the bundle's information property list: when the bundle holds a T under
// `bundleKey`, it is written (and flushed) under `defaultsKey` and returned; otherwise whatever
// an earlier run stored under `defaultsKey`, if it is a T.
class ConstPreferenceItemWithBundleSourceLoader {
public:
    ConstPreferenceItemWithBundleSourceLoader() = delete;

    // `storage` null = a new observable storage over the standard store; `bundle` invalid = main.
    template <PlistSavable T>
    static std::optional<T> load(const QString& defaultsKey, const QString& bundleKey,
        std::shared_ptr<PlistStorageObservable> storage = nullptr, platform::Bundle bundle = platform::Bundle())
    {
        if (!storage)
            storage = PlistStorageObservableImplementation::createStandard();
        if (!bundle.isValid())
            bundle = platform::Bundle::main();
        if (std::optional<T> fromBundle
            = PlistSavableTraits<T>::fromObject(bundle.objectForInfoDictionaryKey(bundleKey))) {
            storage->setValue(*fromBundle, defaultsKey);
            return fromBundle;
        }
        return storage->template value<T>(defaultsKey);
    }

    template <PlistSavable T>
    static T load(const QString& defaultsKey, const QString& bundleKey, const T& defaultValue,
        std::shared_ptr<PlistStorageObservable> storage = nullptr, platform::Bundle bundle = platform::Bundle())
    {
        return load<T>(defaultsKey, bundleKey, std::move(storage), std::move(bundle)).value_or(defaultValue);
    }
};

} // namespace foundation
