#pragma once

#include <QVariantList>

#include <cstdint>

namespace diskusage {

class AppsSearcherDelegate {
public:
    virtual ~AppsSearcherDelegate() = default;
    // File entries { "Path", "Size" }, one per installed application.
    virtual void onSpotlightAppsSearcherDoneWithApps(const QVariantList& apps, std::uint64_t generation) = 0;
};

} // namespace diskusage
