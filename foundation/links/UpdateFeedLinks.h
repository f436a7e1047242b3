#pragma once

#include "foundation/links/DescriptiveTreeItemImp.h"

#include "platform/core/Bundle.h"

namespace foundation {

// The registry subtree of the software updater: titled with the updater's name, with one link
// to the update feed named by the bundle's "SUFeedURL" (none when it is absent or empty).
class UpdateFeedLinks final : public DescriptiveTreeItemImp {
public:
    static constexpr const char* kUpdaterName = "Virelle Updater";

    static std::shared_ptr<const UpdateFeedLinks> make(const platform::Bundle& bundle = platform::Bundle::main());

private:
    using DescriptiveTreeItemImp::DescriptiveTreeItemImp;
};

} // namespace foundation
