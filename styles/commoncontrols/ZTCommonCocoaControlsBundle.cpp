/*
 * Finds the module's resource bundle once and serves its strings and colour catalogue. Strings
 * fall back to the given English text and the catalogue to null when the bundle is absent. A test
 * catalogue, guarded by a mutex, takes precedence over the bundle's.
 */
#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"

#include <mutex>

#include "foundation/system/ModuleBundleLocator.h"
#include "foundation/text/LocalizationManager.h"

using namespace foundation;

namespace styles {

namespace {

std::mutex overrideMutex;
std::shared_ptr<const ui::ColorCatalog> catalogOverride;
bool hasOverride = false;

std::optional<platform::Bundle> locate()
{
    platform::Bundle bundle = ModuleBundleLocator::find(ModuleBundleLocator::candidateFolders(platform::Bundle::main()),
        QString::fromLatin1(ZTCommonCocoaControlsBundle::bundleName));
    if (!bundle.isValid())
        return std::nullopt;
    return bundle;
}

} // namespace

const std::optional<platform::Bundle>& ZTCommonCocoaControlsBundle::module()
{
    // A failed search is kept too, so a bundle added while the process runs is not picked up.
    static const std::optional<platform::Bundle> bundle = locate();
    return bundle;
}

QString ZTCommonCocoaControlsBundle::localizedString(const QString& key, const QString& table, const QString& english)
{
    const auto& bundle = module();
    if (!bundle)
        return english;
    return LocalizationManager::shared().localizedString(key, table, *bundle, english);
}

std::shared_ptr<const ui::ColorCatalog> ZTCommonCocoaControlsBundle::catalog()
{
    {
        // Held only for this block, so the bundle search and the catalogue load run without the
        // lock.
        std::lock_guard lock(overrideMutex);
        if (hasOverride)
            return catalogOverride;
    }
    const auto& bundle = module();
    if (!bundle)
        return nullptr;
    return ui::ColorCatalog::load(bundle->resourcePath(), QStringLiteral("CommonFigmaColor"));
}

void ZTCommonCocoaControlsBundle::setCatalogOverrideForTesting(std::shared_ptr<const ui::ColorCatalog> catalog)
{
    std::lock_guard lock(overrideMutex);
    // Must be set before the move below, which leaves the parameter null.
    hasOverride = catalog != nullptr;
    catalogOverride = std::move(catalog);
}

} // namespace styles
