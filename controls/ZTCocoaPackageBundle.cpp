/*
 * Loads a named image from the package's resource folder. An invalid bundle, an empty name, a name
 * with a slash or leading dot, or an image that fails to load gives nullopt.
 */
#include "controls/ZTCocoaPackageBundle.h"

#include "controls/CocoaPackageBundle.h"

std::optional<ui::Image> ZTCocoaPackageBundle::image(const QString& name)
{
    const platform::Bundle& bundle = CocoaPackageBundle::module();
    if (!bundle.isValid() || name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
        return std::nullopt;
    ui::Image image = ui::Image::named(name, bundle.resourcePath());
    if (!image.isValid())
        return std::nullopt;
    return image;
}
