#pragma once

#include "foundation/links/DescriptiveTreeItemImp.h"

namespace promo {

// The sibling products' download pages of the registry, types 0 to 3.
class AdvertisementLinks final : public foundation::DescriptiveTreeItemImp {
public:
    static std::shared_ptr<const AdvertisementLinks> make();
    using foundation::DescriptiveTreeItemImp::DescriptiveTreeItemImp;
};

} // namespace promo
