#pragma once

#include <QVariantMap>

#include <cstdint>

namespace diskusage {

class LargeAndOldSearcherDelegate {
public:
    virtual ~LargeAndOldSearcherDelegate() = default;
    // { "Count", "Size", "Complete" } of the files found.
    virtual void onSpotlightLargeOldSearcherDoneWithFiles(const QVariantMap& summary, std::uint64_t generation) = 0;
};

} // namespace diskusage
