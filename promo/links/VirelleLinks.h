#pragma once

#include "foundation/links/DescriptiveTreeItemImp.h"

// Every link table of the application in one tree.
class VirelleLinks final : public DescriptiveTreeItemImp {
public:
    static std::shared_ptr<const VirelleLinks> make();
    using DescriptiveTreeItemImp::DescriptiveTreeItemImp;
};
