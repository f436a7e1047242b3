#pragma once

#include "foundation/links/DescriptiveTreeItemImp.h"

// The root of the shared windows' link registry: the About pages and the legal pages.
class ZTCommonCocoaControlsLinks final : public DescriptiveTreeItemImp {
public:
    // A new tree on every call.
    static std::shared_ptr<const ZTCommonCocoaControlsLinks> makeLinksTree();

    using DescriptiveTreeItemImp::DescriptiveTreeItemImp;
};
