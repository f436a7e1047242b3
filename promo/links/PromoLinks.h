#pragma once

#include "foundation/links/DescriptiveTreeItemImp.h"

namespace promo {

// The feed links of the registry: every source and type, without and with a sample
// sub-identifier.
class PromoLinks final : public foundation::DescriptiveTreeItemImp {
public:
    static constexpr const char* kSampleSubId = "p123";
    static std::shared_ptr<const PromoLinks> make();
    using foundation::DescriptiveTreeItemImp::DescriptiveTreeItemImp;
};

} // namespace promo
