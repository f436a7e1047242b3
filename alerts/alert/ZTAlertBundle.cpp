/*
 * Finds the module's resource bundle through ModuleBundleLocator, which supplies both the folder
 * list and the search.
 */
#include "alerts/alert/ZTAlertBundle.h"

#include "foundation/system/ModuleBundleLocator.h"

using namespace foundation;

namespace alerts {

const platform::Bundle& ZTAlertBundle::module()
{
    // The first result is kept for the whole process, even an invalid bundle, so a failed search
    // is not repeated.
    static const platform::Bundle bundle = locate(candidateFolders(platform::Bundle::main()));
    return bundle;
}

QStringList ZTAlertBundle::candidateFolders(const platform::Bundle& mainBundle)
{
    return ModuleBundleLocator::candidateFolders(mainBundle);
}

platform::Bundle ZTAlertBundle::locate(const QStringList& candidates)
{
    return ModuleBundleLocator::locate(candidates, bundleName(), QStringLiteral("ZTAlert"));
}

} // namespace alerts
