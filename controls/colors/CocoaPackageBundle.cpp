/*
 * Finds the library's resource bundle by passing the main bundle's candidate folders to the shared
 * locator.
 */
#include "controls/colors/CocoaPackageBundle.h"

#include "foundation/system/ModuleBundleLocator.h"

using namespace foundation;

namespace controls {

// The first result is kept even when invalid, so a bundle that appears later is not noticed by the
// running process.
const platform::Bundle& CocoaPackageBundle::module()
{
    // A function-local static: concurrent first uses compute it once.
    static const platform::Bundle bundle = locate(candidateFolders(platform::Bundle::main()));
    return bundle;
}

QStringList CocoaPackageBundle::candidateFolders(const platform::Bundle& mainBundle)
{
    return ModuleBundleLocator::candidateFolders(mainBundle);
}

platform::Bundle CocoaPackageBundle::locate(const QStringList& candidates)
{
    return ModuleBundleLocator::locate(candidates, bundleName(), QStringLiteral("CocoaPackageBundle"));
}

} // namespace controls
