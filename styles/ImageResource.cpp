/*
 * Looks an image up by name in its bundle on every call, and generates one accessor for each name
 * in the shared list, each handing out a single constant.
 */
#include "styles/ImageResource.h"

#include "foundation/logging/ZTAssert.h"
#include "styles/AssetCatalogBundle.h"

using namespace foundation;

namespace styles {

ui::Image ImageResource::image() const
{
    ui::Image image = ui::Image::named(name, bundle.resourcePath());
    ZTAssert::shared().assertWithCondition(image.isValid(), QStringLiteral("no image asset named %1").arg(name));
    return image;
}

// The macro argument serves as both method name and asset string, so the two cannot drift apart.
// The static is built on the first call and then shared, so callers may keep the reference.
#define VIRELLE_IMAGE_RESOURCE(asset)                                                                                  \
    const ImageResource& ImageResource::asset()                                                                        \
    {                                                                                                                  \
        static const ImageResource resource{QStringLiteral(#asset), AssetCatalogBundle::bundle()};                     \
        return resource;                                                                                               \
    }
VIRELLE_IMAGE_RESOURCES(VIRELLE_IMAGE_RESOURCE)
#undef VIRELLE_IMAGE_RESOURCE

} // namespace styles
