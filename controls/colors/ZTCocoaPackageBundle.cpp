/*
 * Looks up an image by name in the library's bundle, first at its root and then in each direct
 * subfolder.
 */
#include "controls/colors/ZTCocoaPackageBundle.h"

#include <QDir>
#include <QStringList>

#include "controls/colors/CocoaPackageBundle.h"

namespace controls {

std::optional<ui::Image> ZTCocoaPackageBundle::image(const QString& name)
{
    const platform::Bundle& bundle = CocoaPackageBundle::module();
    // Refusing slashes and leading dots keeps the name a plain file name, so it cannot lead out of
    // the folder searched.
    if (!bundle.isValid() || name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
        return std::nullopt;
    const QString root = bundle.resourcePath();
    ui::Image image = ui::Image::named(name, root);
    if (image.isValid())
        return image;
    // Pictures are grouped in folders by their users (title bar, effects): names stay unique.
    const QStringList groups = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString& group : groups) {
        image = ui::Image::named(name, root + QLatin1Char('/') + group);
        if (image.isValid())
            return image;
    }
    return std::nullopt;
}

} // namespace controls
