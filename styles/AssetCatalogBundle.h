#pragma once

#include "platform/core/Bundle.h"

namespace styles {

// The bundle whose catalogue holds the application's assets: the main bundle, resolved once on
// the first access of any asset constant.
class AssetCatalogBundle {
public:
    AssetCatalogBundle() = delete;
    static const platform::Bundle& bundle();
};

} // namespace styles
