/*
 * Gives every caller the same main bundle, built on first use.
 */
#include "styles/AssetCatalogBundle.h"

namespace styles {

const platform::Bundle& AssetCatalogBundle::bundle()
{
    static const platform::Bundle bundle = platform::Bundle::main();
    return bundle;
}

} // namespace styles
