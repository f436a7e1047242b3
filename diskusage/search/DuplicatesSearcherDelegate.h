#pragma once

#include <QVariantMap>

#include <cstdint>

namespace diskusage {

class DuplicatesSearcherDelegate {
public:
    virtual ~DuplicatesSearcherDelegate() = default;
    // { "Size", "Count", "Complete" } of the possible duplicates.
    virtual void onDuplicatesSearcherDoneWithDict(const QVariantMap& dict, std::uint64_t generation) = 0;
};

} // namespace diskusage
