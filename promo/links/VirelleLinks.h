#pragma once

#include "foundation/links/DescriptiveTreeItemImp.h"

namespace promo {

// Every link table of the application in one tree.
class VirelleLinks final : public foundation::DescriptiveTreeItemImp {
public:
    static std::shared_ptr<const VirelleLinks> make();
    using foundation::DescriptiveTreeItemImp::DescriptiveTreeItemImp;
};

} // namespace promo
