#pragma once

#include <QString>

#include <cstddef>
#include <functional>

#include "platform/core/Bundle.h"
#include "platform/ui/drawing/Image.h"
#include "styles/ImageResourceNames.h"

namespace styles {

// An image of the application's assets: its name and the bundle that holds it. One constant
// per named image.
struct ImageResource {
    QString name;
    platform::Bundle bundle;

    // The bundle's image (Images/<name>.svg); an empty image, reported to ZTAssert, when missing.
    ui::Image image() const;

    friend bool operator==(const ImageResource& a, const ImageResource& b)
    {
        return a.name == b.name && a.bundle == b.bundle;
    }

#define VIRELLE_IMAGE_RESOURCE(asset) static const ImageResource& asset();
    VIRELLE_IMAGE_RESOURCES(VIRELLE_IMAGE_RESOURCE)
#undef VIRELLE_IMAGE_RESOURCE
};

} // namespace styles

template <>
struct std::hash<styles::ImageResource> {
    std::size_t operator()(const styles::ImageResource& r) const noexcept
    {
        std::size_t h = qHash(r.name);
        return h ^ (qHash(r.bundle.bundlePath()) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
};
