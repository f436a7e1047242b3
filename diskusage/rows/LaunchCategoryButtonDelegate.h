#pragma once

namespace diskusage {

// Told of each press on a row's launch button, once the press is over.
class LaunchCategoryButtonDelegate {
public:
    virtual ~LaunchCategoryButtonDelegate() = default;
    virtual void launchCategoryButtonWasClicked() = 0;
};

} // namespace diskusage
