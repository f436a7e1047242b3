#pragma once

#include <QString>

#include <optional>

#include "platform/ui/drawing/Image.h"

namespace controls {

// Access to the controls library's images for code outside the library.
class ZTCocoaPackageBundle {
public:
    ZTCocoaPackageBundle() = delete;

    // The image resource of that name in the library's bundle; none when it has no such image.
    static std::optional<ui::Image> image(const QString& name);
};

} // namespace controls
