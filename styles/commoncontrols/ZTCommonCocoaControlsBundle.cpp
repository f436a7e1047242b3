#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"

#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace {

std::mutex overrideMutex;
std::shared_ptr<const ui::ColorCatalog> catalogOverride;
bool hasOverride = false;

std::optional<platform::Bundle> locate()
{
    const platform::Bundle main = platform::Bundle::main();
    // The folder of the module's code is the main bundle's here: one program holds it all.
    for (const QString& folder : {main.resourcePath(), main.bundlePath()}) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(QString::fromLatin1(ZTCommonCocoaControlsBundle::bundleName));
        if (QFileInfo(path).isDir()) {
            platform::Bundle bundle = platform::Bundle::withPath(path);
            if (bundle.isValid())
                return bundle;
        }
    }
    return std::nullopt;
}

} // namespace

const std::optional<platform::Bundle>& ZTCommonCocoaControlsBundle::module()
{
    static const std::optional<platform::Bundle> bundle = locate();
    return bundle;
}

std::shared_ptr<const ui::ColorCatalog> ZTCommonCocoaControlsBundle::catalog()
{
    {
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
    hasOverride = catalog != nullptr;
    catalogOverride = std::move(catalog);
}
