#include "styles/AssetCatalogBundle.h"

const platform::Bundle& AssetCatalogBundle::bundle()
{
    static const platform::Bundle bundle = platform::Bundle::main();
    return bundle;
}
