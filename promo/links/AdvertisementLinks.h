#pragma once

#include "foundation/links/DescriptiveTreeItemImp.h"

// The sibling products' download pages of the registry, types 0 to 3.
class AdvertisementLinks final : public DescriptiveTreeItemImp {
public:
    static std::shared_ptr<const AdvertisementLinks> make();
    using DescriptiveTreeItemImp::DescriptiveTreeItemImp;
};
