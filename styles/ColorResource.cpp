/*
 * Looks up a named colour in its bundle's FigmaColor catalogue and defines the accessors for the
 * constants. The symbol list is expanded into declarations in the class and into definitions here,
 * so one new entry in the list serves both.
 */
#include "styles/ColorResource.h"

#include "foundation/logging/ZTAssert.h"
#include "platform/ui/drawing/ColorCatalog.h"
#include "styles/AssetCatalogBundle.h"

using namespace foundation;

namespace styles {

std::optional<ui::Color> ColorResource::color() const
{
    auto catalogue = ui::ColorCatalog::load(bundle.resourcePath(), QStringLiteral("FigmaColor"));
    auto c = catalogue ? catalogue->color(name) : std::nullopt;
    ZTAssert::shared().assertWithCondition(c.has_value(), QStringLiteral("no colour asset named %1").arg(name));
    return c;
}

// The argument becomes both the function and the asset name: an entry foo defines foo() with the
// name "foo", built on its first call.
#define VIRELLE_COLOR_RESOURCE(asset)                                                                                  \
    const ColorResource& ColorResource::asset()                                                                        \
    {                                                                                                                  \
        static const ColorResource resource{QStringLiteral(#asset), AssetCatalogBundle::bundle()};                     \
        return resource;                                                                                               \
    }
#include "styles/ColorResourceSymbols.inc"
#undef VIRELLE_COLOR_RESOURCE

} // namespace styles
