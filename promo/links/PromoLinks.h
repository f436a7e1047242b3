#pragma once

#include "foundation/links/DescriptiveTreeItemImp.h"

// The feed links of the registry: every source and type, without and with a sample
// sub-identifier.
class PromoLinks final : public DescriptiveTreeItemImp {
public:
    static constexpr const char* kSampleSubId = "p123";
    static std::shared_ptr<const PromoLinks> make();
    using DescriptiveTreeItemImp::DescriptiveTreeItemImp;
};
