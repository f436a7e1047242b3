#pragma once

#include <QVariantMap>

#include <cstdint>

namespace diskusage {

class CacheAndDownloadsSearcherDelegate {
public:
    virtual ~CacheAndDownloadsSearcherDelegate() = default;
    // { "CachesSize", "DownloadsSize", "TrashSize", "Complete" }; `generation` names the search.
    virtual void onCacheAndDownloadsSearcherDoneWithDict(const QVariantMap& dict, std::uint64_t generation) = 0;
};

} // namespace diskusage
